/*
 * Writes a solid's quilts as "Quilt" elements, each holding one "SurfaceMesh" per surface.
 * WriteQuilts runs a quilt visit whose action calls WriteQuilt. WriteQuilt runs a nested surface
 * visit with its own QuiltVisit carrying the same solid, and that action calls
 * WriteQuiltSurfaceMesh. A surface's colour is its own appearance, or else the colour map entry.
 * For the top model, the first entry of describedModels, the colour the top model shows wins over
 * both.
 */
#include "writer/quilts.h"

#include <tinyxml.h>

#include <optional>

#include "ProAppearance.h"
#include "ProAsmcomp.h"
#include "ProColor.h"
#include "ProModelitem.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/visit_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/item_identity_attributes.h"
#include "writer/tessellation_control.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// The colour map entry of a surface that has no appearance of its own.
constexpr int kSurfaceColorMapEntry = 24;

// Carries the solid to each action, since the actions receive only a quilt or a surface handle.
struct QuiltVisit : VisitContext {
    ProMdl solid = nullptr;
};

// The surface's own appearance, or else the colour map's surface colour.
std::optional<ProColorRgb> QuiltSurfaceColor(const ProModelitem& surface)
{
    ProSurfaceAppearanceProps appearance = {};
    ProError status = ProSurfaceSideAppearancepropsGet(&surface, 0, &appearance);
    CheckCommError(status, "ProSurfaceSideAppearancepropsGet");
    if (status == PRO_TK_NO_ERROR) {
        return appearance.color;
    }
    ProColorRgb mapped = {};
    // Reached only when the surface's own appearance cannot be read.
    if (ProColormapGet(kSurfaceColorMapEntry, &mapped) == PRO_TK_NO_ERROR) {
        return mapped;
    }
    return std::nullopt;
}

// What a surface of the top model shows there, when the session can tell.
std::optional<ProColorRgb> TopModelSurfaceColor(ProMdl top, const ProModelitem& surface)
{
    ProName name = {};
    if (ProModelitemNameGet(&surface, name) != PRO_TK_NO_ERROR) {
        // Cleared when unreadable, so the item is built with an empty name.
        name[0] = 0;
    }
    ProAsmcomppath path = {};
    ProAsmitem item = {};
    // The path has no component entries, so the item addresses the surface in the top model
    // itself.
    if (ProAsmcomppathInit(top, nullptr, 0, &path) != PRO_TK_NO_ERROR ||
        ProAsmcompAsmitemInit(top, surface.id, surface.type, name, &path, &item) != PRO_TK_NO_ERROR) {
        return std::nullopt;
    }
    ProSurfaceAppearanceProps appearance = {};
    if (ProMdlVisibleSideAppearancepropsGet(&item, 0, &appearance) != PRO_TK_NO_ERROR) {
        return std::nullopt;
    }
    return appearance.color;
}

// Relies on DescribeProduct putting the top model first in describedModels; an empty list means
// that no model is the top model.
bool IsTopModel(ProMdl model) { return !describedModels.empty() && describedModels.front() == model; }

}  // namespace

ProError WriteQuilts(ProMdl solid)
{
    ElementScope quilts("Quilts");
    LogScope scope("Tessellate quilts");
    QuiltVisit visit;
    visit.solid = solid;
    return RunVisit(visit, nullptr,
                    [&](ProAppData data) { return ProSolidQuiltVisit(solid, QuiltVisitAction, nullptr, data); });
}

ProError QuiltVisitAction(ProQuilt quilt, ProError, ProAppData data)
{
    auto& visit = VisitDataOf<QuiltVisit>(data);
    return GuardAction(visit, [&] { return WriteQuilt(visit.solid, quilt); });
}

ProError QuiltSurfaceVisitAction(ProSurface surface, ProError, ProAppData data)
{
    auto& visit = VisitDataOf<QuiltVisit>(data);
    return GuardAction(visit, [&] { return WriteQuiltSurfaceMesh(visit.solid, surface); });
}

ProError WriteQuilt(ProMdl solid, ProQuilt quilt)
{
    ElementScope element("Quilt");
    ProGeomitem item = {};
    bool haveItem = ProQuiltToGeomitem(solid, quilt, &item) == PRO_TK_NO_ERROR;
    if (haveItem) {
        WriteModelitemAttributesWithHidden(item);
    }
    ProBoolean backup = PRO_B_FALSE;
    bool backupKnown = ProQuiltIsBackupgeometry(quilt, &backup) == PRO_TK_NO_ERROR;
    // A backup flag that cannot be read is written as false.
    element->SetAttribute("isBackupGeometry", BoolText(backupKnown && backup != PRO_B_FALSE));
    ProBoolean inactive = PRO_B_FALSE;
    // isInactive is written only when the item is known; otherwise inactive stays false, and the
    // quilt's surfaces are still visited.
    if (haveItem) {
        if (ProGeomitemIsInactive(&item, &inactive) != PRO_TK_NO_ERROR) {
            inactive = PRO_B_FALSE;
        }
        element->SetAttribute("isInactive", BoolText(inactive));
    }
    // An inactive quilt keeps its element but gets no surface meshes.
    if (inactive == PRO_B_FALSE) {
        QuiltVisit visit;
        visit.solid = solid;
        RunVisit(visit, "ProQuiltSurfaceVisit",
                 [&](ProAppData data) { return ProQuiltSurfaceVisit(quilt, QuiltSurfaceVisitAction, nullptr, data); });
    }
    // Always succeeds, so the outer quilt visit goes on to the next quilt.
    return PRO_TK_NO_ERROR;
}

ProError WriteQuiltSurfaceMesh(ProMdl solid, ProSurface surface)
{
    ElementScope mesh("SurfaceMesh");
    int id = -1;
    if (ProSurfaceIdGet(surface, &id) != PRO_TK_NO_ERROR) {
        id = -1;
    }
    mesh->SetAttribute("surfaceId", id);
    ProModelitem item = {};
    if (id != -1 && ProModelitemInit(solid, id, PRO_SURFACE, &item) == PRO_TK_NO_ERROR) {
        std::optional<ProColorRgb> color = QuiltSurfaceColor(item);
        if (IsTopModel(solid)) {
            // What the top model shows wins over the surface's own colour.
            if (auto shown = TopModelSurfaceColor(solid, item)) {
                color = shown;
            }
        }
        if (color) {
            WriteColorAttribute("color", *color);
        }
    }
    TessellationInput input;
    HeldTessellation tessellation;
    // The session is asked for a tessellation only when the input could be built; otherwise
    // WriteTessellation gets the holder unfilled.
    if (input.get() != nullptr) {
        tessellation.Keep(ProSurfaceTessellationGet(surface, input.get(), tessellation.Out()));
    }
    WriteTessellation(tessellation.get());
    // Always succeeds, so the surface visit goes on to every surface of the quilt.
    return PRO_TK_NO_ERROR;
}
