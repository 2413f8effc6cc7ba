// Simplified representations: the visit, activation, retrieving a model in
// a representation, the representation's data, and which one is active, its
// kind and whether it is the default.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProSimprep.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// The model a retrieval gives: the one the representation names, the
// default envelope, or the model itself.
ProMdl RetrievedModel(ProMdl model, int simprepType, const ProWchar* simprepName)
{
    // Without a name, only the default envelope type is accepted, and the model comes from
    // defaultEnvelopeRepFile through ModelBesides.
    if (simprepName == nullptr) {
        if (simprepType != PRO_SIMPREP_DEFENV_REP) {
            return nullptr;
        }
        return standin::ModelBesides(model, model->defaultEnvelopeRepFile);
    }
    for (const auto& simprep : model->simplifiedReps) {
        // The first listed representation with a matching name wins; an empty modelFile means it
        // lives in the model itself.
        if (simprep.name == simprepName) {
            return simprep.modelFile.empty() ? model : standin::ModelBesides(model, simprep.modelFile);
        }
    }
    return nullptr;
}

// Every model has its master representation, id 0, which the model file
// does not list.
constexpr int kMasterRepId = 0;

bool IsSimprep(const ProSimprep* simprep)
{
    // The owner must be set as well as the type, since later lookups search the owner's list.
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
    // The master id is answered before any lookup because it has no listed entry:
    // ProSimprepTypeGet gives PRO_SIMPREP_MASTER_REP and ProSimprepIsDefault gives false.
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

ProError ProSolidSimprepVisit(ProMdl model, ProSimprepFilter filter, ProSimprepAction action, ProAppData data)
{
    STANDIN_CALL("ProSolidSimprepVisit");
    if (model == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The records come from the model's listed representations.
    return standin::VisitRecords(standin::ModelItems(model, model->simplifiedReps, ITEM_TYPE_SIMPREP), filter, action,
                                 data);
}

ProError ProSimprepActivate(ProMdl model, const ProSimprep* simprep)
{
    STANDIN_CALL("ProSimprepActivate");
    if (model == nullptr || simprep == nullptr || simprep->type != ITEM_TYPE_SIMPREP) {
        return PRO_TK_BAD_INPUTS;
    }
    // The representation is looked up in the given model, not in simprep->owner.
    const SimprepData* data = standin::FindSimprep(model, simprep->id);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    model->activeSimprepId = data->id;
    standin::Session::Get().Journal("ProSimprepActivate " + standin::Utf16ToUtf8(model->name) + " " +
                                    standin::Utf16ToUtf8(data->name));
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepMdlnameRetrieve(const ProWchar* name, int fileType, int simprepType, const ProWchar* simprepName,
                                   ProMdl* model)
{
    STANDIN_CALL("ProSimprepMdlnameRetrieve");
    if (name == nullptr || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    auto& session = standin::Session::Get();
    // A model the session cannot find and a representation that cannot be resolved are both
    // journaled with "not found" and give PRO_TK_E_NOT_FOUND.
    ProMdl loaded = session.FindModel(name, fileType);
    ProMdl retrieved = loaded == nullptr ? nullptr : RetrievedModel(loaded, simprepType, simprepName);
    // For the name "box", type 2 and representation "light", the line starts
    // "ProSimprepMdlnameRetrieve box 2 light" and then gets " not found" or " -> " and the
    // retrieved model's name.
    std::string line = fmt::format("ProSimprepMdlnameRetrieve {} {}", standin::Utf16ToUtf8(name), simprepType);
    if (simprepName != nullptr) {
        line += ' ';
        line += standin::Utf16ToUtf8(simprepName);
    }
    if (retrieved == nullptr) {
        session.Journal(line + " not found");
        return PRO_TK_E_NOT_FOUND;
    }
    session.Journal(line + " -> " + standin::Utf16ToUtf8(retrieved->name));
    *model = retrieved;
    return PRO_TK_NO_ERROR;
}

// The master representation until another one is activated.
ProError ProSimprepActiveGet(ProMdl model, ProSimprep* simprep)
{
    STANDIN_CALL("ProSimprepActiveGet");
    if (model == nullptr || simprep == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Any negative active id means none has been activated, so the master id 0 is reported.
    int id = model->activeSimprepId < 0 ? kMasterRepId : model->activeSimprepId;
    *simprep = {ITEM_TYPE_SIMPREP, id, model};
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepTypeGet(const ProSimprep* simprep, int* type)
{
    STANDIN_CALL("ProSimprepTypeGet");
    // int{} fixes the template's Value to int, matching the type argument.
    return SimprepValue(simprep, type, int{PRO_SIMPREP_MASTER_REP}, [](const SimprepData& d) { return d.repType; });
}

ProError ProSimprepIsDefault(const ProSimprep* simprep, ProBoolean* isDefault)
{
    STANDIN_CALL("ProSimprepIsDefault");
    // The explicit ProBoolean makes the master value's type match the output, so the template
    // deduces one Value.
    return SimprepValue(simprep, isDefault, ProBoolean{PRO_B_FALSE},
                        [](const SimprepData& d) { return d.isDefault ? PRO_B_TRUE : PRO_B_FALSE; });
}

ProError ProSimprepdataGet(const ProSimprep* simprep, ProSimprepdata** data)
{
    STANDIN_CALL("ProSimprepdataGet");
    // Unlike the getters above, id 0 gets no master case here; it goes straight to FindSimprep.
    const SimprepData* source = simprep == nullptr ? nullptr : standin::FindSimprep(simprep->owner, simprep->id);
    if (source == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A representation found without data gives PRO_TK_E_NOT_FOUND.
    if (!source->hasData) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProSimprepitem> items;
    for (const SimprepItemData& item : source->items) {
        ProSimprepitem record = {};
        record.path.count = static_cast<int>(item.componentIds.size());
        // The component ids are copied into the record's fixed path array, in stored order.
        std::copy(item.componentIds.begin(), item.componentIds.end(), record.path.componentIds);
        record.action = item.action;
        // The substitute belongs to the component's model; a path that leads
        // nowhere leaves it without an owner.
        ProMdl component = standin::PathModel(simprep->owner, item.componentIds.data(), record.path.count);
        record.substitute = {ITEM_TYPE_SIMPREP, item.substituteId, component};
        items.push_back(record);
    }
    // The caller owns the record and its items array; SimprepdataRelease frees the array first and
    // then the record.
    auto* record = new ProSimprepdata{};
    standin::CopyWide(source->name, record->name, PRO_NAME_SIZE);
    record->defaultAction = source->defaultAction;
    record->items = static_cast<ProSimprepitem*>(standin::NewArray(items));
    *data = record;
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepdataNameGet(const ProSimprepdata* data, ProName name)
{
    STANDIN_CALL("ProSimprepdataNameGet");
    if (data == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // All PRO_NAME_SIZE characters are copied, including whatever follows the name's terminator.
    std::copy(data->name, data->name + PRO_NAME_SIZE, name);
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepdataDefltGet(const ProSimprepdata* data, int* action)
{
    STANDIN_CALL("ProSimprepdataDefltGet");
    if (data == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *action = data->defaultAction;
    return PRO_TK_NO_ERROR;
}

void SimprepdataRelease(ProSimprepdata* data)
{
    // A null record is accepted and does nothing.
    if (data == nullptr) {
        return;
    }
    standin::FreeArray(data->items);
    delete data;
}
