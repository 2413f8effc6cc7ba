// Model items: names, owners and visibility.
#include "ProModelitem.h"
#include "model_items.h"
#include "session.h"
#include "unicode.h"

// The name comes from the record found by ItemOf. An item that names no record, and a record
// without a name, both give PRO_TK_E_NOT_FOUND rather than an empty name.
ProError ProModelitemNameGet(const ProModelitem* item, ProName name)
{
    STANDIN_CALL("ProModelitemNameGet");
    if (item == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const ItemData* data = standin::ItemOf(item);
    if (data == nullptr || !data->hasName) {
        return PRO_TK_E_NOT_FOUND;
    }
    standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

// Answers from the handle alone, without finding the item in its owner. A handle with no owner
// counts as bad input.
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

// Scans every reference of every combined state of the owner and answers from the first reference
// whose type and id match. An item that no state refers to gives PRO_TK_E_NOT_FOUND, not false.
ProError ProModelitemIsZone(const ProModelitem* item, ProBoolean* isZone)
{
    STANDIN_CALL("ProModelitemIsZone");
    if (item == nullptr || isZone == nullptr || item->owner == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A cross section is known by the combined states that refer to it.
    for (const auto& state : item->owner->combinedStates) {
        for (const auto& reference : state.references) {
            if (reference.type == item->type && reference.id == item->id) {
                *isZone = reference.zone ? PRO_B_TRUE : PRO_B_FALSE;
                return PRO_TK_NO_ERROR;
            }
        }
    }
    return PRO_TK_E_NOT_FOUND;
}
