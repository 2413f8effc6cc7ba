// DescribeProduct walks the features of the top model and, below each placed
// component, of the component's model. metresPerModelUnit always holds the
// scale of the model whose features are being walked: a component's units
// switch it, and it is put back once the component's subtree is written.
#include "writer/product_structure.h"

#include <fmt/format.h>
#include <tinyxml.h>

#include <algorithm>

#include "ProAsmcomp.h"
#include "ProFeature.h"
#include "ProVariantfeat.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "writer/attribute_format.h"
#include "writer/checked_modelitem.h"
#include "writer/element_scope.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/parameters.h"
#include "writer/units.h"
#include "writer/writer_state.h"

namespace {

bool Contains(const std::vector<ProMdl>& models, ProMdl model)
{
    return std::find(models.begin(), models.end(), model) != models.end();
}

void AddOnce(std::vector<ProMdl>& models, ProMdl model)
{
    if (!Contains(models, model)) {
        models.push_back(model);
    }
}

void WriteModelItemOf(ProMdl model)
{
    if (auto item = CheckedModelitem(model)) {
        WriteModelitemAttributes(*item);
    }
}

void DescribeBulkItem(const ProAsmcomp& feature)
{
    ProBoolean isBulkItem = PRO_B_FALSE;
    if (ProAsmcompIsBulkitem(&feature, &isBulkItem) != PRO_TK_NO_ERROR || !isBulkItem) {
        return;
    }
    ElementScope bulkItem("BulkItem");
    ProMdlName name = {};
    std::string text;
    if (ProAsmcompMdlMdlnameGet(&feature, name) == PRO_TK_NO_ERROR) {
        name[PRO_MDLNAME_SIZE - 1] = 0;
        text = WideToUtf8(name);
    }
    bulkItem->SetAttribute("name", text);
}

void DescribeComponentModel(const ProAsmcomp& feature, ProMdl component)
{
    ElementScope productComponent("ProductComponent");
    WriteModelItemOf(component);
    AddOnce(describedModels, component);
    ProBoolean placed = PRO_B_FALSE;
    if (ProAsmcompIsPlaced(&feature, &placed) != PRO_TK_NO_ERROR) {
        placed = PRO_B_FALSE;
    }
    productComponent->SetAttribute("isPlaced", BoolText(placed));
    if (!placed) {
        return;
    }
    AddOnce(placedModels, component);
    ProMatrix position = {};
    if (ProAsmcompPositionGet(&feature, position) == PRO_TK_NO_ERROR) {
        // Still in the containing model's scale.
        WriteMatrixAttribute("matrix", position);
    }
    double containingScale = WriteUnits(component);
    LogScope scope("Visiting Children of: " + GetModelitemName(feature));
    VisitAllFeatures(component, VisitProductFeature, [&] { metresPerModelUnit = containingScale; });
}

// Components that are neither active nor waiting for regeneration, and
// those whose status cannot be read, are left out with their subtree.
void DescribeComponentFeature(const ProAsmcomp& feature)
{
    int featureStatus = -1;
    ProError status = ProFeatureStatusGet(&feature, &featureStatus);
    CheckCommError(status, "ProFeatureStatusGet");
    if (status != PRO_TK_NO_ERROR ||
        (featureStatus != PRO_FEAT_ACTIVE && featureStatus != PRO_FEAT_UNREGENERATED)) {
        return;
    }
    ElementScope element("Feature");
    WriteModelitemAttributes(feature);
    ProMdl component = nullptr;
    ProError modelStatus = ProAsmcompMdlGet(&feature, &component);
    {
        ElementScope parameters("FeatureParameters");
        LogScope scope("Visiting Parameters");
        VisitParameters(feature);
    }
    if (modelStatus != PRO_TK_NO_ERROR || component == nullptr) {
        DescribeBulkItem(feature);
    } else {
        DescribeComponentModel(feature, component);
    }
}

// A merge feature writes nothing; it records its variant model and the
// model of its component path under the model that owns it.
void RecordMergeFeature(const ProFeature& feature)
{
    ProMdl variantModel = nullptr;
    if (ProVariantfeatMdlGet(&feature, &variantModel) != PRO_TK_NO_ERROR || variantModel == nullptr) {
        return;
    }
    ProMdl owner = feature.owner;
    variantModelOwners[variantModel] = owner;
    // A path that cannot be got stays empty and leads to no model.
    ProAsmcomppath path = {};
    ProMdlVariantfeatAsmcomppathGet(variantModel, &path);
    ProMdl pathModel = nullptr;
    ProError status = ProAsmcomppathMdlGet(&path, &pathModel);
    if (status != PRO_TK_NO_ERROR) {
        LogError("Unable to get model for PRO_FEAT_GEN_MERGE feature. Error {}", status);
        return;
    }
    if (pathModel != nullptr) {
        variantFeatureModels[owner] = pathModel;
        variantModelOwners[pathModel] = owner;
    }
}

void WalkFeature(const ProFeature& feature)
{
    int type = -1;
    ProError status = ProFeatureTypeGet(&feature, &type);
    CheckCommError(status, "ProFeatureTypeGet");
    if (status != PRO_TK_NO_ERROR) {
        type = -1;
    }
    std::string name = GetModelitemName(feature);
    std::string typeName = GetFeatureTypeName(feature);
    LogScope scope(fmt::format("Visiting Feature: {} (of type {})", name, typeName));
    if (type == PRO_FEAT_COMPONENT) {
        DescribeComponentFeature(feature);
    } else if (type == PRO_FEAT_GEN_MERGE) {
        RecordMergeFeature(feature);
    }
}

}  // namespace

ProError VisitProductFeature(ProFeature* feature, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        WalkFeature(*feature);
        return PRO_TK_NO_ERROR;
    });
}

bool IsPlacedModel(ProMdl model) { return Contains(placedModels, model); }

void DescribeProduct(ProMdl model)
{
    ElementScope product("Product");
    product->SetAttribute("familyInstanceName", translationOptions.familyInstanceName);
    describedModels = {model};
    placedModels = {model};
    ElementScope topComponent("ProductComponent");
    WriteModelItemOf(model);
    WriteUnits(model);  // the top model's scale stays in force
    VisitAllFeatures(model, VisitProductFeature);
}
