/*
 * Writes a "LayerState" element for one layer state of a combined state: the items it hides, the
 * written supplemental geometry it leaves visible, and the model's visible entities. Order
 * matters: WriteLayerState clears layerStateHiddenItems, WriteHiddenItems refills it while writing
 * "HiddenItem" elements, and only then can WriteVisibleItems drop hidden items through
 * IsLayerStateHiddenItem. Whether supplemental geometry is visible is decided from its feature
 * type and from its layer status in the state. The shared lists layerStateHiddenItems and
 * layerStateVisibleItems are rebuilt for each state written.
 */
#include "writer/layer_states.h"

#include <tinyxml.h>

#include <algorithm>
#include <string>

#include "ProModelitem.h"
#include "core/log_channel.h"
#include "writer/annotations/annotation_lookups.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/feature_geomitems.h"
#include "writer/item_identity_attributes.h"
#include "writer/layer_status.h"
#include "writer/model_getters.h"
#include "writer/supplemental_geometry.h"
#include "writer/visible_entities.h"
#include "writer/writer_state.h"

namespace {

void WriteHiddenItem(const ProLayeritem& item)
{
    ElementScope element("HiddenItem");
    // Recorded before the attributes, so every hidden item later filters the visible list,
    // including one whose owner kind writes no owner attributes.
    layerStateHiddenItems.push_back(item);
    element->SetAttribute("type", ModelitemTypeName(item.type));
    element->SetAttribute("id", item.id);
    // Any other owner kind writes only "type" and "id".
    switch (item.ownerKind) {
    case PRO_LAYITEM_FROM_MODEL:
        element->SetAttribute("ownerType", "PRO_LAYITEM_FROM_MODEL");
        element->SetAttribute("ownerName", GetModelName(item.owner));
        break;
    case PRO_LAYITEM_FROM_PATH:
        element->SetAttribute("ownerType", "PRO_LAYITEM_FROM_PATH");
        element->SetAttribute("ownerName", GetModelName(item.path.owner));
        element->SetAttribute("compPath", ComponentPathText(item.path));
        break;
    default:
        break;
    }
}

// "HiddenItems"; false, with nothing written, when the state's layers cannot
// be read.
bool WriteHiddenItems(const ProLayerstate& layerState)
{
    LayerStateLayers state;
    if (state.Read(layerState) != PRO_TK_NO_ERROR) {
        return false;
    }
    ElementScope element("HiddenItems");
    int count = state.hiddenItems.Size();
    for (int i = 0; i < count; ++i) {
        WriteHiddenItem(state.hiddenItems[i]);
    }
    return true;
}

void WriteVisibleItems(const ProLayerstate& layerState, const ProCombstate& combinedState)
{
    ElementScope element("VisibleItems");
    CollectLayerStateVisibleItems(layerState, combinedState);
    LogDetail("Got VisibleSupplementalGeometryFeaturesInLayerState");
    for (const ProModelitem& item : layerStateVisibleItems) {
        // An item is left out when IsLayerStateHiddenItem finds it in the list WriteHiddenItems
        // has just filled.
        if (!IsLayerStateHiddenItem(item)) {
            ElementScope visible("VisibleItem");
            WriteModelitemAttributes(item);
        }
    }
}

// Feature types that never count as visible supplemental geometry, and those
// that count as visible when they lie on no layer of the state.
bool IsNeverVisibleFeature(const std::string& typeName, const ProFeature& feature)
{
    // Example: a "CURVE" whose subtype is "Sketched Curve" passes here, while a curve of any other
    // subtype is never visible.
    return typeName == "SURFACE" || typeName == "OFFSET LINE" ||
           (typeName == "CURVE" && GetFeatureSubtype(feature) != "Sketched Curve");
}

bool IsVisibleOnNoLayer(const std::string& typeName)
{
    return typeName == "COORDINATE SYSTEM" || typeName == "CURVE" || typeName == "DATUM POINT" ||
           typeName == "COSMETIC";
}

bool IsVisibleFeature(const ProFeature& feature, const ProLayerstate& layerState, const ProCombstate& combinedState)
{
    std::string typeName = GetFeatureTypeName(feature);
    if (IsNeverVisibleFeature(typeName, feature)) {
        return false;
    }
    // Displayed and normal layers make the feature visible; a blanked layer or any other status
    // hides it.
    switch (SuppGeomFeatureLayerStatus(feature, layerState)) {
    case kOnDisplayedLayer:
    case kOnNormalLayer:
        return true;
    case kOnNoLayer:
        // On no layer, "DATUM POINT" and the other listed types are visible as they are, while any
        // other type needs a set datum tag in the combined state.
        return IsVisibleOnNoLayer(typeName) || IsFeatureSetDatumTagged(feature, combinedState);
    default:
        return false;
    }
}

bool IsVisibleGeomitem(const ProGeomitem& item, const ProLayerstate& layerState)
{
    // Curves, and surfaces that are not datum planes, never count; unlike features, a geometry
    // item on no layer stays invisible.
    if (item.type == PRO_CURVE || (item.type == PRO_SURFACE && !IsDatumPlaneSurface(item))) {
        return false;
    }
    int status = LayerStatusOfItem(item, layerState);
    return status == kOnDisplayedLayer || status == kOnNormalLayer;
}

}  // namespace

int CollectLayerStateVisibleItems(const ProLayerstate& layerState, const ProCombstate& combinedState)
{
    // Rebuilt on every call: features first, then geometry items, each in the order they were
    // written; the result is always 0.
    layerStateVisibleItems.clear();
    for (const ProFeature& feature : writtenSuppGeomFeatures) {
        if (IsVisibleFeature(feature, layerState, combinedState)) {
            layerStateVisibleItems.push_back(feature);
        }
    }
    for (const ProGeomitem& item : writtenSuppGeomItems) {
        if (IsVisibleGeomitem(item, layerState)) {
            layerStateVisibleItems.push_back(item);
        }
    }
    return 0;
}

bool IsLayerStateHiddenItem(const ProModelitem& item)
{
    // Only the first entry with the same id and type is considered; a later entry with another
    // owner is never looked at.
    auto first = std::find_if(layerStateHiddenItems.begin(), layerStateHiddenItems.end(),
                              [&](const ProLayeritem& hidden) { return hidden.id == item.id && hidden.type == item.type; });
    if (first == layerStateHiddenItems.end()) {
        return false;
    }
    // A model-owned entry matches by owner model name, so any model of that name matches; a
    // path-owned entry matches whatever the owner.
    if (first->ownerKind == PRO_LAYITEM_FROM_MODEL) {
        return GetModelName(first->owner) == GetModelName(item.owner);
    }
    return true;
}

void WriteLayerState(ProMdl model, const ProLayerstate& layerState, const ProCombstate& combinedState)
{
    ElementScope element("LayerState");
    // Cleared first so hidden items of a previously written state do not carry over into this one.
    layerStateHiddenItems.clear();
    bool layersRead = WriteHiddenItems(layerState);
    LogDetail("Got HiddenItems");
    // When the layers cannot be read there is no "HiddenItems" and no "VisibleItems", yet visible
    // entities are still written.
    if (layersRead) {
        WriteVisibleItems(layerState, combinedState);
    }
    LogDetail("Got VisibleItems");
    WriteVisibleEntities(model);
    LogDetail("Got VisibleEntities");
}
