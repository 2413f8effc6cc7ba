/*
 * Resolves the models that assembly components and component paths lead to, loading each through
 * the session from a file beside the referring model's own file. ComponentModel finds the feature
 * and hands its componentFile to ModelBesides. PathModel repeats that once per id and stops at the
 * first null.
 */
#include "platform/standin/model/component_models.h"

#include <algorithm>

#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace standin {

ProMdl ModelBesides(ProMdl model, const std::string& file)
{
    if (model == nullptr || file.empty()) {
        return nullptr;
    }
    // The load status is dropped, so callers see only the model or null.
    int status = PRO_TK_NO_ERROR;
    return Session::Get().LoadModel(model->file.parent_path() / file, status);
}

ProMdl ComponentModel(ProMdl assembly, int featureId)
{
    const FeatureData* feature = FindFeature(assembly, featureId);
    return feature == nullptr ? nullptr : ModelBesides(assembly, feature->componentFile);
}

ProMdl PathModel(ProMdl root, const int* componentIds, int count)
{
    ProMdl model = root;
    for (int level = 0; level < count && model != nullptr; ++level) {
        model = ComponentModel(model, componentIds[level]);
    }
    return model;
}

void SetComponentPath(ProAsmcomppath& path, ProMdl root, const int* componentIds, int count)
{
    path = {};
    path.owner = root;
    std::copy(componentIds, componentIds + count, path.componentIds);
    path.count = count;
}

}  // namespace standin
