// TraverseComponent writes a model's "Component": its identity, then, for a
// placed model, its sections in one fixed order, and its parameters last.
#include "writer/component_description.h"

#include <tinyxml.h>

#include <string_view>

#include "ProMdl.h"
#include "core/log_channel.h"
#include "core/translation_options.h"
#include "writer/annotations/pmi_sections.h"
#include "writer/checked_modelitem.h"
#include "writer/combined_states.h"
#include "writer/component_color.h"
#include "writer/element_scope.h"
#include "writer/feature_description.h"
#include "writer/harness_meshes.h"
#include "writer/item_identity_attributes.h"
#include "writer/layers.h"
#include "writer/model_getters.h"
#include "writer/parameters.h"
#include "writer/part_meshes.h"
#include "writer/product_structure.h"
#include "writer/quilts.h"
#include "writer/supplemental_geometry.h"
#include "writer/units.h"
#include "writer/variant_feature_items.h"
#include "writer/writer_state.h"

namespace {

// The output-level values the three rules compare; any other level selects nothing.
constexpr std::string_view kAll = "All";
constexpr std::string_view kTopLevel = "TopLevel";
constexpr std::string_view kDisplayedInViews = "DisplayedInViews";

// The annotation sections, in the order in which they must be written: the
// set datum tags come before the geometric tolerances that look up their
// labels.
void DescribePmi(ProMdl model)
{
    // Models other than the top one are displayed before their PMI is read; a display failure is
    // only warned about and the PMI is still written.
    if (!isTopComponent) {
        ProError status = ProMdlDisplay(model);
        if (status != PRO_TK_NO_ERROR) {
            LogWarning("*** Failed to display sub-component, err={}", status);
        }
    }
    {
        // Braces close the PMI log scope before the scope for variant feature items opens.
        LogScope scope("Traversing PMI");
        WritePmiSections(model);
    }
    LogScope scope("Traversing variant feature items");
    WriteVariantFeatureItems(model);
}

void DescribePlacedModel(ProMdl model, bool isTopModel, int itemType)
{
    WriteComponentColor(model);
    WriteUnits(model);
    // Stays false for non-parts, so they can still get quilts when the options ask for them.
    bool meshTookInQuilts = false;
    if (itemType == PRO_MDL_PART) {
        meshTookInQuilts = WriteSimpReps(model, isTopModel);
        LogDetail("Got tessellations");
    }
    // Decided before the combined states are written; the top model never needs modelsShownInViews
    // for it.
    bool pmi = PmiRuleSelects(model, isTopModel);
    if (SuppGeomRuleSelects(isTopModel)) {
        DescribeSupplementalGeometry(model);
        DescribeLayers(model);
        // Quilts are written only when tessellating and importing quilts, and only when the part's
        // mesh has not already taken them in.
        if (translationOptions.tessellate && translationOptions.importQuilts && !meshTookInQuilts) {
            WriteQuilts(model);
        }
    }
    DescribeFeatures(model);
    if (isTopModel) {
        // Also fills modelsShownInViews before any later Component asks.
        WriteCombinedStates(model);
    }
    if (pmi) {
        DescribePmi(model);
    }
    WriteHarnessMeshes(model);
}

}  // namespace

// Compared by name, so models with the same name get the same answer.
bool IsShownInViews(ProMdl model) { return modelsShownInViews.count(GetModelName(model)) > 0; }

bool PmiRuleSelects(ProMdl model, bool isTopModel)
{
    const OutputLevel& level = translationOptions.gdtLevel;
    if (level == kAll) {
        return true;
    }
    if (level == kTopLevel) {
        return isTopModel;
    }
    if (level == kDisplayedInViews) {
        return isTopModel || IsShownInViews(model);
    }
    return false;
}

bool SuppGeomRuleSelects(bool isTopModel)
{
    const OutputLevel& level = translationOptions.suppGeomLevel;
    return level == kAll || (level == kTopLevel && isTopModel);
}

bool ParameterRuleSelects(bool isTopModel)
{
    const OutputLevel& level = translationOptions.attribLevel;
    return level == kAll || (level == kTopLevel && isTopModel);
}

int TraverseComponent(ProMdl model, bool isTopModel)
{
    ElementScope component("Component");
    // Global state set on every call; DescribePmi reads it to decide whether to display the model.
    isTopComponent = isTopModel;
    auto item = CheckedModelitem(model);
    if (item) {
        WriteModelitemAttributes(*item);
    }
    LogScope scope("Traversing component: " + (item ? GetOwnerModelName(*item) : std::string()));
    // An unplaced model gets only its identity and, when the rule selects, its parameters.
    if (IsPlacedModel(model)) {
        // A model whose item cannot be got is of no known type.
        DescribePlacedModel(model, isTopModel, item ? item->type : -1);
    }
    if (ParameterRuleSelects(isTopModel)) {
        DescribeModelParameters(model);
        LogWarning("Got parameters");
    }
    return 0;
}
