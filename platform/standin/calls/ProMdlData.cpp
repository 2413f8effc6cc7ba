// What the session tells about a loaded model: its name, id and type, the
// model as a model item, its file type and its common name.
#include "ProMdlData.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

ProError ProMdlMdlnameGet(ProMdl model, ProMdlName name)
{
    STANDIN_CALL("ProMdlMdlnameGet");
    if (model == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A name that fills the whole buffer comes without its end: the caller
    // must not read past the buffer's size.
    if (model->name.size() >= PRO_MDLNAME_SIZE) {
        model->name.copy(name, PRO_MDLNAME_SIZE);
        return PRO_TK_NO_ERROR;
    }
    standin::CopyWide(model->name, name, PRO_MDLNAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProMdlIdGet(ProMdl model, int* id)
{
    STANDIN_CALL("ProMdlIdGet");
    if (model == nullptr || id == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *id = model->id;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlTypeGet(ProMdl model, ProMdlType* type)
{
    STANDIN_CALL("ProMdlTypeGet");
    if (model == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = model->type;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlToModelitem(ProMdl model, ProModelitem* item)
{
    STANDIN_CALL("ProMdlToModelitem");
    if (model == nullptr || item == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *item = {model->self.type, model->self.id, model};
    return PRO_TK_NO_ERROR;
}

// The stand-in's file types are its model types.
ProError ProMdlFiletypeGet(ProMdl model, int* fileType)
{
    STANDIN_CALL("ProMdlFiletypeGet");
    if (model == nullptr || fileType == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *fileType = model->type;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlCommonnameGet(ProMdl model, ProWchar** name, ProBoolean* modifiable)
{
    STANDIN_CALL("ProMdlCommonnameGet");
    if (model == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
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
