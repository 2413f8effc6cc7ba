// Features: their types, type names and subtypes, statuses and visibility,
// their geometry items and the features a shrinkwrap copies.
#include <algorithm>

#include "ProArray.h"
#include "ProFeature.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

// As in each getter here, a handle that FeatureOf cannot resolve or a null output gives bad input.
ProError ProFeatureTypenameGet(const ProFeature* feature, ProName typeName)
{
    STANDIN_CALL("ProFeatureTypenameGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || typeName == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The type name is copied into a buffer of PRO_NAME_SIZE, while the subtype below uses
    // PRO_PATH_SIZE.
    standin::CopyWide(data->typeName, typeName, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureSubtypeGet(const ProFeature* feature, ProPath subtype)
{
    STANDIN_CALL("ProFeatureSubtypeGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || subtype == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyWide(data->subtype, subtype, PRO_PATH_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureTypeGet(const ProFeature* feature, int* type)
{
    STANDIN_CALL("ProFeatureTypeGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = data->typeNumber;
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureStatusGet(const ProFeature* feature, int* status)
{
    STANDIN_CALL("ProFeatureStatusGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || status == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *status = data->status;
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureVisibilityGet(const ProFeature* feature, ProBoolean* visible)
{
    STANDIN_CALL("ProFeatureVisibilityGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || visible == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *visible = data->visible ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureGeomitemVisit(const ProFeature* feature, int itemType, ProGeomitemAction action,
                                 ProGeomitemFilter filter, ProAppData data)
{
    STANDIN_CALL("ProFeatureGeomitemVisit");
    if (standin::FeatureOf(feature) == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Only the feature and action are checked. The item type goes to FeatureGeomitems and the
    // filter to VisitRecords, and the status of the visit is returned unchanged.
    return standin::VisitRecords(standin::FeatureGeomitems(feature, itemType), filter, action, data);
}

ProError ProFeatureShrinkwrapGetRefCopyGeoms(const ProFeature* feature, ProFeature** copyGeoms)
{
    STANDIN_CALL("ProFeatureShrinkwrapGetRefCopyGeoms");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || copyGeoms == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Only shrinkwrap features with recorded copy geometry have copied features; any other feature
    // reports not found.
    if (data->typeNumber != PRO_FEAT_SHRINKWRAP || !data->hasCopyGeoms) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProFeature> features;
    // Each id becomes a feature handle in the same model as the shrinkwrap.
    for (int id : data->copyGeoms) {
        features.push_back({PRO_FEATURE, id, feature->owner});
    }
    *copyGeoms = static_cast<ProFeature*>(standin::NewArray(features));
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureZoneGet(const ProFeature* zone, ProPlanedata** planes, int** operations)
{
    STANDIN_CALL("ProFeatureZoneGet");
    // The handle is checked here only by its type; the cross section lookup below decides the
    // rest.
    if (zone == nullptr || zone->type != PRO_FEATURE || planes == nullptr || operations == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A zone's feature has the id of its cross section.
    const CrossSectionData* section = standin::FindCrossSection(zone->owner, zone->id);
    // The order matters: a section whose zone is unreadable gives a general error before the empty
    // check, so an unreadable zone with no planes is still an error rather than not found.
    if (section != nullptr && !section->zoneReadable) {
        return PRO_TK_GENERAL_ERROR;
    }
    // A missing section and a section without zone planes both report not found.
    if (section == nullptr || section->zonePlanes.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProPlanedata> planeRecords;
    std::vector<int> operationValues;
    // The two arrays run in parallel, so the operation at index i belongs to plane i; two planes,
    // for example, give two of each.
    for (const ZonePlaneData& plane : section->zonePlanes) {
        // The record starts zeroed, and its three vectors and origin are then filled from the
        // plane data.
        ProPlanedata record = {};
        std::copy(plane.e1.begin(), plane.e1.end(), record.e1);
        std::copy(plane.e2.begin(), plane.e2.end(), record.e2);
        std::copy(plane.e3.begin(), plane.e3.end(), record.e3);
        std::copy(plane.origin.begin(), plane.origin.end(), record.origin);
        planeRecords.push_back(record);
        operationValues.push_back(plane.operation);
    }
    *planes = static_cast<ProPlanedata*>(standin::NewArray(planeRecords));
    *operations = static_cast<int*>(standin::NewArray(operationValues));
    return PRO_TK_NO_ERROR;
}
