// "SolidFeatures": one "Feature" per feature of a model.
#pragma once

#include "ProSolid.h"
#include "ProTypes.h"

// Writes "SolidFeatures" under currentParent; gives the visit's status.
ProError DescribeFeatures(ProMdl model);

// The visit action: writes one "Feature" and goes on, also when the
// feature's status cannot be read. Its application data is a VisitContext.
ProError DescribeFeature(ProFeature* feature, ProError status, ProAppData data);
