/*
 * Writes a "Layers" element describing each layer of a model: its identifying attributes, display
 * status and the items it holds. DescribeLayers runs the session's layer visit through RunVisit,
 * and the visit action DescribeLayer writes one "Layer" through WriteLayer inside GuardAction.
 */
#include "writer/layers.h"

#include <tinyxml.h>

#include "core/log_channel.h"
#include "core/toolkit_array.h"
#include "core/visit_guard.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/item_identity_attributes.h"

namespace {

// An item through a component path belongs to the path's root model.
ProModelitem ModelitemOf(const ProLayeritem& record)
{
    ProMdl owner = record.ownerKind == PRO_LAYITEM_FROM_PATH ? record.path.owner : record.owner;
    return {record.type, record.id, owner};
}

void WriteLayer(const ProLayer& layer)
{
    ElementScope element("Layer");
    WriteModelitemAttributes(layer);
    int display = PRO_LAYER_TYPE_NONE;
    // A failed display query is written as the name of PRO_LAYER_TYPE_NONE.
    if (ProLayerDisplaystatusGet(&layer, &display) != PRO_TK_NO_ERROR) {
        display = PRO_LAYER_TYPE_NONE;
    }
    element->SetAttribute("layerDisplay", LayerDisplayName(display));
    ToolkitArray<ProLayeritem> items;
    int count = 0;
    // A layer whose items cannot be read keeps its attributes but gets no "LayerItem" elements.
    if (items.Fill(ProLayerItemsGet(&layer, items.Out(), &count)) != PRO_TK_NO_ERROR) {
        return;
    }
    for (int i = 0; i < items.Size(); ++i) {
        ElementScope item("LayerItem");
        WriteModelitemAttributes(ModelitemOf(items[i]));
    }
}

}  // namespace

ProError DescribeLayer(ProLayer* layer, ProAppData data)
{
    // The action's own result is always PRO_TK_NO_ERROR, so the visit carries on after each layer.
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        WriteLayer(*layer);
        return PRO_TK_NO_ERROR;
    });
}

void DescribeLayers(ProMdl model)
{
    ElementScope element("Layers");
    LogScope scope("Describe layers");
    VisitContext context;
    RunVisit(context, "ProLayerAction",
             [&](ProAppData data) { return ProMdlLayerVisit(model, DescribeLayer, nullptr, data); });
}
