// Tessellation objects that the session hands out; each holds its own copy
// of the data and lives until ProTessellationFree.
#pragma once

#include "ProTessellation.h"
#include "model_data.h"

struct ProTessellationObject {
    TessellationData data;
};

namespace standin {

ProTessellation NewTessellation(const TessellationData& data);

}  // namespace standin
