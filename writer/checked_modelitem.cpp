/*
 * Gets the model's own model item through ProMdlToModelitem, reports the status, and gives none
 * when the call fails.
 */
#include "writer/checked_modelitem.h"

#include "ProMdlData.h"
#include "core/status_check.h"

std::optional<ProModelitem> CheckedModelitem(ProMdl model)
{
    ProModelitem item = {};
    ProError status = ProMdlToModelitem(model, &item);
    CheckCommError(status, "ProMdlToModelitem");
    if (status != PRO_TK_NO_ERROR) {
        return std::nullopt;
    }
    return item;
}
