// Explode states: the one a combined state made active.
#include "ProExpldstate.h"
#include "session.h"

ProError ProExpldstateActiveGet(ProMdl model, ProExpldstate* state)
{
    STANDIN_CALL("ProExpldstateActiveGet");
    if (model == nullptr || state == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (model->activeExplodeStateId == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    *state = {PRO_EXPLD_STATE, model->activeExplodeStateId, model};
    return PRO_TK_NO_ERROR;
}
