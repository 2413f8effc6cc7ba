// Variant feature models: the models that variant features of an assembly make.
#pragma once

#include "ProAsmcomppath.h"
#include "ProTypes.h"

// Sets `isVariantFeatureModel` to the session's flag; only 1 means yes.
ProError ProMdlIsVariantfeatMdl(ProMdl model, ProBoolean* isVariantFeatureModel);
// The component path of the variant feature that made the model.
ProError ProMdlVariantfeatAsmcomppathGet(ProMdl model, ProAsmcomppath* path);

// The variant model of a merge feature.
ProError ProVariantfeatMdlGet(const ProModelitem* feature, ProMdl* variantModel);
