// The layer status of a model item in a layer state, and the layers' items
// it is read from, cached for the whole run.
#pragma once

#include <vector>

#include "ProLayer.h"
#include "ProTypes.h"
#include "core/toolkit_array.h"

// What LayerStatusOfItem answers: the item lies on a layer of the state that
// is displayed; else on one that is blanked or hidden; else on a normal one;
// else on none of them (also when the state's layers cannot be read).
inline constexpr int kOnDisplayedLayer = 0;
inline constexpr int kOnBlankedLayer = 1;
inline constexpr int kOnNoLayer = 2;
inline constexpr int kOnNormalLayer = 3;

// What ProLayerstateLayersGet hands out: the state's layers, one display
// value per layer and the items the state hides; all empty until read.
struct LayerStateLayers {
    ToolkitArray<ProLayer> layers;
    ToolkitArray<int> displays;
    ToolkitArray<ProLayeritem> hiddenItems;

    // The call's status, which also goes to CheckCommError; a failed read
    // leaves all three empty.
    ProError Read(const ProLayerstate& layerState);
};

// Looks the item up as a layer lists it (surfaces as datum planes, axes and
// coordinate systems as curves); an axis, coordinate system or point on no
// layer is looked up once more as a datum item.
int LayerStatusOfItem(const ProModelitem& item, const ProLayerstate& layerState);

// The state's layers are read afresh at every call.
int LayerStatusOfLayerItem(const ProLayeritem& record, const ProLayerstate& layerState);

// Some item of the layer has the record's type, id and owner kind; owner
// models and paths are not compared.
bool LayerContainsItem(const ProLayeritem& record, const ProLayer& layer);

// A copy of the layer's items as the session gave them the first time any
// layer state asked for the layer; a layer whose items cannot be read stays
// empty for the rest of the run.
std::vector<ProLayeritem> GetLayerItems(const ProLayer& layer);
