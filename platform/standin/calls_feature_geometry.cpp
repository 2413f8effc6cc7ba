// The geometry items of a feature and the features a shrinkwrap copies.
#include "ProArray.h"
#include "ProFeature.h"
#include "arrays.h"
#include "geomitems.h"
#include "model_items.h"
#include "session.h"
#include "visits.h"

ProError ProFeatureGeomitemVisit(const ProFeature* feature, int itemType, ProGeomitemAction action,
                                 ProGeomitemFilter filter, ProAppData data)
{
    STANDIN_CALL("ProFeatureGeomitemVisit");
    // The filter may be null, but the action may not.
    if (standin::FeatureOf(feature) == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The items are gathered as copies before the visit, so an action may change the model. A
    // non-zero action status ends the visit and is returned.
    return standin::VisitRecords(standin::FeatureGeomitems(feature, itemType), filter, action, data);
}

ProError ProFeatureShrinkwrapGetRefCopyGeoms(const ProFeature* feature, ProFeature** copyGeoms)
{
    STANDIN_CALL("ProFeatureShrinkwrapGetRefCopyGeoms");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || copyGeoms == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Only shrinkwrap features that have copy-geometry ids recorded answer, and every other
    // feature is not found.
    if (data->typeNumber != PRO_FEAT_SHRINKWRAP || !data->hasCopyGeoms) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProFeature> features;
    for (int id : data->copyGeoms) {
        // Each id becomes a feature handle in the same model as the shrinkwrap.
        features.push_back({PRO_FEATURE, id, feature->owner});
    }
    *copyGeoms = static_cast<ProFeature*>(standin::NewArray(features));
    return PRO_TK_NO_ERROR;
}
