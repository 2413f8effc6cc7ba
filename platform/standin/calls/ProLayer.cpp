// Layers: the visit, display status and items.
#include "ProArray.h"
#include "ProLayer.h"
#include "arrays.h"
#include "component_models.h"
#include "geomitems.h"
#include "item_lookup.h"
#include "session.h"

namespace {

const LayerData* LayerOf(const ProLayer* layer)
{
    return layer == nullptr || layer->type != PRO_LAYER ? nullptr : standin::FindLayer(layer->owner, layer->id);
}

// A layer item reached through a path belongs to the path's root model.
ProLayeritem Record(ProMdl model, const LayerItemData& item)
{
    ProLayeritem record = {};
    record.type = item.type;
    record.id = item.id;
    if (!item.throughPath) {
        record.ownerKind = PRO_LAYITEM_FROM_MODEL;
        record.owner = model;
        return record;
    }
    record.ownerKind = PRO_LAYITEM_FROM_PATH;
    record.path.owner = standin::ModelBesides(model, item.path.rootFile);
    record.path.count = static_cast<int>(item.path.componentIds.size());
    for (int i = 0; i < record.path.count; ++i) {
        record.path.componentIds[i] = item.path.componentIds[static_cast<size_t>(i)];
    }
    return record;
}

}  // namespace

ProError ProMdlLayerVisit(ProMdl model, ProLayerVisitAction action, ProLayerFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProMdlLayerVisit");
    if (model == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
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
    if (!data->itemsReadable) {
        return PRO_TK_GENERAL_ERROR;
    }
    std::vector<ProLayeritem> records;
    for (const LayerItemData& item : data->items) {
        records.push_back(Record(layer->owner, item));
    }
    *items = static_cast<ProLayeritem*>(standin::NewArray(records));
    *count = static_cast<int>(records.size());
    return PRO_TK_NO_ERROR;
}
