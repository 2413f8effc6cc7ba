// What the session tells about a loaded model.
#include "ProMdlData.h"
#include "session.h"
#include "unicode.h"

// Copies the model's name into the caller's buffer, passing PRO_MDLNAME_SIZE as its size. A null
// model or buffer gives PRO_TK_BAD_INPUTS before anything is written.
ProError ProMdlMdlnameGet(ProMdl model, ProMdlName name)
{
    STANDIN_CALL("ProMdlMdlnameGet");
    if (model == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyWide(model->name, name, PRO_MDLNAME_SIZE);
    return PRO_TK_NO_ERROR;
}

// Reads the id straight from the model's record, so nothing is looked up.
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
