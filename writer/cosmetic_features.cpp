/*
 * Writes a cosmetic feature as a "Cosmetic" element: first its geometry items, then its sketch
 * sections, but only when none of its edges was written. Every writer here adds elements through
 * ElementScope, so each element lands under the scope open in its caller: an "Edge" under its
 * "Geomitem", each "Curve" or "Text" under its "Section". Each edge is judged against the surfaces
 * met earlier in the item list, so the session's visit order decides which edges appear.
 * SectionCopy holds each section copy for the length of one section and frees it when that section
 * ends.
 */
#include "writer/cosmetic_features.h"

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProEdge.h"
#include "ProSection.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/feature_geomitems.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// A section copy, released when the holder ends, also when a CommError
// leaves the writer.
class SectionCopy {
public:
    SectionCopy() = default;
    ~SectionCopy()
    {
        if (section_ != nullptr) {
            ProSectionFree(&section_);
        }
    }
    // Copying is deleted so that one handle is freed once.
    SectionCopy(const SectionCopy&) = delete;
    SectionCopy& operator=(const SectionCopy&) = delete;

    ProSection* Out() { return &section_; }
    // Drops what a failed copy may have left, so that nothing is released.
    ProError Fill(ProError status)
    {
        if (status != PRO_TK_NO_ERROR) {
            section_ = nullptr;
        }
        return status;
    }
    // Gives the handle without passing on ownership; it stays valid only while the holder lives.
    ProSection Get() const { return section_; }

private:
    // Null until a copy succeeds; the destructor frees only a non-null handle, so a holder whose
    // copy failed or never ran frees nothing.
    ProSection section_ = nullptr;
};

// An edge gets an "Edge" unless both its faces are among the surfaces listed
// before it. An edge whose type, faces or face ids cannot be read is passed
// over.
bool WriteBorderingEdge(const ProModelitem& item, const std::vector<ProModelitem>& surfacesSeen)
{
    ProEdge edge = nullptr;
    int edgeType = 0;
    ProEdge previous = nullptr;
    ProEdge next = nullptr;
    ProSurface face1 = nullptr;
    ProSurface face2 = nullptr;
    int faceId1 = -1;
    int faceId2 = -1;
    // Every read must succeed before anything is written; a failure at any step returns false with
    // no element, and the caller then counts no edge.
    if (ProGeomitemToEdge(&item, &edge) != PRO_TK_NO_ERROR || ProEdgeTypeGet(edge, &edgeType) != PRO_TK_NO_ERROR ||
        ProEdgeNeighborsGet(edge, &previous, &next, &face1, &face2) != PRO_TK_NO_ERROR ||
        ProSurfaceIdGet(face1, &faceId1) != PRO_TK_NO_ERROR || ProSurfaceIdGet(face2, &faceId2) != PRO_TK_NO_ERROR) {
        return false;
    }
    // With faces 12 and 15 and only surface 12 seen so far, the edge is written; with both seen,
    // it is not.
    if (ContainsItemId(surfacesSeen, faceId1) && ContainsItemId(surfacesSeen, faceId2)) {
        return false;
    }
    ElementScope element("Edge");
    element->SetAttribute("edgeType", edgeType);
    element->SetAttribute("facId1", faceId1);
    element->SetAttribute("facId2", faceId2);
    ToolkitArray<ProPoint3d> points;
    int count = 0;
    // A failed tessellation still gives an "Edge", with numPoints 0 and an empty point list.
    if (points.Fill(ProEdgeTessellationGet(edge, points.Out(), nullptr, nullptr, &count)) != PRO_TK_NO_ERROR) {
        count = 0;
    }
    // The count is clamped to the array's length, so the point list never reads past what the
    // session returned.
    count = std::min(count, points.Size());
    element->SetAttribute("numPoints", count);
    // The points are passed together with metresPerModelUnit.
    WritePointListElement("Points", count, points.Data(), metresPerModelUnit);
    return true;
}

// The text of a record's fixed buffer, never read past its end.
std::string TextOf(const Pro2dTextdef& text)
{
    // Without a terminator in the buffer, end is the buffer's end, so all PRO_SECTION_TEXT_SIZE
    // characters are taken.
    const ProWchar* end = std::find(text.string, text.string + PRO_SECTION_TEXT_SIZE, ProWchar{0});
    std::u16string bounded(text.string, end);
    return WideToUtf8(bounded.c_str());
}

void WriteText(const Pro2dTextdef& text)
{
    ElementScope element("Text");
    WritePointAttribute("corner1", PointFrom2d(text.first_corner));
    WritePointAttribute("corner2", PointFrom2d(text.second_corner));
    element->SetAttribute("string", TextOf(text));
    cosmeticTextWritten = true;
}

// A line is sampled at its two ends, every other curve at 64 parameters;
// a curve with a point that cannot be evaluated is left out.
void WriteSketchCurve(ProSection section, int id, int entityType)
{
    // A line takes one step, so it is evaluated at parameters 0 and 1; any other curve takes 63
    // steps at k/63, so k = 21 gives 1/3.
    const int steps = entityType == PRO_2D_LINE ? 1 : 63;
    std::vector<ProPoint3d> points(static_cast<size_t>(steps) + 1);
    for (int k = 0; k <= steps; ++k) {
        ProPoint3d& point = points[static_cast<size_t>(k)];
        std::fill(point, point + 3, 0.0);
        ProVector derivative1 = {0.0, 0.0, 0.0};
        ProVector derivative2 = {0.0, 0.0, 0.0};
        ProError status =
            ProSectionEntityEval(section, id, static_cast<double>(k) / steps, point, derivative1, derivative2);
        CheckCommError(status, "ProSectionEntityEval");
        // One failed evaluation drops the whole curve: the return comes before the "Curve" scope
        // opens, so no partial element is written.
        if (status != PRO_TK_NO_ERROR) {
            return;
        }
    }
    ElementScope element("Curve");
    element->SetAttribute("entityType", SketchEntityTypeName(entityType));
    WritePointListElement("Points", steps + 1, points.data(), metresPerModelUnit);
}

void WriteEntity(ProSection section, int id)
{
    Pro2dEntdef* entity = nullptr;
    ProError status = ProSectionEntityGet(section, id, &entity);
    CheckCommError(status, "ProSectionEntityGet");
    if (status != PRO_TK_NO_ERROR || entity == nullptr) {
        return;
    }
    ProBoolean projected = PRO_B_FALSE;
    status = ProSectionEntityIsProjection(section, id, &projected);
    CheckCommError(status, "ProSectionEntityIsProjection");
    // Projected entities are skipped, and so is an entity whose projection flag cannot be read.
    if (status != PRO_TK_NO_ERROR || projected != PRO_B_FALSE) {
        return;
    }
    ProBoolean construction = PRO_B_FALSE;
    status = ProSectionEntityIsConstruction(section, id, &construction);
    CheckCommError(status, "ProSectionEntityIsConstruction");
    // A construction entity is skipped only when its flag was read; an unread flag lets the entity
    // through.
    if (status == PRO_TK_NO_ERROR && construction != PRO_B_FALSE) {
        return;
    }
    switch (entity->type) {
    case PRO_2D_TEXT: WriteText(*reinterpret_cast<const Pro2dTextdef*>(entity)); break;
    case PRO_2D_POINT:
    // Points and coordinate systems produce no element.
    case PRO_2D_COORD_SYS: break;
    default: WriteSketchCurve(section, id, entity->type); break;
    }
}

ProError WriteSection(const ProFeature& feature, int index)
{
    // The "Section" scope opens before the copy, so a section that fails to copy or locate still
    // leaves an empty "Section" element.
    ElementScope element("Section");
    SectionCopy section;
    ProError status = section.Fill(ProFeatureSectionCopy(&feature, index, section.Out()));
    CheckCommError(status, "ProFeatureSectionCopy");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    ProMatrix location = {};
    status = ProSectionLocationGet(section.Get(), location);
    CheckCommError(status, "ProSectionLocationGet");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    WriteMatrixAttribute("matrix", location);
    ToolkitArray<int> ids;
    int count = 0;
    // A failed id read returns after "matrix" is written but before numEntityIds.
    status = ids.Fill(ProSectionEntityIdsGet(section.Get(), ids.Out(), &count));
    CheckCommError(status, "ProSectionEntityIdsGet");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    count = std::min(count, ids.Size());
    element->SetAttribute("numEntityIds", count);
    // numEntityIds counts every id, but skipped entities, points and failed curves add no child,
    // so there can be fewer children than ids.
    for (int i = 0; i < count; ++i) {
        WriteEntity(section.Get(), ids[i]);
    }
    return status;
}

}  // namespace

bool WriteGeomitems(const ProFeature& feature)
{
    ElementScope element("Geomitems");
    CollectFeatureGeomitems(feature);
    // Works on a copy, so the loop does not depend on the shared list staying unchanged.
    std::vector<ProModelitem> items = collectedGeomitems;
    element->SetAttribute("numGeomitems", static_cast<int>(items.size()));
    std::vector<ProModelitem> surfacesSeen;
    bool edgeWritten = false;
    for (const ProModelitem& item : items) {
        ElementScope geomitem("Geomitem");
        WriteModelitemAttributesWithHidden(item);
        ProBoolean inactive = PRO_B_FALSE;
        // An inactive flag that cannot be read is written as false.
        if (ProGeomitemIsInactive(&item, &inactive) != PRO_TK_NO_ERROR) {
            inactive = PRO_B_FALSE;
        }
        geomitem->SetAttribute("isInactive", BoolText(inactive));
        // A surface joins the list only after its own item, so each edge is compared only with
        // surfaces listed before it.
        if (item.type == PRO_SURFACE) {
            surfacesSeen.push_back(item);
        } else if (item.type == PRO_EDGE && WriteBorderingEdge(item, surfacesSeen)) {
            edgeWritten = true;
        }
    }
    return edgeWritten;
}

ProError WriteCosmeticFeature(const ProFeature& feature)
{
    ElementScope element("Cosmetic");
    WriteModelitemAttributesWithHidden(feature);
    // A written edge ends the feature here: neither numSections nor any section is written.
    if (WriteGeomitems(feature)) {
        return PRO_TK_NO_ERROR;
    }
    int count = 0;
    ProError status = ProFeatureNumSectionsGet(&feature, &count);
    CheckCommError(status, "ProFeatureNumSectionsGet");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    element->SetAttribute("numSections", count);
    for (int index = 0; index < count; ++index) {
        status = WriteSection(feature, index);
    }
    // Each section is tried even after one fails, but only the last section's status is returned.
    // With three sections where the second fails and the third succeeds, the result is
    // PRO_TK_NO_ERROR. With no sections, it is PRO_TK_NO_ERROR too.
    return count > 0 ? status : PRO_TK_NO_ERROR;
}
