// Feature types, statuses and visibility; the session changes to items
// (unhide, user names); the variant models of merge features.
#include <string>

#include "ProFeature.h"
#include "ProModelitem.h"
#include "ProVariantfeat.h"
#include "component_models.h"
#include "model_file.h"
#include "model_items.h"
#include "session.h"
#include "unicode.h"

namespace {

std::string ItemText(const ProModelitem* item)
{
    // This builds the text of journal lines: the owner's name in UTF-8, a space, then the item id.
    // For example, model BOX with item 12 gives "BOX 12".
    return standin::Utf16ToUtf8(item->owner->name) + " " + std::to_string(item->id);
}

// What a component is called once its user name is gone.
std::u16string DefaultName(const FeatureData& feature)
{
    // A stored default name wins; otherwise the name comes from the component's file name.
    if (!feature.defaultName.empty()) {
        return feature.defaultName;
    }
    return standin::ModelNameFromFileName(feature.componentFile);
}

}  // namespace

ProError ProFeatureTypeGet(const ProFeature* feature, int* type)
{
    STANDIN_CALL("ProFeatureTypeGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = data->typeNumber;
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureStatusGet(const ProFeature* feature, int* status)
{
    STANDIN_CALL("ProFeatureStatusGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || status == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *status = data->status;
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureVisibilityGet(const ProFeature* feature, ProBoolean* visible)
{
    STANDIN_CALL("ProFeatureVisibilityGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || visible == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *visible = data->visible ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemUnhide(const ProModelitem* item)
{
    STANDIN_CALL("ProModelitemUnhide");
    if (item == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    ItemData* data = standin::ItemOf(item);
    // A null item is bad input, while an item the model does not hold is not found.
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    // The change is made to the session's model data, so later queries see the item as not hidden,
    // and it is journaled.
    data->hidden = false;
    standin::Session::Get().Journal("ProModelitemUnhide " + ItemText(item));
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemUsernameDelete(const ProModelitem* item)
{
    STANDIN_CALL("ProModelitemUsernameDelete");
    FeatureData* data = standin::FeatureOf(item);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The user name is replaced by the default name rather than cleared, and hasName is set. A
    // later name query therefore returns the default name.
    data->name = DefaultName(*data);
    data->hasName = true;
    standin::Session::Get().Journal("ProModelitemUsernameDelete " + ItemText(item));
    return PRO_TK_NO_ERROR;
}

ProError ProVariantfeatMdlGet(const ProModelitem* feature, ProMdl* variantModel)
{
    STANDIN_CALL("ProVariantfeatMdlGet");
    const FeatureData* data = standin::FeatureOf(feature);
    // Only general merge features have a variant model, and any other feature type is bad input
    // rather than not found.
    if (data == nullptr || variantModel == nullptr || data->typeNumber != PRO_FEAT_GEN_MERGE) {
        return PRO_TK_BAD_INPUTS;
    }
    // The variant model is looked up by its file name relative to the feature's owner. When none
    // is found the call reports not found and leaves *variantModel unchanged.
    ProMdl model = standin::ModelBesides(feature->owner, data->variantModelFile);
    if (model == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *variantModel = model;
    return PRO_TK_NO_ERROR;
}
