// Features: the model items of type PRO_FEATURE.
#pragma once

#include "ProGeomitem.h"
#include "ProModelitem.h"
#include "ProTypes.h"

typedef ProModelitem ProFeature;

// The session's own text for the feature type, such as "COMPONENT".
ProError ProFeatureTypenameGet(const ProFeature* feature, ProName typeName);
ProError ProFeatureSubtypeGet(const ProFeature* feature, ProPath subtype);

// Feature types the translator tests by number, and the feature statuses.
enum : int { PRO_FEAT_COMPONENT = 1000, PRO_FEAT_GEN_MERGE = 1238 };
enum ProFeatStatus : int {
    PRO_FEAT_INVALID = -1,
    PRO_FEAT_ACTIVE = 0,
    PRO_FEAT_INACTIVE = 1,
    PRO_FEAT_FAMTAB_SUPPRESSED = 2,
    PRO_FEAT_SIMP_REP_SUPPRESSED = 3,
    PRO_FEAT_PROG_SUPPRESSED = 4,
    PRO_FEAT_SUPPRESSED = 5,
    PRO_FEAT_UNREGENERATED = 6,
};

ProError ProFeatureTypeGet(const ProFeature* feature, int* type);
ProError ProFeatureStatusGet(const ProFeature* feature, int* status);
ProError ProFeatureVisibilityGet(const ProFeature* feature, ProBoolean* visible);

// Feature types of supplemental geometry.
enum : int {
    PRO_FEAT_HOLE = 911,
    PRO_FEAT_CUT = 916,
    PRO_FEAT_DATUM = 923,
    PRO_FEAT_DATUM_AXIS = 926,
    PRO_FEAT_DATUM_POINT = 931,
    PRO_FEAT_COSMETIC = 933,
    PRO_FEAT_CURVE = 949,
    PRO_FEAT_CSYS = 979,
    PRO_FEAT_EXPLODE_LINE = 1083,
    PRO_FEAT_SHRINKWRAP = 1084,
};

// The item type that stands for every type in ProFeatureGeomitemVisit.
enum : int { PRO_TYPE_UNUSED = -1 };

// The feature's geometry items of `itemType` (or of every type), in the
// feature's order.
ProError ProFeatureGeomitemVisit(const ProFeature* feature, int itemType, ProGeomitemAction action,
                                 ProGeomitemFilter filter, ProAppData data);

// The copy-geometry features a shrinkwrap feature refers to, as a new array
// that the caller frees with ProArrayFree.
ProError ProFeatureShrinkwrapGetRefCopyGeoms(const ProFeature* feature, ProFeature** copyGeoms);

// The planes of a zone feature and, in a parallel array, the operation of
// each plane; both new arrays that the caller frees with ProArrayFree.
ProError ProFeatureZoneGet(const ProFeature* zone, ProPlanedata** planes, int** operations);
