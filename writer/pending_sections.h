// The sections of a "Component" that are not written yet, in the order in
// which TraverseComponent calls them. Each one is a no-op until its writer
// lands; the writer that lands takes its function out of here into a
// header/source pair of its own.
#pragma once

#include "ProCombstate.h"
#include "ProTypes.h"

// The layer status of an item in a layer state (0 on a displayed layer, 1
// on a blanked or hidden one, 3 on a normal one, 2 on none); 2 until the
// layer states are written.
int LayerStatusOfItem(const ProModelitem& item, const ProModelitem& layerState);

// The elements of a combined state's references: layer states, explode
// states and visible entities, each under currentParent.
void WriteLayerState(ProMdl model, const ProModelitem& layerState, const ProCombstate& combinedState);
void WriteVisibleEntitiesWithQuilts(ProMdl model);
