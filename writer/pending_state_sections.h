// The elements that describe a combined state's references: cross sections,
// simplified representations, layer states, explode states and visible
// entities. Each writes its element under currentParent; those not written
// yet do nothing.
#pragma once

#include "ProCombstate.h"
#include "ProExpldstate.h"
#include "ProSimprep.h"
#include "ProTypes.h"

void WriteXsec(const ProModelitem& crossSection, int clipOption);
void WriteXsecZones(const ProModelitem& zoneFeature, int clipOption);
void WriteSimplifiedRep(ProMdl model, const ProSimprep& simprep);
void WriteLayerState(ProMdl model, const ProModelitem& layerState, const ProCombstate& combinedState);
// Also activates the explode state and leaves the assembly exploded.
void WriteExplodeState(ProMdl model, const ProExpldstate& explodeState);
void WriteVisibleEntitiesWithQuilts(ProMdl model);
