// Finding a model's items by type and id, whatever area they belong to.
#pragma once

#include "model_data.h"

namespace standin {

// The item of `owner` with that type and id, or null.
ItemData* FindItem(ProMdl owner, int type, int id);

FeatureData* FindFeature(ProMdl owner, int id);

// The feature a model item names, or null when it names none.
FeatureData* FeatureOf(const ProModelitem* item);

SurfaceData* FindSurface(ProMdl owner, int id);

SimprepData* FindSimprep(ProMdl owner, int id);

CombinedStateData* FindCombinedState(ProMdl owner, int id);

}  // namespace standin
