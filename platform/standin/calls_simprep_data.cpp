// What the session tells about a simplified representation: which one is
// active, its kind and whether it is the model's default.
#include "ProSimprep.h"
#include "model_items.h"
#include "session.h"

namespace {

// Every model has its master representation, id 0, which the model file
// does not list.
constexpr int kMasterRepId = 0;

bool IsSimprep(const ProSimprep* simprep)
{
    return simprep != nullptr && simprep->owner != nullptr && simprep->type == ITEM_TYPE_SIMPREP;
}

}  // namespace

// The master representation until another one is activated.
ProError ProSimprepActiveGet(ProMdl model, ProSimprep* simprep)
{
    STANDIN_CALL("ProSimprepActiveGet");
    if (model == nullptr || simprep == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    int id = model->activeSimprepId < 0 ? kMasterRepId : model->activeSimprepId;
    *simprep = {ITEM_TYPE_SIMPREP, id, model};
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepTypeGet(const ProSimprep* simprep, int* type)
{
    STANDIN_CALL("ProSimprepTypeGet");
    if (!IsSimprep(simprep) || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (simprep->id == kMasterRepId) {
        *type = PRO_SIMPREP_MASTER_REP;
        return PRO_TK_NO_ERROR;
    }
    const SimprepData* data = standin::FindSimprep(simprep->owner, simprep->id);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *type = data->repType;
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepIsDefault(const ProSimprep* simprep, ProBoolean* isDefault)
{
    STANDIN_CALL("ProSimprepIsDefault");
    if (!IsSimprep(simprep) || isDefault == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (simprep->id == kMasterRepId) {
        *isDefault = PRO_B_FALSE;
        return PRO_TK_NO_ERROR;
    }
    const SimprepData* data = standin::FindSimprep(simprep->owner, simprep->id);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *isDefault = data->isDefault ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}
