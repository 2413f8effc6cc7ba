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

// What `read` gives for a listed representation, or `master` for the master
// representation.
template <typename Value, typename Read>
ProError SimprepValue(const ProSimprep* simprep, Value* value, Value master, Read read)
{
    if (!IsSimprep(simprep) || value == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (simprep->id == kMasterRepId) {
        *value = master;
        return PRO_TK_NO_ERROR;
    }
    const SimprepData* data = standin::FindSimprep(simprep->owner, simprep->id);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *value = read(*data);
    return PRO_TK_NO_ERROR;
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
    return SimprepValue(simprep, type, int{PRO_SIMPREP_MASTER_REP}, [](const SimprepData& d) { return d.repType; });
}

ProError ProSimprepIsDefault(const ProSimprep* simprep, ProBoolean* isDefault)
{
    STANDIN_CALL("ProSimprepIsDefault");
    return SimprepValue(simprep, isDefault, ProBoolean{PRO_B_FALSE},
                        [](const SimprepData& d) { return d.isDefault ? PRO_B_TRUE : PRO_B_FALSE; });
}
