// Finding a model's items by type and id, whatever area they belong to.
#pragma once

#include "model_data.h"

namespace standin {

// The item of `owner` with that type and id, or null.
ItemData* FindItem(ProMdl owner, int type, int id);

FeatureData* FindFeature(ProMdl owner, int id);

SurfaceData* FindSurface(ProMdl owner, int id);

}  // namespace standin
