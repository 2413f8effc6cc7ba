/*
 * Reads side 0 of the model's surface appearance through its model item and writes its colour as
 * "ComponentColor"; a failure at either step writes nothing.
 */
#include "writer/component_color.h"

#include "ProAppearance.h"
#include "core/status_check.h"
#include "writer/attribute_format.h"
#include "writer/checked_modelitem.h"

void WriteComponentColor(ProMdl model)
{
    auto item = CheckedModelitem(model);
    if (!item) {
        return;
    }
    ProSurfaceAppearanceProps appearance = {};
    ProError status = ProSurfaceSideAppearancepropsGet(&*item, 0, &appearance);
    CheckCommError(status, "ProSurfaceSideAppearancepropsGet");
    if (status == PRO_TK_NO_ERROR) {
        WriteColorElement("ComponentColor", appearance.color);
    }
}
