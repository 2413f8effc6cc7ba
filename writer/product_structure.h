// The product walk: the "Product" tree of components and the lists of the
// models the description covers.
#pragma once

#include "ProSolid.h"
#include "ProTypes.h"

// "Product": resets and fills describedModels and placedModels.
void DescribeProduct(ProMdl model);

// The visit action of the walk over one model's features; always goes on.
// Its application data is a VisitContext.
ProError VisitProductFeature(ProFeature* feature, ProError status, ProAppData data);

// Membership of placedModels.
bool IsPlacedModel(ProMdl model);
