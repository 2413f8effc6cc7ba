// The session state the description is written in: the default combined
// state, the named simplified representation, an unexploded assembly.
#include "writer/model_preparations.h"

#include "ProAsmcomp.h"
#include "ProCombstate.h"
#include "ProMdlData.h"
#include "ProSimprep.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "core/visit_guard.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// The name, compared ignoring case, for which ActivateSimplifiedRep falls back to retrieving the
// model's default envelope representation when the visit matched nothing.
constexpr const char* kDefaultEnvelopeRep = "Default Envelope Rep";

// Shared by the filter and the action of one simplified-representation visit: the filter reads
// name and sets found, and the action uses model to activate each match.
struct SimprepSearch : VisitContext {
    std::string name;
    ProMdl model = nullptr;
    bool found = false;
};

// Only representations whose name equals search.name, ignoring case, reach the action; the rest
// get PRO_TK_CONTINUE. found is set here, before activation, so it reports a match even when the
// activation fails.
ProError SimprepNameFilter(ProSimprep* simprep, ProAppData data)
{
    auto& search = VisitDataOf<SimprepSearch>(data);
    return GuardFilter(search, [&] {
        if (!EqualsIgnoreCase(GetModelitemName(*simprep), search.name)) {
            return PRO_TK_CONTINUE;
        }
        search.found = true;
        return PRO_TK_NO_ERROR;
    });
}

// Every matching representation is activated in turn; the last one stays.
ProError ActivateSimprepAction(ProSimprep* simprep, ProError, ProAppData data)
{
    auto& search = VisitDataOf<SimprepSearch>(data);
    return GuardAction(search, [&] {
        LogDetail("Activate simplified rep: {}", search.name);
        // A failed activation is only logged; returning PRO_TK_NO_ERROR keeps the visit going, so
        // later matches are still tried.
        ProError status = ProSimprepActivate(search.model, simprep);
        if (status != PRO_TK_NO_ERROR) {
            LogWarning("Failed to activate simplified rep {} err={}", search.name, status);
        }
        return PRO_TK_NO_ERROR;
    });
}

// Retrieves the model's default envelope representation; true when it came.
bool RetrieveDefaultEnvelopeRep(ProMdl model)
{
    ProMdlName name = {};
    int fileType = 0;
    if (ProMdlMdlnameGet(model, name) != PRO_TK_NO_ERROR || ProMdlFiletypeGet(model, &fileType) != PRO_TK_NO_ERROR) {
        return false;
    }
    // Forces a terminator into the last slot, so the name stays a terminated string even when the
    // getter filled the whole buffer.
    name[PRO_MDLNAME_SIZE - 1] = 0;
    ProMdl envelope = nullptr;
    // The retrieved envelope model is not kept; only the status of the retrieval decides the
    // result.
    return ProSimprepMdlnameRetrieve(name, fileType, PRO_SIMPREP_DEFENV_REP, nullptr, &envelope) == PRO_TK_NO_ERROR;
}

// The state's name for the log; empty when its data cannot be read.
std::string CombinedStateName(const ProCombstate& state)
{
    ProName name = {};
    ToolkitArray<ProModelitem> references;
    int clipOption = 0;
    ProBoolean explode = PRO_B_FALSE;
    // The references, clip option and explode flag are fetched only because the call asks for
    // them; the name is the only value used.
    ProError status = references.Fill(ProCombstateDataGet(&state, name, references.Out(), &clipOption, &explode));
    CheckCommError(status, "ProCombstateDataGet");
    return status == PRO_TK_NO_ERROR ? WideNameToUtf8(name) : std::string();
}

}  // namespace

// Activates the first state in order that reports itself as default and stops there. With three
// states where only the second is default, the first is skipped and the second is recorded and
// activated. If none is default, the status of the last default test is returned; if there are no
// states, the status of the state list is returned.
ProError ActivateDefaultView(ProMdl model)
{
    LogScope scope("ActivateDefaultView");
    ToolkitArray<ProCombstate> states;
    ProError status = states.Fill(ProMdlCombstatesGet(model, states.Out()));
    CheckCommError(status, "ProMdlCombstatesGet");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    int count = states.Size();
    for (int i = 0; i < count; ++i) {
        const ProCombstate& state = states[i];
        ProBoolean isDefault = PRO_B_FALSE;
        status = ProCombstateIsDefault(&state, &isDefault);
        if (status != PRO_TK_NO_ERROR) {
            LogWarning("Errored checking if combined state is default err={}", status);
            // Only the last state is taken as default when its test fails.
            isDefault = i == count - 1 ? PRO_B_TRUE : PRO_B_FALSE;
        }
        if (!isDefault) {
            continue;
        }
        // Recorded before activating, so defaultCombinedState is set even when the activation
        // fails.
        defaultCombinedState = state;
        LogDetail("Activate combinedState {}", CombinedStateName(state));
        status = ProCombstateActivate(&state);
        if (status != PRO_TK_NO_ERROR) {
            LogWarning("Failed to activate err={}", status);
        }
        break;
    }
    return status;
}

// Runs the visit first, then the envelope fallback, then the warning. A name that matches nothing
// and is not the default envelope name only logs a warning.
void ActivateSimplifiedRep(ProMdl model, const std::string& name)
{
    SimprepSearch search;
    search.name = name;
    search.model = model;
    RunVisit(search, nullptr, [&](ProAppData data) {
        return ProSolidSimprepVisit(model, SimprepNameFilter, ActivateSimprepAction, data);
    });
    // The fallback is tried only when no representation of that name exists and the name is the
    // default envelope name in any letter case.
    if (!search.found && EqualsIgnoreCase(name, kDefaultEnvelopeRep) && RetrieveDefaultEnvelopeRep(model)) {
        search.found = true;
        LogDetail("Activate Default Envelope Rep");
    }
    if (!search.found) {
        LogWarning("Warning: Specified simplified rep name not found: {}", name);
    }
}

ProError Unexplode(ProMdl model)
{
    ProModelitem item = {};
    ProError status = ProMdlToModelitem(model, &item);
    CheckCommError(status, "ProMdlToModelitem");
    // A model whose item cannot be got counts as no assembly.
    if (status != PRO_TK_NO_ERROR || item.type != PRO_MDL_ASSEMBLY) {
        return status;
    }
    LogDetail("Unexplode");
    status = ProAssemblyUnexplode(model);
    CheckCommError(status, "ProAssemblyUnexplode");
    return status;
}
