// The geometry items of a feature, collected into collectedGeomitems, and
// the datum-plane test of a surface item; shared by the supplemental
// geometry, the cosmetic features and the annotation writers.
#pragma once

#include "ProFeature.h"
#include "ProGeomitem.h"
#include "ProTypes.h"

// The visit action of the collections: appends the item to
// collectedGeomitems and goes on.
ProError CollectGeomitemAction(ProGeomitem* item, ProError status, ProAppData data);

// Replaces collectedGeomitems with all the feature's geometry items, in the
// session's order. The visit's status goes to CheckCommError; a failed
// visit leaves what it visited before failing.
ProError CollectFeatureGeomitems(const ProFeature& feature);

// The same for the feature's items of one type.
ProError CollectFeatureGeomitemsOfType(const ProFeature& feature, int itemType);

// True only when the item converts to a surface that the session reports
// as the plane of a datum plane.
bool IsDatumPlaneSurface(const ProGeomitem& item);
