/*
 * Runs display visits over a model's components and writes one VisibleEntity for each component
 * entered whose owner passes the top-level filter, carrying its path and model item attributes.
 * The plain form nests VisibleQuilts and VisibleCurves lists, each filled by a second display
 * visit through the component path. The quilt form puts quilt elements straight under the entity
 * and drops an entity left without any. Each action reaches its VisitContext through the visit's
 * data.
 */
#include "writer/visible_entities.h"

#include <tinyxml.h>

#include "ProCurve.h"
#include "ProMdlData.h"
#include "ProQuilt.h"
#include "ProSolid.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "writer/element_scope.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// At "TopLevel" only the top model's own entities are written.
bool IsEntityOwnerWritten(ProMdl model)
{
    // Any level other than "TopLevel", compared exactly, writes the entities of every model.
    return translationOptions.suppGeomLevel != "TopLevel" || model == topModel;
}

// "compPath" and, when the component's model item can be got, its attributes.
void WriteEntityIdentity(const ProAsmcomppath& path, ProMdl model)
{
    currentParent->SetAttribute("compPath", ComponentPathText(path));
    ProModelitem item = {};
    if (ProMdlToModelitem(model, &item) == PRO_TK_NO_ERROR) {
        WriteModelitemAttributes(item);
    }
}

void WriteVisibleEntity(const ProAsmcomppath& path, ProMdl model)
{
    ElementScope element("VisibleEntity");
    WriteEntityIdentity(path, model);
    // Quilts are listed before curves; both list elements are written even when empty.
    WriteVisibleQuilts(path, model);
    WriteVisibleCurves(path, model);
}

ProError VisitVisibleQuilts(const ProAsmcomppath& path, ProMdl model)
{
    VisitContext context;
    return RunVisit(context, nullptr, [&](ProAppData data) {
        return ProAsmcomppathDispQuiltVisit(&path, model, nullptr, VisibleQuiltAction, data);
    });
}

void WriteVisibleEntityWithQuilts(const ProAsmcomppath& path, ProMdl model)
{
    ElementScope element("VisibleEntity");
    WriteEntityIdentity(path, model);
    // There is no VisibleQuilts wrapper and no curve visit here: quilt elements become the
    // entity's direct children.
    VisitVisibleQuilts(path, model);
    // Attributes are not children, so an entity that holds only its identity is discarded.
    if (element->FirstChild() == nullptr) {
        element.Discard();
    }
}

// Runs a display visit of the model's components with `action`.
void VisitDisplayedComponents(ProMdl model, ProDispCompVisitAction action)
{
    VisitContext context;
    RunVisit(context, nullptr, [&](ProAppData data) { return ProSolidDispCompVisit(model, action, nullptr, data); });
}

// The body both display actions share: only entering a component writes.
template <typename Write>
ProError OnEnteredComponent(ProMdl model, ProBoolean down, ProAppData data, Write&& write)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        // Calls with down false write nothing, so each component entered gives at most one
        // element.
        if (down && IsEntityOwnerWritten(model)) {
            write();
        }
        // Success is returned even when nothing was written, so a filtered component does not end
        // the visit.
        return PRO_TK_NO_ERROR;
    });
}

// The body both entity actions share: one element with the entity's id,
// none when the id cannot be read.
template <typename Entity>
ProError WriteEntityId(Entity entity, ProError (*getId)(Entity, int*), const char* elementName,
                       const char* attributeName, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        int id = 0;
        // An id that cannot be read leaves no element and still lets the visit go on.
        if (getId(entity, &id) == PRO_TK_NO_ERROR) {
            ElementScope element(elementName);
            element->SetAttribute(attributeName, id);
        }
        return PRO_TK_NO_ERROR;
    });
}

}  // namespace

ProError VisibleEntityAction(ProAsmcomppath* path, ProMdl model, ProBoolean down, ProAppData data)
{
    return OnEnteredComponent(model, down, data, [&] { WriteVisibleEntity(*path, model); });
}

ProError VisibleEntityWithQuiltsAction(ProAsmcomppath* path, ProMdl model, ProBoolean down, ProAppData data)
{
    return OnEnteredComponent(model, down, data, [&] { WriteVisibleEntityWithQuilts(*path, model); });
}

void WriteVisibleQuilts(const ProAsmcomppath& path, ProMdl model)
{
    ElementScope element("VisibleQuilts");
    VisitVisibleQuilts(path, model);
}

void WriteVisibleCurves(const ProAsmcomppath& path, ProMdl model)
{
    ElementScope element("VisibleCurves");
    VisitContext context;
    // The curve visit goes through the same component path as the quilt visit, and each curve goes
    // to VisibleCurveAction.
    RunVisit(context, nullptr, [&](ProAppData data) {
        return ProAsmcomppathDispCurveVisit(&path, model, nullptr, VisibleCurveAction, data);
    });
}

ProError VisibleQuiltAction(ProQuilt quilt, ProError, ProAppData data)
{
    return WriteEntityId(quilt, ProQuiltIdGet, "VisibleQuilt", "quiltId", data);
}

ProError VisibleCurveAction(ProCurve curve, ProError, ProAppData data)
{
    return WriteEntityId(curve, ProCurveIdGet, "VisibleCurve", "curveId", data);
}

void WriteVisibleEntities(ProMdl model)
{
    ElementScope element("VisibleEntities");
    // Each displayed component the visit enters can add one VisibleEntity under this element.
    VisitDisplayedComponents(model, VisibleEntityAction);
}

void WriteVisibleEntitiesWithQuilts(ProMdl model)
{
    ElementScope element("VisibleEntitiesWithQuilts");
    VisitDisplayedComponents(model, VisibleEntityWithQuiltsAction);
}
