// Combined states: the list, the default flag, their data, the annotations
// they show and activation, which changes what the session's window shows.
#include "ProCombstate.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

ProError ProMdlCombstatesGet(ProMdl model, ProCombstate** states)
{
    STANDIN_CALL("ProMdlCombstatesGet");
    if (model == nullptr || states == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The result is a new toolkit array of the model's combined-state items, which can be released
    // with ProArrayFree.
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
    // A state marked to fail its default test returns a general error and leaves isDefault
    // unwritten.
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
    // Each output is optional; a null pointer skips that output.
    if (name != nullptr) {
        standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    }
    if (references != nullptr) {
        std::vector<ProModelitem> items;
        for (const auto& reference : data->references) {
            // Each reference is returned as an item of the state's own model.
            items.push_back({reference.type, reference.id, state->owner});
        }
        *references = static_cast<ProModelitem*>(standin::NewArray(items));
    }
    if (clipOption != nullptr) {
        *clipOption = data->clipOption;
    }
    if (explode != nullptr) {
        *explode = data->explode ? PRO_B_TRUE : PRO_B_FALSE;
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
    // Activating the state always sets the model's active combined state. Only a nonzero
    // explode-state id replaces the active explode state; zero keeps the current one, which
    // ProAsmcomppathTrfGet uses while the assembly is exploded.
    if (data->explodeStateId != 0) {
        state->owner->activeExplodeStateId = data->explodeStateId;
    }
    // The session also keeps the handle as its active combined state, next to the model's own id.
    standin::Session::Get().activeCombinedState = *state;
    standin::Session::Get().Journal("ProCombstateActivate " + standin::Utf16ToUtf8(state->owner->name) + " " +
                                    standin::Utf16ToUtf8(data->name));
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateSupplGeomStateGet(const ProCombstate* state, int* value)
{
    STANDIN_CALL("ProCombstateSupplGeomStateGet");
    const CombinedStateData* data = standin::CombinedStateOf(state);
    if (data == nullptr || value == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *value = data->supplGeomState;
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateAnnotationsGet(const ProCombstate* state, ProModelitem** annotations, int** statuses)
{
    STANDIN_CALL("ProCombstateAnnotationsGet");
    const CombinedStateData* data = standin::CombinedStateOf(state);
    if (data == nullptr || annotations == nullptr || statuses == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::vector<ProModelitem> items;
    std::vector<int> values;
    for (const auto& annotation : data->annotations) {
        // An annotation with no model file belongs to the state's model. Otherwise its owner is
        // resolved from that file name through ModelBesides.
        ProMdl owner = annotation.modelFile.empty() ? state->owner
                                                    : standin::ModelBesides(state->owner, annotation.modelFile);
        items.push_back({annotation.type, annotation.id, owner});
        // Items and statuses are appended in step, so index i of both output arrays describes the
        // same annotation.
        values.push_back(annotation.status);
    }
    *annotations = static_cast<ProModelitem*>(standin::NewArray(items));
    *statuses = static_cast<int*>(standin::NewArray(values));
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateActiveGet(ProMdl model, ProCombstate* state)
{
    STANDIN_CALL("ProCombstateActiveGet");
    if (model == nullptr || state == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The active id must name an existing combined state. Otherwise the call reports not found and
    // leaves state untouched.
    if (standin::FindCombinedState(model, model->activeCombinedStateId) == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *state = {ITEM_TYPE_COMBINED_STATE, model->activeCombinedStateId, model};
    return PRO_TK_NO_ERROR;
}

ProError ProCombstateAnnotationsAdd(const ProCombstate* state, const ProModelitem* annotations, const int* statuses)
{
    STANDIN_CALL("ProCombstateAnnotationsAdd");
    CombinedStateData* data = standin::CombinedStateOf(state);
    int count = standin::ArrayCount(const_cast<ProModelitem*>(annotations));
    // Both inputs must be toolkit arrays of equal length. ArrayCount returns -1 for a plain
    // pointer or a null, so such input is rejected before anything is added.
    if (data == nullptr || count < 0 || standin::ArrayCount(const_cast<int*>(statuses)) != count) {
        return PRO_TK_BAD_INPUTS;
    }
    for (int i = 0; i < count; ++i) {
        const ProModelitem& annotation = annotations[i];
        StateAnnotationData added;
        added.type = annotation.type;
        added.id = annotation.id;
        // An annotation from another model stores that model's file name, which
        // ProCombstateAnnotationsGet later resolves back to a model. A null owner or the state's
        // own model leaves the file name empty.
        if (annotation.owner != state->owner && annotation.owner != nullptr) {
            added.modelFile = annotation.owner->file.filename().string();
        }
        added.status = statuses[i];
        // Nothing is checked for duplicates, so adding the same annotation twice lists it twice.
        // Each added annotation also gets its own journal line.
        data->annotations.push_back(added);
        standin::Session::Get().Journal("ProCombstateAnnotationsAdd " + standin::Utf16ToUtf8(state->owner->name) +
                                        " " + standin::Utf16ToUtf8(data->name) + " " + std::to_string(annotation.type) +
                                        " " + std::to_string(annotation.id) + " " + std::to_string(statuses[i]));
    }
    return PRO_TK_NO_ERROR;
}
