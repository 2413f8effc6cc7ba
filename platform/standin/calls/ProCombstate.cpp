// Combined states: the list, the default flag, their data and activation.
#include "ProCombstate.h"
#include "arrays.h"
#include "item_lookup.h"
#include "session.h"
#include "unicode.h"

ProError ProMdlCombstatesGet(ProMdl model, ProCombstate** states)
{
    STANDIN_CALL("ProMdlCombstatesGet");
    if (model == nullptr || states == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    auto items = standin::ModelItems(model, model->combinedStates, ITEM_TYPE_COMBINED_STATE);
    *states = static_cast<ProCombstate*>(standin::NewArray(items));
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateIsDefault(const ProCombstate* state, ProBoolean* isDefault)
{
    STANDIN_CALL("ProCombstateIsDefault");
    const CombinedStateData* data = standin::CombinedStateOf(state);
    if (data == nullptr || isDefault == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (data->defaultTestFails) {
        return PRO_TK_GENERAL_ERROR;
    }
    *isDefault = data->isDefault ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateDataGet(const ProCombstate* state, ProName name, ProModelitem** references, int* clipOption,
                             ProBoolean* explode)
{
    STANDIN_CALL("ProCombstateDataGet");
    const CombinedStateData* data = standin::CombinedStateOf(state);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (name != nullptr) {
        standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    }
    if (references != nullptr) {
        *references = static_cast<ProModelitem*>(standin::NewArray(std::vector<ProModelitem>()));
    }
    if (clipOption != nullptr) {
        *clipOption = 0;
    }
    if (explode != nullptr) {
        *explode = PRO_B_FALSE;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateActivate(const ProCombstate* state)
{
    STANDIN_CALL("ProCombstateActivate");
    const CombinedStateData* data = standin::CombinedStateOf(state);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    state->owner->activeCombinedStateId = data->id;
    standin::Session::Get().Journal("ProCombstateActivate " + standin::Utf16ToUtf8(state->owner->name) + " " +
                                    standin::Utf16ToUtf8(data->name));
    return PRO_TK_NO_ERROR;
}
