// Features: the model items of type PRO_FEATURE.
#pragma once

#include "ProModelitem.h"
#include "ProTypes.h"

typedef ProModelitem ProFeature;

// The session's own text for the feature type, such as "COMPONENT".
ProError ProFeatureTypenameGet(const ProFeature* feature, ProName typeName);
ProError ProFeatureSubtypeGet(const ProFeature* feature, ProPath subtype);
