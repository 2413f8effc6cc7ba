/*
 * Collects a feature's geometry items into the shared collectedGeomitems through a guarded toolkit
 * visit, and tests whether a surface item belongs to a datum plane.
 */
#include "writer/feature_geomitems.h"

#include "ProSurface.h"
#include "core/status_check.h"
#include "core/visit_guard.h"
#include "writer/writer_state.h"

ProError CollectGeomitemAction(ProGeomitem* item, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        collectedGeomitems.push_back(*item);
        return PRO_TK_NO_ERROR;
    });
}

ProError CollectFeatureGeomitemsOfType(const ProFeature& feature, int itemType)
{
    // Cleared before the visit, so each call replaces the previous result rather than adding to
    // it.
    collectedGeomitems.clear();
    VisitContext visit;
    return RunVisit(visit, "ProFeatureGeomitemVisit", [&](ProAppData data) {
        return ProFeatureGeomitemVisit(&feature, itemType, CollectGeomitemAction, nullptr, data);
    });
}

ProError CollectFeatureGeomitems(const ProFeature& feature)
{
    return CollectFeatureGeomitemsOfType(feature, PRO_TYPE_UNUSED);
}

bool IsDatumPlaneSurface(const ProGeomitem& item)
{
    ProSurface surface = nullptr;
    ProError status = ProGeomitemToSurface(&item, &surface);
    CheckCommError(status, "ProGeomitemToSurface");
    if (status != PRO_TK_NO_ERROR) {
        return false;
    }
    ProBoolean isDatumPlane = PRO_B_FALSE;
    // The item's owner is the model the datum-plane query is asked about.
    status = ProSurfaceIsDatumPlane(item.owner, surface, &isDatumPlane);
    CheckCommError(status, "ProSurfaceIsDatumPlane");
    return status == PRO_TK_NO_ERROR && isDatumPlane != PRO_B_FALSE;
}
