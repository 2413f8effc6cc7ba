// Features: the model items of type PRO_FEATURE.
#pragma once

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
