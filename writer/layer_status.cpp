#include "writer/layer_status.h"

#include <algorithm>

#include "ProModelitem.h"
#include "core/status_check.h"
#include "writer/attribute_format.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Layers list a surface as its datum plane, and an axis or coordinate
// system under the curve type.
struct LayerKeyType {
    int itemType;
    int layerType;
};

constexpr LayerKeyType kLayerKeyTypes[] = {
    {PRO_SURFACE, PRO_DATUM_PLANE},
    {PRO_AXIS, PRO_CURVE},
    {PRO_CSYS, PRO_CURVE},
};

int LayerKeyTypeOf(int itemType)
{
    for (const LayerKeyType& key : kLayerKeyTypes) {
        if (key.itemType == itemType) {
            return key.layerType;
        }
    }
    return itemType;
}

// The type under which a layer may list an axis, a coordinate system or a
// point as a datum of its own.
constexpr int kDatumLayerItemType = 145;

bool IsDatumLayerItem(int itemType) { return itemType == PRO_AXIS || itemType == PRO_CSYS || itemType == PRO_POINT; }

// The passes over the state's layers, in order: the first layer with one of
// the pass's display values that holds the item gives the pass's answer.
struct LayerPass {
    int displays[2];
    int status;
};

constexpr LayerPass kLayerPasses[] = {
    {{PRO_LAYER_TYPE_DISPLAY, PRO_LAYER_TYPE_DISPLAY}, kOnDisplayedLayer},
    {{PRO_LAYER_TYPE_BLANK, PRO_LAYER_TYPE_HIDDEN}, kOnBlankedLayer},
    {{PRO_LAYER_TYPE_NORMAL, PRO_LAYER_TYPE_NONE}, kOnNormalLayer},
};

}  // namespace

ProError LayerStateLayers::Read(const ProLayerstate& layerState)
{
    ProError status = ProLayerstateLayersGet(&layerState, nullptr, layers.Out(), displays.Out(), hiddenItems.Out(),
                                             nullptr, nullptr);
    layers.Fill(status);
    displays.Fill(status);
    hiddenItems.Fill(status);
    CheckCommError(status, "ProLayerstateLayersGet");
    return status;
}

std::vector<ProLayeritem> GetLayerItems(const ProLayer& layer)
{
    std::string key = ModelitemKeyText(layer);
    auto cached = layerItemsCache.find(key);
    if (cached != layerItemsCache.end()) {
        return cached->second;
    }
    std::vector<ProLayeritem> items;
    ToolkitArray<ProLayeritem> records;
    int count = 0;
    if (records.Fill(ProLayerItemsGet(&layer, records.Out(), &count)) == PRO_TK_NO_ERROR) {
        int copied = std::clamp(count, 0, records.Size());
        items.assign(records.Data(), records.Data() + copied);
    }
    return layerItemsCache.emplace(key, std::move(items)).first->second;
}

bool LayerContainsItem(const ProLayeritem& record, const ProLayer& layer)
{
    std::vector<ProLayeritem> items = GetLayerItems(layer);
    return std::any_of(items.begin(), items.end(),
                       [&](const ProLayeritem& item) { return SameModelitem(item, record); });
}

int LayerStatusOfLayerItem(const ProLayeritem& record, const ProLayerstate& layerState)
{
    LayerStateLayers state;
    if (state.Read(layerState) != PRO_TK_NO_ERROR) {
        return kOnNoLayer;
    }
    // A layer without a display value, or a value without a layer, counts
    // for nothing.
    int count = std::min(state.layers.Size(), state.displays.Size());
    for (const LayerPass& pass : kLayerPasses) {
        for (int i = 0; i < count; ++i) {
            int display = state.displays[i];
            bool inPass = display == pass.displays[0] || display == pass.displays[1];
            if (inPass && LayerContainsItem(record, state.layers[i])) {
                return pass.status;
            }
        }
    }
    return kOnNoLayer;
}

int LayerStatusOfItem(const ProModelitem& item, const ProLayerstate& layerState)
{
    ProLayeritem record = {};
    record.type = LayerKeyTypeOf(item.type);
    record.id = item.id;
    record.ownerKind = PRO_LAYITEM_FROM_MODEL;
    record.owner = item.owner;
    int status = LayerStatusOfLayerItem(record, layerState);
    if (status == kOnNoLayer && IsDatumLayerItem(item.type)) {
        record.type = kDatumLayerItemType;
        return LayerStatusOfLayerItem(record, layerState);
    }
    return status;
}
