// Model items: names, owners and visibility; the session changes to items
// (unhide, user names).
#include <string>

#include "ProModelitem.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/model/model_file.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Journal text made of the owner model's name and the item id; item and owner must not be null.
std::string ItemText(const ProModelitem* item)
{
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

ProError ProModelitemNameGet(const ProModelitem* item, ProName name)
{
    STANDIN_CALL("ProModelitemNameGet");
    if (item == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const ItemData* data = standin::ItemOf(item);
    // An item without a name gives PRO_TK_E_NOT_FOUND, the same as an unknown item.
    if (data == nullptr || !data->hasName) {
        return PRO_TK_E_NOT_FOUND;
    }
    standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemMdlGet(const ProModelitem* item, ProMdl* model)
{
    STANDIN_CALL("ProModelitemMdlGet");
    if (item == nullptr || model == nullptr || item->owner == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *model = item->owner;
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemIsHidden(const ProModelitem* item, ProBoolean* hidden)
{
    STANDIN_CALL("ProModelitemIsHidden");
    if (item == nullptr || hidden == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const ItemData* data = standin::ItemOf(item);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *hidden = data->hidden ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemUnhide(const ProModelitem* item)
{
    STANDIN_CALL("ProModelitemUnhide");
    if (item == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    ItemData* data = standin::ItemOf(item);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    // Only the session's record changes, and the change is journaled.
    data->hidden = false;
    standin::Session::Get().Journal("ProModelitemUnhide " + ItemText(item));
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemUsernameDelete(const ProModelitem* item)
{
    STANDIN_CALL("ProModelitemUsernameDelete");
    // Only what FeatureOf resolves can lose a user name; anything else, null included, is
    // PRO_TK_BAD_INPUTS rather than not found.
    FeatureData* data = standin::FeatureOf(item);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The name falls back to the default and hasName stays true, so the feature still has a name
    // afterwards.
    data->name = DefaultName(*data);
    data->hasName = true;
    standin::Session::Get().Journal("ProModelitemUsernameDelete " + ItemText(item));
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemInit(ProMdl owner, int id, int type, ProModelitem* item)
{
    STANDIN_CALL("ProModelitemInit");
    if (owner == nullptr || item == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Bodies are looked up through FindBody and every other type through FindItem, so an id is
    // found only under the type given.
    bool known = type == ITEM_TYPE_BODY ? standin::FindBody(owner, id) != nullptr
                                        : standin::FindItem(owner, type, id) != nullptr;
    if (!known) {
        return PRO_TK_E_NOT_FOUND;
    }
    *item = {type, id, owner};
    return PRO_TK_NO_ERROR;
}

ProError ProModelitemIsZone(const ProModelitem* item, ProBoolean* isZone)
{
    STANDIN_CALL("ProModelitemIsZone");
    if (item == nullptr || isZone == nullptr || item->owner == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A cross section is known by the combined states that refer to it.
    const StateReferenceData* reference =
        item->owner->indexes.stateReferences.Find(standin::TypedIdKey(item->type, item->id));
    // The item's type and id form the key; an item no state refers to gives PRO_TK_E_NOT_FOUND.
    if (reference == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *isZone = reference->zone ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}
