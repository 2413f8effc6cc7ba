// "VariantFeatureItems": the annotation sections of the variant feature
// model recorded for a model, in the order of the PMI pass.
#pragma once

#include "ProTypes.h"

// Nothing, not even an empty element, for a model without a variant
// feature model.
void WriteVariantFeatureItems(ProMdl model);
