// Component paths and variant feature models.
#include <algorithm>

#include "ProAsmcomppath.h"
#include "ProVariantfeat.h"
#include "component_models.h"
#include "session.h"

namespace {

// The path from `root` down through `count` component ids.
void SetPath(ProAsmcomppath& path, ProMdl root, const int* componentIds, int count)
{
    // Clearing the path first zeroes the id slots beyond count, so no ids are left over from an
    // earlier content of the path.
    path = {};
    path.owner = root;
    std::copy(componentIds, componentIds + count, path.componentIds);
    path.count = count;
}

}  // namespace

ProError ProAsmcomppathInit(ProMdl root, const int* componentIds, int count, ProAsmcomppath* path)
{
    STANDIN_CALL("ProAsmcomppathInit");
    // A count of 0 makes the path name the root itself and lets componentIds be null. A count
    // above PRO_MAX_ASSEM_LEVEL would overrun the path's id array.
    if (root == nullptr || path == nullptr || count < 0 || count > PRO_MAX_ASSEM_LEVEL ||
        (count > 0 && componentIds == nullptr)) {
        return PRO_TK_BAD_INPUTS;
    }
    SetPath(*path, root, componentIds, count);
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcomppathMdlGet(const ProAsmcomppath* path, ProMdl* model)
{
    STANDIN_CALL("ProAsmcomppathMdlGet");
    if (path == nullptr || model == nullptr || path->owner == nullptr || path->count < 0 ||
        path->count > PRO_MAX_ASSEM_LEVEL) {
        return PRO_TK_BAD_INPUTS;
    }
    ProMdl found = standin::PathModel(path->owner, path->componentIds, path->count);
    // When PathModel finds no model for the owner and ids, the path is reported as not found and
    // *model is left unchanged.
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *model = found;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlIsVariantfeatMdl(ProMdl model, ProBoolean* isVariantFeatureModel)
{
    STANDIN_CALL("ProMdlIsVariantfeatMdl");
    if (model == nullptr || isVariantFeatureModel == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *isVariantFeatureModel = model->variantFeatureFlag;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlVariantfeatAsmcomppathGet(ProMdl model, ProAsmcomppath* path)
{
    STANDIN_CALL("ProMdlVariantfeatAsmcomppathGet");
    if (model == nullptr || path == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!model->hasVariantFeaturePath) {
        return PRO_TK_E_NOT_FOUND;
    }
    const PathData& data = model->variantFeaturePath;
    // The root is found by its file name through ModelBesides, relative to this model. When none
    // is found the call reports not found and leaves *path untouched.
    ProMdl root = standin::ModelBesides(model, data.rootFile);
    if (root == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    SetPath(*path, root, data.componentIds.data(), static_cast<int>(data.componentIds.size()));
    return PRO_TK_NO_ERROR;
}
