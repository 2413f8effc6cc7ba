// Simplified representations: the visit, activation and retrieving a model
// in a representation.
#include <string>

#include "ProSimprep.h"
#include "component_models.h"
#include "item_lookup.h"
#include "session.h"
#include "unicode.h"
#include "visits.h"

namespace {

// The model a retrieval gives: the one the representation names, the
// default envelope, or the model itself.
ProMdl RetrievedModel(ProMdl model, int simprepType, const ProWchar* simprepName)
{
    if (simprepName == nullptr) {
        if (simprepType != PRO_SIMPREP_DEFENV_REP) {
            return nullptr;
        }
        return standin::ModelBesides(model, model->defaultEnvelopeRepFile);
    }
    for (const auto& simprep : model->simplifiedReps) {
        if (simprep.name == simprepName) {
            return simprep.modelFile.empty() ? model : standin::ModelBesides(model, simprep.modelFile);
        }
    }
    return nullptr;
}

}  // namespace

ProError ProSolidSimprepVisit(ProMdl model, ProSimprepFilter filter, ProSimprepAction action, ProAppData data)
{
    STANDIN_CALL("ProSolidSimprepVisit");
    if (model == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return standin::VisitRecords(standin::ModelItems(model, model->simplifiedReps, ITEM_TYPE_SIMPREP), filter, action,
                                 data);
}

ProError ProSimprepActivate(ProMdl model, const ProSimprep* simprep)
{
    STANDIN_CALL("ProSimprepActivate");
    if (model == nullptr || simprep == nullptr || simprep->type != ITEM_TYPE_SIMPREP) {
        return PRO_TK_BAD_INPUTS;
    }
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
    ProMdl loaded = session.FindModel(name, fileType);
    ProMdl retrieved = loaded == nullptr ? nullptr : RetrievedModel(loaded, simprepType, simprepName);
    std::string line = "ProSimprepMdlnameRetrieve " + standin::Utf16ToUtf8(name) + " " + std::to_string(simprepType);
    if (simprepName != nullptr) {
        line += " " + standin::Utf16ToUtf8(simprepName);
    }
    if (retrieved == nullptr) {
        session.Journal(line + " not found");
        return PRO_TK_E_NOT_FOUND;
    }
    session.Journal(line + " -> " + standin::Utf16ToUtf8(retrieved->name));
    *model = retrieved;
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepTypeGet(const ProSimprep* simprep, int* type)
{
    STANDIN_CALL("ProSimprepTypeGet");
    const SimprepData* data = simprep == nullptr ? nullptr : standin::FindSimprep(simprep->owner, simprep->id);
    if (data == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = data->repType;
    return PRO_TK_NO_ERROR;
}

ProError ProSimprepIsDefault(const ProSimprep* simprep, ProBoolean* isDefault)
{
    STANDIN_CALL("ProSimprepIsDefault");
    const SimprepData* data = simprep == nullptr ? nullptr : standin::FindSimprep(simprep->owner, simprep->id);
    if (data == nullptr || isDefault == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *isDefault = data->isDefault ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}
