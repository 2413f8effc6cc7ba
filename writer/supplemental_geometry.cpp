/*
 * Writes the "SupplementalGeometry" element by visiting every feature of the model and dispatching
 * each visible one by its type. Datum features go through a table of element names and item types,
 * and cosmetic features are written as their own elements. Shrinkwrap copy-geometry curves, the
 * explode lines of the top component, and the axes, named surfaces and quilts of other features
 * are written as well. Item lists come through the shared collectedGeomitems and are copied before
 * use. What is written is recorded in writtenSuppGeomFeatures and writtenSuppGeomItems. The
 * layer-status functions use the same collection to look past a feature on no layer to its own
 * items.
 */
#include "writer/supplemental_geometry.h"

#include <tinyxml.h>

#include <string>
#include <vector>

#include "ProModelitem.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/toolkit_array.h"
#include "core/visit_guard.h"
#include "writer/cosmetic_features.h"
#include "writer/element_scope.h"
#include "writer/feature_geomitems.h"
#include "writer/feature_info_file.h"
#include "writer/item_identity_attributes.h"
#include "writer/layer_status.h"
#include "writer/model_getters.h"
#include "writer/supp_geom_items.h"
#include "writer/writer_state.h"

namespace {

// The visit context that carries the model being described, read back in the visit action.
struct SuppGeomVisit : VisitContext {
    ProMdl model = nullptr;
};

// A datum feature: its element and the item types it lists, in order.
struct DatumFeature {
    int featureType;
    const char* element;
    // Holds up to two item types, written in that order, and a 0 slot is skipped; so a curve
    // feature writes its curves and then its axes.
    int itemTypes[2];  // 0: none
};

constexpr DatumFeature kDatumFeatures[] = {
    {PRO_FEAT_DATUM, "DatumPlane", {PRO_SURFACE, 0}},
    {PRO_FEAT_DATUM_AXIS, "DatumAxis", {PRO_AXIS, 0}},
    {PRO_FEAT_DATUM_POINT, "DatumPoint", {PRO_POINT, 0}},
    {PRO_FEAT_CSYS, "DatumCsys", {PRO_CSYS, 0}},
    {PRO_FEAT_CURVE, "DatumCurve", {PRO_CURVE, PRO_AXIS}},
};

const DatumFeature* DatumFeatureOf(int featureType)
{
    // A linear search: the first row with the feature type wins, and a type missing from the table
    // gives null.
    for (const auto& row : kDatumFeatures) {
        if (row.featureType == featureType) {
            return &row;
        }
    }
    return nullptr;
}

// The feature's items of one type, copied out of collectedGeomitems.
std::vector<ProModelitem> ItemsOfType(const ProFeature& feature, int itemType)
{
    CollectFeatureGeomitemsOfType(feature, itemType);
    // Returns a copy of the shared list, so the next collection does not change a list the caller
    // is still walking.
    return collectedGeomitems;
}

void WriteDatumFeature(const ProFeature& feature, const DatumFeature& row)
{
    // A datum feature is recorded before its element is written, whatever its items turn out to
    // be.
    writtenSuppGeomFeatures.push_back(feature);
    ElementScope element(row.element);
    WriteModelitemAttributesWithHidden(feature);
    for (int itemType : row.itemTypes) {
        if (itemType == 0) {
            continue;
        }
        for (const ProModelitem& item : ItemsOfType(feature, itemType)) {
            WriteGeomitem(item);
        }
    }
}

// A shrinkwrap that cannot name its copy-geometry features gets nothing;
// the status of that query is the visit action's.
ProError WriteShrinkwrap(const ProFeature& feature)
{
    ToolkitArray<ProFeature> copyGeoms;
    // On failure nothing is written, and the status goes back to the visit action.
    ProError status = copyGeoms.Fill(ProFeatureShrinkwrapGetRefCopyGeoms(&feature, copyGeoms.Out()));
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    for (int i = 0; i < copyGeoms.Size(); ++i) {
        const ProFeature& copyGeom = copyGeoms[i];
        // Each copy-geometry feature gets its own "DatumCurve" element marked as embedded
        // shrinkwrap, with its curves inside; neither the features nor the curves are added to the
        // written lists.
        std::vector<ProModelitem> curves = ItemsOfType(copyGeom, PRO_CURVE);
        ElementScope element("DatumCurve");
        WriteModelitemAttributesWithHidden(copyGeom);
        element->SetAttribute("curveType", "EmbeddedShrinkwrap");
        for (const ProModelitem& curve : curves) {
            WriteCurve(curve);
        }
    }
    return PRO_TK_NO_ERROR;
}

// Creo writes the feature-information file once per run, for the model that
// owns the first explode line.
void RequestFeatureInfo(const ProFeature& feature, ProMdl describedModel)
{
    // The file is requested only once per run; featureInfoWritten stays set after the first
    // explode line.
    if (featureInfoWritten) {
        return;
    }
    ProMdl owner = nullptr;
    if (ProModelitemMdlGet(&feature, &owner) != PRO_TK_NO_ERROR || owner == nullptr) {
        // The feature's own owner is used first; if it cannot be read, the model being described
        // takes its place.
        owner = describedModel;
    }
    WriteFeatureInfoToFiles(owner);
    featureInfoWritten = true;
}

void WriteExplodeLine(const ProFeature& feature, ProMdl describedModel)
{
    writtenSuppGeomFeatures.push_back(feature);
    RequestFeatureInfo(feature, describedModel);
    ElementScope element("ExplodeLine");
    WriteModelitemAttributesWithHidden(feature);
    for (const ProModelitem& curve : ItemsOfType(feature, PRO_CURVE)) {
        // Each explode-line curve is recorded as a written item before its element is written.
        writtenSuppGeomItems.push_back(curve);
        WriteCurve(curve);
    }
}

void WriteOtherFeature(const ProFeature& feature, int featureType)
{
    std::vector<ProModelitem> axes = ItemsOfType(feature, PRO_AXIS);
    if (!axes.empty()) {
        // Holes and cuts count as written features only when they carry axes; other feature types
        // with axes are not recorded.
        if (featureType == PRO_FEAT_HOLE || featureType == PRO_FEAT_CUT) {
            writtenSuppGeomFeatures.push_back(feature);
        }
        ElementScope element("AxisFeature");
        WriteModelitemAttributesWithHidden(feature);
        for (const ProModelitem& axis : axes) {
            writtenSuppGeomItems.push_back(axis);
            WriteAxis(axis);
        }
    }
    std::vector<ProModelitem> surfaces = ItemsOfType(feature, PRO_SURFACE);
    if (!surfaces.empty()) {
        ElementScope element("PlaneFeature");
        WriteModelitemAttributesWithHidden(feature);
        for (const ProModelitem& surface : surfaces) {
            // Surfaces without a name are skipped, so only named surfaces are written and
            // recorded.
            if (GetModelitemName(surface).empty()) {
                continue;
            }
            writtenSuppGeomItems.push_back(surface);
            WriteSurface(surface);
        }
    }
    std::vector<ProModelitem> quilts = ItemsOfType(feature, PRO_QUILT);
    if (!quilts.empty()) {
        ElementScope element("QuiltFeature");
        WriteModelitemAttributesWithHidden(feature);
        for (const ProModelitem& quilt : quilts) {
            // Each quilt gets only an element with its identity attributes; no quilt geometry is
            // written here.
            ElementScope quiltElement("Quilt");
            writtenSuppGeomItems.push_back(quilt);
            WriteModelitemAttributesWithHidden(quilt);
        }
    }
}

// A feature whose visibility or type cannot be read is left out; the visit
// goes on with the next feature either way. Gives the shrinkwrap's status,
// else 0.
ProError DescribeVisibleFeature(const ProFeature& feature, ProMdl describedModel)
{
    ProBoolean visible = PRO_B_FALSE;
    // A failed visibility query counts as hidden.
    if (ProFeatureVisibilityGet(&feature, &visible) != PRO_TK_NO_ERROR || visible == PRO_B_FALSE) {
        return PRO_TK_NO_ERROR;
    }
    int featureType = 0;
    ProError status = ProFeatureTypeGet(&feature, &featureType);
    CheckCommError(status, "ProFeatureTypeGet");
    if (status != PRO_TK_NO_ERROR) {
        return PRO_TK_NO_ERROR;
    }
    if (const DatumFeature* row = DatumFeatureOf(featureType)) {
        WriteDatumFeature(feature, *row);
    } else if (featureType == PRO_FEAT_COSMETIC) {
        writtenSuppGeomFeatures.push_back(feature);
        WriteCosmeticFeature(feature);
    } else if (featureType == PRO_FEAT_SHRINKWRAP) {
        return WriteShrinkwrap(feature);
    } else if (featureType == PRO_FEAT_EXPLODE_LINE) {
        // Explode lines are written only while the top component is described; anywhere else the
        // feature writes nothing.
        if (isTopComponent) {
            WriteExplodeLine(feature, describedModel);
        }
    } else {
        WriteOtherFeature(feature, featureType);
    }
    return PRO_TK_NO_ERROR;
}

}  // namespace

ProError DescribeSuppGeomFeature(ProFeature* feature, ProError, ProAppData data)
{
    auto& visit = VisitDataOf<SuppGeomVisit>(data);
    return GuardAction(visit, [&] {
        // Only a lost session ends the visit, which then ends the run; the
        // features after one that failed otherwise are still described.
        ProError status = DescribeVisibleFeature(*feature, visit.model);
        // Any other status, including a failed shrinkwrap query, becomes PRO_TK_NO_ERROR, so the
        // visit goes on.
        return status == PRO_TK_COMM_ERROR ? status : PRO_TK_NO_ERROR;
    });
}

ProError DescribeSupplementalGeometry(ProMdl model)
{
    // Only the features list is cleared here; the items list is left as it stands.
    writtenSuppGeomFeatures.clear();
    ElementScope element("SupplementalGeometry");
    LogScope scope("Describe supplemental geometry");
    SuppGeomVisit visit;
    visit.model = model;
    return RunVisit(visit, "ProSolidFeatVisit",
                    [&](ProAppData data) { return ProSolidFeatVisit(model, DescribeSuppGeomFeature, nullptr, data); });
}

int SuppGeomFeatureLayerStatusBy(const ProFeature& feature,
                                 const std::function<int(const ProModelitem&)>& statusOfItem)
{
    // The feature's own status is final unless it lies on no layer.
    int result = statusOfItem(feature);
    if (result != kOnNoLayer) {
        return result;
    }
    std::string typeName = GetFeatureTypeName(feature);
    if (typeName == "DATUM PLANE") {
        CollectFeatureGeomitems(feature);
        // Walks a copy of collectedGeomitems, so anything statusOfItem does to that list cannot
        // disturb the loop; items are retagged as datum planes before asking, and the answer for
        // the last item is kept even when it is kOnNoLayer.
        for (ProModelitem item : std::vector<ProModelitem>(collectedGeomitems)) {
            item.type = PRO_DATUM_PLANE;
            result = statusOfItem(item);
        }
    } else if (typeName == "DATUM AXIS" || typeName == "COORDINATE SYSTEM") {
        CollectFeatureGeomitems(feature);
        // Every item is asked, and the last answer wins.
        for (const ProModelitem& item : std::vector<ProModelitem>(collectedGeomitems)) {
            result = statusOfItem(item);
        }
    } else if (typeName == "HOLE" || typeName == "CUT") {
        CollectFeatureGeomitems(feature);
        for (const ProModelitem& item : std::vector<ProModelitem>(collectedGeomitems)) {
            // Items other than axes are skipped; the first axis on a layer decides, and if none is
            // on a layer the result stays kOnNoLayer.
            if (item.type != PRO_AXIS) {
                continue;
            }
            int answer = statusOfItem(item);
            if (answer != kOnNoLayer) {
                return answer;
            }
        }
    }
    return result;
}

int SuppGeomFeatureLayerStatus(const ProFeature& feature, const ProModelitem& layerState)
{
    // Binds the layer state into the callback that answers for one item.
    return SuppGeomFeatureLayerStatusBy(
        feature, [&](const ProModelitem& item) { return LayerStatusOfItem(item, layerState); });
}
