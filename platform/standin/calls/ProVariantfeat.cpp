// The variant models of merge features and the component paths of variant
// feature models.
#include "ProFeature.h"
#include "ProVariantfeat.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

ProError ProVariantfeatMdlGet(const ProModelitem* feature, ProMdl* variantModel)
{
    STANDIN_CALL("ProVariantfeatMdlGet");
    const FeatureData* data = standin::FeatureOf(feature);
    // Only merge features have a variant model; any other feature, or an item that does not
    // resolve to a feature, is bad input.
    if (data == nullptr || variantModel == nullptr || data->typeNumber != PRO_FEAT_GEN_MERGE) {
        return PRO_TK_BAD_INPUTS;
    }
    // The variant model is found from the stored file name through ModelBesides, with the
    // feature's owner as reference; no match gives not found.
    ProMdl model = standin::ModelBesides(feature->owner, data->variantModelFile);
    if (model == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *variantModel = model;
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
    // A model without a stored path gives not found, and so does a root file that does not resolve
    // below.
    if (!model->hasVariantFeaturePath) {
        return PRO_TK_E_NOT_FOUND;
    }
    const PathData& data = model->variantFeaturePath;
    ProMdl root = standin::ModelBesides(model, data.rootFile);
    if (root == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    // The path starts at the root model and holds the stored component ids in their order.
    standin::SetComponentPath(*path, root, data.componentIds.data(), static_cast<int>(data.componentIds.size()));
    return PRO_TK_NO_ERROR;
}
