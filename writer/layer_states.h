// "LayerState": the items a layer state of a combined state hides, the
// supplemental geometry that is visible in it and the quilts and curves each
// component displays.
#pragma once

#include "ProCombstate.h"
#include "ProLayer.h"
#include "ProTypes.h"

// Writes under currentParent. `model` is the combined state's model.
void WriteLayerState(ProMdl model, const ProLayerstate& layerState, const ProCombstate& combinedState);

// Fills layerStateVisibleItems with the written supplemental-geometry
// features, then the written geometry items, that the state shows. Writes
// the attributes of the set datum tags it looks at onto currentParent.
int CollectLayerStateVisibleItems(const ProLayerstate& layerState, const ProCombstate& combinedState);

// The first hidden item of the state with the item's id and type decides:
// one owned through a path hides the item whatever its owner, one owned by a
// model only an item of a model with the same name.
bool IsLayerStateHiddenItem(const ProModelitem& item);
