/*
 * Tessellates parts through the session and writes their surface meshes under "SimpReps".
 * WriteSimpReps chooses between the representations the top model's combined states refer to and
 * the active representation alone. Each path ends in WritePartMesh, which asks for a tessellation
 * without quilts, asks again with quilts when the first record has no facets, and writes one
 * "SurfaceMesh" per record. PartTessellation owns the record array and releases it on a new
 * tessellation or at its end. The boolean results tell the caller whether the quilts are already
 * in the mesh.
 */
#include "writer/part_meshes.h"

#include <tinyxml.h>

#include <optional>
#include <set>

#include "ProAppearance.h"
#include "ProArray.h"
#include "ProCombstate.h"
#include "ProGeomitem.h"
#include "ProModelitem.h"
#include "ProSimprep.h"
#include "ProSurface.h"
#include "core/status_check.h"
#include "core/toolkit_array.h"
#include "core/translation_options.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/item_identity_attributes.h"
#include "writer/simprep_retrieval.h"
#include "writer/tessellation_control.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// Names for the includeQuilts argument of ProPartTessellate.
constexpr ProBoolean kWithoutQuilts = PRO_B_FALSE;
constexpr ProBoolean kWithQuilts = PRO_B_TRUE;
// No representation type: SimprepTypeName gives its fallback for it.
constexpr int kNoSimprepType = -1;

// The part tessellation records, released when the holder ends.
class PartTessellation {
public:
    PartTessellation() = default;
    ~PartTessellation() { Release(); }
    PartTessellation(const PartTessellation&) = delete;
    PartTessellation& operator=(const PartTessellation&) = delete;

    // ProPartTessellate, its status checked; a failed call leaves no records.
    void Tessellate(ProMdl part, double chordHeight, double angleControl, ProBoolean includeQuilts)
    {
        // The earlier records are freed first, because the second call in WritePartMesh would
        // otherwise overwrite the only pointer to them.
        Release();
        ProError status = ProPartTessellate(part, chordHeight, angleControl, includeQuilts, &records_);
        CheckCommError(status, "ProPartTessellate");
        if (status != PRO_TK_NO_ERROR) {
            // Null after a failure, so Size reports 0 and Release frees nothing that the failed
            // call may have left.
            records_ = nullptr;
        }
    }

    int Size() const
    {
        int size = 0;
        // A null array, an unreadable size or a negative size all count as empty, so loops that
        // index the records never run.
        if (records_ == nullptr || ProArraySizeGet(records_, &size) != PRO_TK_NO_ERROR || size < 0) {
            return 0;
        }
        return size;
    }

    // Only the first record is checked. A part whose first surface has 0 facets is tessellated
    // again with quilts, even if later surfaces have facets.
    bool FirstRecordHasFacets() const { return Size() > 0 && records_[0].n_facets > 0; }

    // Has no bounds check; callers index below Size().
    const ProSurfaceTessellationData& operator[](int index) const { return records_[index]; }

private:
    void Release()
    {
        if (records_ != nullptr) {
            TessellationArrayRelease(&records_);
            records_ = nullptr;
        }
    }

    ProSurfaceTessellationData* records_ = nullptr;
};

// A surface that shows its body's appearance says so with its own status;
// the body's colour is then the one its part shows.
std::optional<ProColorRgb> PartSurfaceColor(const ProModelitem& surface)
{
    ProSurfaceAppearanceProps appearance = {};
    // Reads side 0 only.
    ProError status = ProSurfaceSideAppearancepropsGet(&surface, 0, &appearance);
    CheckCommError(status, "ProSurfaceSideAppearancepropsGet");
    // This status means the surface shows its body's appearance. The body's visible appearance is
    // then read through an assembly item whose owner and path owner are both the part.
    if (status == PRO_TK_APPEARANCE_OF_BODY) {
        ProModelitem body = {};
        status = ProGeomitemBodyGet(&surface, &body);
        CheckCommError(status, "ProGeomitemBodyGet");
        if (status != PRO_TK_NO_ERROR) {
            return std::nullopt;
        }
        ProAsmitem bodyItem = {};
        bodyItem.type = body.type;
        bodyItem.id = body.id;
        bodyItem.owner = body.owner;
        bodyItem.path.owner = body.owner;
        // Cleared, so nothing from the surface's read is mixed into the body's.
        appearance = {};
        status = ProMdlVisibleSideAppearancepropsGet(&bodyItem, 0, &appearance);
    }
    // Covers a failure of either the surface read or the body read; a body that cannot be got has
    // already returned.
    if (status != PRO_TK_NO_ERROR) {
        return std::nullopt;
    }
    return appearance.color;
}

void WriteSurfaceRecord(ProMdl part, const ProSurfaceTessellationData& record)
{
    ElementScope mesh("SurfaceMesh");
    // Points are skipped when the vertex array is null, but numVertices still gives the record's
    // own count.
    int vertexCount = record.vertices == nullptr ? 0 : record.n_vertices;
    mesh->SetAttribute("numVertices", record.n_vertices);
    WritePointListElement("Points", vertexCount, record.vertices, metresPerModelUnit);
    // Points are scaled to metres by metresPerModelUnit, while normals are written with a factor
    // of 1.0. Normals are left out entirely when the record has none.
    WritePointListElement("Normals", record.normals == nullptr ? 0 : vertexCount, record.normals, 1.0);
    int id = -1;
    if (ProSurfaceIdGet(record.surface, &id) != PRO_TK_NO_ERROR) {
        id = -1;
    }
    mesh->SetAttribute("surfaceId", id);
    ProModelitem surface = {};
    // Preset to not-found, so a surface without a readable id skips the colour lookup.
    ProError status = PRO_TK_E_NOT_FOUND;
    if (id != -1) {
        status = ProModelitemInit(part, id, PRO_SURFACE, &surface);
        CheckCommError(status, "ProModelitemInit");
    }
    if (status == PRO_TK_NO_ERROR) {
        if (auto color = PartSurfaceColor(surface)) {
            WriteColorAttribute("color", *color);
        }
    }
    mesh->SetAttribute("numTriangles", record.n_facets);
    WriteTriangleAttributes(record.n_facets, record.facets);
}

}  // namespace

void WriteCombinedStateSimpReps(ProMdl part)
{
    ToolkitArray<ProCombstate> states;
    ProError status = states.Fill(ProMdlCombstatesGet(part, states.Out()));
    CheckCommError(status, "ProMdlCombstatesGet");
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    // Holds the ids of the representations already written, so states that refer to the same
    // representation give only one "SimpRep".
    std::set<int> described;
    int count = states.Size();
    for (int i = 0; i < count; ++i) {
        ProName name = {};
        int clipOption = 0;
        ProBoolean explode = PRO_B_FALSE;
        ToolkitArray<ProModelitem> references;
        status = references.Fill(ProCombstateDataGet(&states[i], name, references.Out(), &clipOption, &explode));
        CheckCommError(status, "ProCombstateDataGet");
        if (status != PRO_TK_NO_ERROR) {
            continue;  // its references are not known
        }
        // The last representation the state refers to that is not described yet.
        for (int r = references.Size() - 1; r >= 0; --r) {
            if (references[r].type == PRO_SIMP_REP && described.insert(references[r].id).second) {
                WriteSimpRep(references[r]);
                break;
            }
        }
    }
}

bool WriteSimpReps(ProMdl part, bool isTopModel)
{
    ElementScope simpReps("SimpReps");
    // In combined-state mode the result is always false, because no WritePartMesh result is passed
    // back.
    if (isTopModel && translationOptions.meshCombinedStateSimpReps) {
        WriteCombinedStateSimpReps(part);
        return false;
    }
    return WriteActiveSimpRep(part);
}

bool WriteActiveSimpRep(ProMdl part)
{
    ElementScope simpRep("SimpRep");
    ProSimprep active = {};
    int type = kNoSimprepType;
    // Either failure leaves type at kNoSimprepType, so SimprepTypeName gives its fallback.
    if (ProSimprepActiveGet(part, &active) != PRO_TK_NO_ERROR || ProSimprepTypeGet(&active, &type) != PRO_TK_NO_ERROR) {
        type = kNoSimprepType;
    }
    simpRep->SetAttribute("simpRepType", SimprepTypeName(type));
    return WritePartMesh(part);
}

void WriteSimpRep(const ProModelitem& simprep)
{
    int type = kNoSimprepType;
    if (ProSimprepTypeGet(&simprep, &type) != PRO_TK_NO_ERROR) {
        return;
    }
    ElementScope element("SimpRep");
    WriteModelitemAttributes(simprep);
    element->SetAttribute("simpRepType", SimprepTypeName(type));
    ProBoolean isDefault = PRO_B_FALSE;
    bool known = ProSimprepIsDefault(&simprep, &isDefault) == PRO_TK_NO_ERROR;
    // A default flag that cannot be read is written as false.
    element->SetAttribute("isDefaultRep", BoolText(known && isDefault != PRO_B_FALSE));
    // When no model comes back for the representation, the "SimpRep" carries no mesh.
    ProMdl repModel = RetrieveInSimprep(simprep, type);
    if (repModel != nullptr) {
        WritePartMesh(repModel);
    }
}

bool WritePartMesh(ProMdl part)
{
    if (!translationOptions.tessellate) {
        return true;
    }
    ElementScope partMesh("PartMesh");
    double chordHeight = ChordHeightInModelUnits();
    double angleControl = AngleControl();
    // The controls are written before tessellating, so they appear even when tessellation yields
    // no records.
    partMesh->SetAttribute("chordHeightInModelUnits", FormatGeneral(chordHeight));
    partMesh->SetAttribute("angleControl", FormatGeneral(angleControl));
    PartTessellation tessellation;
    tessellation.Tessellate(part, chordHeight, angleControl, kWithoutQuilts);
    bool tookInQuilts = false;
    // tookInQuilts becomes true only when the retry with quilts gives facets on the first record.
    if (!tessellation.FirstRecordHasFacets()) {
        tessellation.Tessellate(part, chordHeight, angleControl, kWithQuilts);
        tookInQuilts = tessellation.FirstRecordHasFacets();
    }
    int count = tessellation.Size();
    partMesh->SetAttribute("numSurfaces", count);
    for (int i = 0; i < count; ++i) {
        WriteSurfaceRecord(part, tessellation[i]);
    }
    return tookInQuilts;
}
