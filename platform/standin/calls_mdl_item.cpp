// A model as a model item, its file type and its common name.
#include "ProMdlData.h"
#include "session.h"
#include "toolkit_strings.h"

namespace {
constexpr int kBadInputs = -2;
}  // namespace

ProError ProMdlToModelitem(ProMdl model, ProModelitem* item)
{
    STANDIN_CALL("ProMdlToModelitem");
    if (model == nullptr || item == nullptr) {
        return kBadInputs;
    }
    *item = {model->self.type, model->self.id, model};
    return PRO_TK_NO_ERROR;
}

// The stand-in's file types are its model types.
ProError ProMdlFiletypeGet(ProMdl model, int* fileType)
{
    STANDIN_CALL("ProMdlFiletypeGet");
    if (model == nullptr || fileType == nullptr) {
        return kBadInputs;
    }
    *fileType = model->type;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlCommonnameGet(ProMdl model, ProWchar** name, ProBoolean* modifiable)
{
    STANDIN_CALL("ProMdlCommonnameGet");
    if (model == nullptr || name == nullptr) {
        return kBadInputs;
    }
    if (!model->hasCommonName) {
        return PRO_TK_E_NOT_FOUND;
    }
    *name = standin::NewToolkitString(model->commonName);
    if (modifiable != nullptr) {
        *modifiable = PRO_B_TRUE;
    }
    return PRO_TK_NO_ERROR;
}
