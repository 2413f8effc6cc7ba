// Component paths and the models they lead to.
#include "ProAsmcomppath.h"
#include "component_models.h"
#include "session.h"

ProError ProAsmcomppathInit(ProMdl root, const int* componentIds, int count, ProAsmcomppath* path)
{
    STANDIN_CALL("ProAsmcomppathInit");
    if (root == nullptr || path == nullptr || count < 0 || count > PRO_MAX_ASSEM_LEVEL ||
        (count > 0 && componentIds == nullptr)) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::SetComponentPath(*path, root, componentIds, count);
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcomppathMdlGet(const ProAsmcomppath* path, ProMdl* model)
{
    STANDIN_CALL("ProAsmcomppathMdlGet");
    if (path == nullptr || model == nullptr || path->owner == nullptr || path->count < 0 ||
        path->count > PRO_MAX_ASSEM_LEVEL) {
        return PRO_TK_BAD_INPUTS;
    }
    ProMdl found = standin::PathModel(path->owner, path->componentIds, path->count);
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *model = found;
    return PRO_TK_NO_ERROR;
}
