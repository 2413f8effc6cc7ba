// The feature-information file, which the session writes for a model on the
// writer's request.
#pragma once

#include "ProTypes.h"

// Has the session write "featureinfo.txt" for the model; 0 on success.
ProError WriteFeatureInfoToFiles(ProMdl model);
