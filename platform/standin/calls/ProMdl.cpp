// Loading, showing and erasing models.
#include "ProMdl.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {
// Dereferences the model, so callers check for null first.
std::string NameOf(ProMdl model) { return standin::Utf16ToUtf8(model->name); }
}  // namespace

ProError ProMdlFiletypeLoad(const ProWchar* path, int /*fileType*/, int /*flags*/, ProMdl* model)
{
    STANDIN_CALL("ProMdlFiletypeLoad");
    if (path == nullptr || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    auto& session = standin::Session::Get();
    int status = PRO_TK_NO_ERROR;
    // File type and flags are ignored. On failure the session's status is returned, *model is left
    // untouched and nothing is journaled.
    ProMdl loaded = session.LoadModel(standin::Utf16ToUtf8(path), status);
    if (loaded == nullptr) {
        return status;
    }
    *model = loaded;
    session.Journal("ProMdlFiletypeLoad " + NameOf(loaded));
    return PRO_TK_NO_ERROR;
}

ProError ProMdlDisplay(ProMdl model)
{
    STANDIN_CALL("ProMdlDisplay");
    if (model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    model->displayed = true;
    standin::Session::Get().Journal("ProMdlDisplay " + NameOf(model));
    return PRO_TK_NO_ERROR;
}

ProError ProMdlErase(ProMdl model)
{
    STANDIN_CALL("ProMdlErase");
    if (model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Erasing also clears displayed; ProMdlDisplay sets only displayed, so an erased model shown
    // again keeps its erased mark.
    model->erased = true;
    model->displayed = false;
    standin::Session::Get().Journal("ProMdlErase " + NameOf(model));
    return PRO_TK_NO_ERROR;
}
