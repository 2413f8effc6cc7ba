// Explode states: the one a combined state made active, their names,
// activating them and the components they move.
#include <vector>

#include "ProExpldstate.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Returns the state data only for handles typed PRO_EXPLD_STATE, looking the id up in the handle's
// owner model; any other handle gives null.
const ExplodeStateData* StateOf(const ProExpldstate* state)
{
    return state == nullptr || state->type != PRO_EXPLD_STATE ? nullptr
                                                             : standin::FindExplodeState(state->owner, state->id);
}

}  // namespace

ProError ProExpldstateActiveGet(ProMdl model, ProExpldstate* state)
{
    STANDIN_CALL("ProExpldstateActiveGet");
    if (model == nullptr || state == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An active id of 0 means no state is active, so not found is returned and state is left
    // unwritten.
    if (model->activeExplodeStateId == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    *state = {PRO_EXPLD_STATE, model->activeExplodeStateId, model};
    return PRO_TK_NO_ERROR;
}

ProError ProExpldstateNameGet(const ProExpldstate* state, ProName name)
{
    STANDIN_CALL("ProExpldstateNameGet");
    const ExplodeStateData* data = StateOf(state);
    if (data == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasName) {
        return PRO_TK_E_NOT_FOUND;
    }
    standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProExpldstateActivate(ProMdl assembly, const ProExpldstate* state)
{
    STANDIN_CALL("ProExpldstateActivate");
    const ExplodeStateData* data = StateOf(state);
    // The state must belong to the assembly being changed. A state from another model is bad input
    // even though it exists.
    if (assembly == nullptr || data == nullptr || state->owner != assembly) {
        return PRO_TK_BAD_INPUTS;
    }
    // The model data can mark a state as not activatable; that gives a general error and leaves
    // the active id unchanged.
    if (!data->activatable) {
        return PRO_TK_GENERAL_ERROR;
    }
    assembly->activeExplodeStateId = data->id;
    // The journal line is written only after the active id has changed, and it names the assembly
    // first and then the state.
    standin::Session::Get().Journal("ProExpldstateActivate " + standin::Utf16ToUtf8(assembly->name) + " " +
                                    standin::Utf16ToUtf8(data->name));
    return PRO_TK_NO_ERROR;
}

ProError ProExpldstateExplodedcomponentsGet(const ProExpldstate* state, ProAsmcomppath** paths)
{
    STANDIN_CALL("ProExpldstateExplodedcomponentsGet");
    const ExplodeStateData* data = StateOf(state);
    if (data == nullptr || paths == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // When the model data marks the components as unreadable, a general error is returned before
    // any array is made.
    if (!data->componentsReadable) {
        return PRO_TK_GENERAL_ERROR;
    }
    std::vector<ProAsmcomppath> records;
    for (const ExplodedComponentData& component : data->components) {
        ProAsmcomppath path;
        // Each exploded component's id list becomes one path in the state's owner model; ids {3,
        // 7}, for example, are passed with a count of 2.
        standin::SetComponentPath(path, state->owner, component.componentIds.data(),
                                  static_cast<int>(component.componentIds.size()));
        records.push_back(path);
    }
    *paths = static_cast<ProAsmcomppath*>(standin::NewArray(records));
    return PRO_TK_NO_ERROR;
}
