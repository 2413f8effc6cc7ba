// Layers: the visit, display status and items; layer states.
#include "ProArray.h"
#include "ProLayer.h"
#include "ProModelitem.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Only a handle of type PRO_LAYER is looked up; any other handle, or null, gives null, and the
// callers answer that with PRO_TK_BAD_INPUTS.
const LayerData* LayerOf(const ProLayer* layer)
{
    return layer == nullptr || layer->type != PRO_LAYER ? nullptr : standin::FindLayer(layer->owner, layer->id);
}

// An item that `model` lists belongs to `model` or to the model it names,
// or, reached through a path, to the path's root model.
ProLayeritem Record(ProMdl model, const LayerItemData& item)
{
    ProLayeritem record = {};
    record.type = item.type;
    record.id = item.id;
    // An item listed without a model file belongs to model itself; one with a file belongs to the
    // model that ModelBesides finds for that file.
    if (!item.throughPath) {
        record.ownerKind = PRO_LAYITEM_FROM_MODEL;
        record.owner = item.modelFile.empty() ? model : standin::ModelBesides(model, item.modelFile);
        return record;
    }
    // For a path item the owner is the path's root model, and the component ids are copied in
    // order with count set to their number.
    record.ownerKind = PRO_LAYITEM_FROM_PATH;
    record.path.owner = standin::ModelBesides(model, item.path.rootFile);
    record.path.count = static_cast<int>(item.path.componentIds.size());
    for (int i = 0; i < record.path.count; ++i) {
        record.path.componentIds[i] = item.path.componentIds[static_cast<size_t>(i)];
    }
    return record;
}

std::vector<ProLayeritem> Records(ProMdl model, const std::vector<LayerItemData>& items)
{
    std::vector<ProLayeritem> records;
    for (const LayerItemData& item : items) {
        records.push_back(Record(model, item));
    }
    return records;
}

}  // namespace

ProError ProMdlLayerVisit(ProMdl model, ProLayerVisitAction action, ProLayerFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProMdlLayerVisit");
    if (model == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The filter skips a layer when it returns anything but PRO_TK_NO_ERROR; the action's first
    // other status ends the visit and is returned as is. Each layer is a local copy, so a
    // callback's changes to it do not last.
    for (ProLayer layer : standin::ModelItems(model, model->layers, PRO_LAYER)) {
        if (filter != nullptr && filter(&layer, data) != PRO_TK_NO_ERROR) {
            continue;
        }
        ProError status = action(&layer, data);
        if (status != PRO_TK_NO_ERROR) {
            return status;
        }
    }
    return PRO_TK_NO_ERROR;
}

ProError ProLayerDisplaystatusGet(const ProLayer* layer, int* status)
{
    STANDIN_CALL("ProLayerDisplaystatusGet");
    const LayerData* data = LayerOf(layer);
    if (data == nullptr || status == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *status = data->display;
    return PRO_TK_NO_ERROR;
}

ProError ProLayerItemsGet(const ProLayer* layer, ProLayeritem** items, int* count)
{
    STANDIN_CALL("ProLayerItemsGet");
    const LayerData* data = LayerOf(layer);
    if (data == nullptr || items == nullptr || count == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A layer marked unreadable fails with PRO_TK_GENERAL_ERROR and leaves items and count
    // untouched.
    if (!data->itemsReadable) {
        return PRO_TK_GENERAL_ERROR;
    }
    // Items keep the order the layer lists them in, and count matches the new array's length.
    std::vector<ProLayeritem> records = Records(layer->owner, data->items);
    *items = static_cast<ProLayeritem*>(standin::NewArray(records));
    *count = static_cast<int>(records.size());
    return PRO_TK_NO_ERROR;
}

// The two trailing arrays are neither read nor written.
ProError ProLayerstateLayersGet(const ProLayerstate* state, ProName name, ProLayer** layers, int** displays,
                                ProLayeritem** hiddenItems, ProArray*, ProArray*)
{
    STANDIN_CALL("ProLayerstateLayersGet");
    const LayerStateData* data =
        state == nullptr || state->type != PRO_LAYER_STATE ? nullptr : standin::FindLayerState(state->owner, state->id);
    if (data == nullptr || layers == nullptr || displays == nullptr || hiddenItems == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An unreadable layer state fails after the input checks and before any output, the name
    // included, is written.
    if (!data->layersReadable) {
        return PRO_TK_GENERAL_ERROR;
    }
    if (name != nullptr) {
        standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    }
    std::vector<ProLayer> layerItems;
    // Each layer handle is rebuilt from its id and the state's owner model.
    for (int id : data->layerIds) {
        layerItems.push_back({PRO_LAYER, id, state->owner});
    }
    *layers = static_cast<ProLayer*>(standin::NewArray(layerItems));
    *displays = static_cast<int*>(standin::NewArray(data->displays));
    *hiddenItems = static_cast<ProLayeritem*>(standin::NewArray(Records(state->owner, data->hiddenItems)));
    return PRO_TK_NO_ERROR;
}
