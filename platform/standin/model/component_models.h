// The models that components and paths lead to. Models name the models they
// use by file name, beside their own file; a model is loaded the first time
// a call leads to it.
#pragma once

#include <string>

#include "ProAsmcomppath.h"
#include "platform/standin/model/model_data.h"

namespace standin {

// The model in `file` beside `model`'s own file, or null when it cannot be loaded.
ProMdl ModelBesides(ProMdl model, const std::string& file);

// The model of component feature `featureId` of `assembly`, or null.
ProMdl ComponentModel(ProMdl assembly, int featureId);

// The model at the end of the component ids from `root`, or null when the
// path leads nowhere.
ProMdl PathModel(ProMdl root, const int* componentIds, int count);

// Makes `path` the path from `root` down through `count` component ids.
void SetComponentPath(ProAsmcomppath& path, ProMdl root, const int* componentIds, int count);

}  // namespace standin
