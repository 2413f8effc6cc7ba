// Tessellations: a whole part as surface records, one surface through a
// tessellation input, and the vertices, normals and facets of a
// tessellation as new toolkit arrays.
#include <fmt/format.h>

#include "ProSurface.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/model/mesh_shapes.h"
#include "platform/standin/model/tessellations.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {
// Copies a model-side vector into a new toolkit array of the matching element type, which the
// caller owns; once its arguments pass the checks, it always reports success.
template <typename Element, typename Source>
ProError HandOut(const std::vector<Source>& source, Element** array)
{
    // A difference in element size would make the copied bytes misread, so the build stops
    // instead.
    static_assert(sizeof(Element) == sizeof(Source), "the array elements keep the toolkit layout");
    *array = static_cast<Element*>(standin::NewArray(source.data(), static_cast<int>(source.size()), sizeof(Element)));
    return PRO_TK_NO_ERROR;
}
// With quilts, the surfaces of the active quilts come first.
std::vector<SurfaceData*> PartSurfaces(ProMdl part, bool includeQuilts)
{
    // The pointers point into the part's quilt and surface vectors and stay valid only while those
    // vectors keep their elements.
    std::vector<SurfaceData*> surfaces;
    if (includeQuilts) {
        for (auto& quilt : part->quilts) {
            // Inactive quilts add nothing; for example, quilt A (active, 2 surfaces) and quilt B
            // (inactive), followed by 3 part surfaces, give 5 entries with A's first.
            if (!quilt.inactive) {
                for (auto& surface : quilt.surfaces) {
                    surfaces.push_back(&surface);
                }
            }
        }
    }
    // The part's own surfaces follow in every case, with or without quilts.
    for (auto& surface : part->surfaces) {
        surfaces.push_back(&surface);
    }
    return surfaces;
}

// Frees the three arrays inside each record but not the records themselves; the holding array is
// freed or dropped by the caller.
void ReleaseRecords(std::vector<ProSurfaceTessellationData>& records)
{
    for (auto& record : records) {
        standin::FreeArray(record.vertices);
        standin::FreeArray(record.normals);
        standin::FreeArray(record.facets);
    }
}

}  // namespace

namespace standin {

// Copies the tessellation data into a new object, which ProTessellationFree deletes.
ProTessellation NewTessellation(const TessellationData& data) { return new ProTessellationObject{data}; }

std::string ControlText(double chordHeight, double angleControl)
{
    // For example, 0.25 and 0.5 give "0.25 0.5", the form both journal lines use.
    return fmt::format("{} {}", chordHeight, angleControl);
}

const ProSurfaceTessellationInputObject* UsableInput(ProSurfaceTessellationInput input)
{
    // Null for a missing input or for controls that IsTessellationControl rejects;
    // ProSurfaceTessellationGet reports both as bad inputs.
    if (input == nullptr || !IsTessellationControl(input->chordHeight, input->angleControl)) {
        return nullptr;
    }
    return input;
}

}  // namespace standin

ProError ProTessellationVerticesGet(ProTessellation tessellation, ProPoint3d** vertices)
{
    STANDIN_CALL("ProTessellationVerticesGet");
    if (tessellation == nullptr || vertices == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The caller owns the new array; the tessellation keeps its own data.
    return HandOut(tessellation->data.vertices, vertices);
}

ProError ProTessellationNormalsGet(ProTessellation tessellation, ProVector** normals)
{
    STANDIN_CALL("ProTessellationNormalsGet");
    if (tessellation == nullptr || normals == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return HandOut(tessellation->data.normals, normals);
}

ProError ProTessellationFacetsGet(ProTessellation tessellation, ProTriangle** facets)
{
    STANDIN_CALL("ProTessellationFacetsGet");
    if (tessellation == nullptr || facets == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return HandOut(tessellation->data.facets, facets);
}

ProError ProTessellationFree(ProTessellation* tessellation)
{
    return standin::ReleaseCall("ProTessellationFree", STANDIN_SITE, tessellation, [](ProTessellation held) {
        // The lambda deletes the held tessellation; ReleaseCall is given the address of the
        // caller's handle.
        delete held;
        return true;
    });
}

ProError ProPartTessellate(ProMdl part, double chordHeight, double angleControl, ProBoolean includeQuilts,
                           ProSurfaceTessellationData** tessellation)
{
    STANDIN_CALL("ProPartTessellate");
    // Only parts are tessellated; an assembly is refused the same way as a bad control value.
    if (part == nullptr || tessellation == nullptr || part->type != PRO_MDL_PART ||
        !standin::IsTessellationControl(chordHeight, angleControl)) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::Session::Get().Journal(fmt::format("ProPartTessellate {} {} {}", standin::Utf16ToUtf8(part->name),
                                                standin::ControlText(chordHeight, angleControl), includeQuilts));
    std::vector<ProSurfaceTessellationData> records;
    // Each surface becomes one record, in the order PartSurfaces gives.
    for (SurfaceData* surface : PartSurfaces(part, includeQuilts != PRO_B_FALSE)) {
        auto mesh = standin::MeshOf(*surface, chordHeight, angleControl);
        if (!mesh) {
            // A mesh that fails frees the arrays of every record built so far, and nothing is
            // handed out.
            ReleaseRecords(records);
            return PRO_TK_GENERAL_ERROR;
        }
        // Each record keeps a handle to the surface, the vertex count with the vertex and normal
        // arrays, then the facet count with the facet array.
        records.push_back({standin::HandleOf<ProSurface>(surface), static_cast<int>(mesh->vertices.size()),
                           static_cast<ProPoint3d*>(standin::NewArray(mesh->vertices)),
                           static_cast<ProVector*>(standin::NewArray(mesh->normals)),
                           static_cast<int>(mesh->facets.size()),
                           static_cast<ProTriangle*>(standin::NewArray(mesh->facets))});
    }
    *tessellation = static_cast<ProSurfaceTessellationData*>(standin::NewArray(records));
    return PRO_TK_NO_ERROR;
}

ProError TessellationArrayRelease(ProSurfaceTessellationData** tessellation)
{
    auto release = [](ProSurfaceTessellationData* held) {
        // A negative count means the pointer is no toolkit array, and the release is refused.
        int count = standin::ArrayCount(held);
        if (count < 0) {
            return false;
        }
        // The records are copied out first, so their inner arrays are freed before the holding
        // array goes.
        std::vector<ProSurfaceTessellationData> records(held, held + count);
        ReleaseRecords(records);
        return standin::FreeArray(held);
    };
    return standin::ReleaseCall("TessellationArrayRelease", STANDIN_SITE, tessellation, release);
}

ProError ProSurfacetessellationinputAlloc(ProSurfaceTessellationInput* input)
{
    STANDIN_CALL("ProSurfacetessellationinputAlloc");
    if (input == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *input = new ProSurfaceTessellationInputObject;
    return PRO_TK_NO_ERROR;
}

ProError ProSurfacetessellationinputChordheightSet(ProSurfaceTessellationInput input, double chordHeight)
{
    STANDIN_CALL("ProSurfacetessellationinputChordheightSet");
    // The angle is fixed at 1.0 so that only the chord height decides the check; the angle setter
    // below does the same the other way round.
    if (input == nullptr || !standin::IsTessellationControl(chordHeight, 1.0)) {
        return PRO_TK_BAD_INPUTS;
    }
    input->chordHeight = chordHeight;
    return PRO_TK_NO_ERROR;
}

ProError ProSurfacetessellationinputAnglecontrolSet(ProSurfaceTessellationInput input, double angleControl)
{
    STANDIN_CALL("ProSurfacetessellationinputAnglecontrolSet");
    if (input == nullptr || !standin::IsTessellationControl(1.0, angleControl)) {
        return PRO_TK_BAD_INPUTS;
    }
    input->angleControl = angleControl;
    return PRO_TK_NO_ERROR;
}

ProError ProSurfacetessellationinputFree(ProSurfaceTessellationInput input)
{
    auto release = [](ProSurfaceTessellationInput held) {
        delete held;
        return true;
    };
    // The address of the parameter copy is passed, so any change ReleaseCall makes to the handle
    // falls on that copy, not on the caller's variable.
    return standin::ReleaseCall("ProSurfacetessellationinputFree", STANDIN_SITE, &input, release);
}

ProError ProSurfaceTessellationGet(ProSurface surface, ProSurfaceTessellationInput input,
                                   ProTessellation* tessellation)
{
    STANDIN_CALL("ProSurfaceTessellationGet");
    // Input and surface are resolved before the checks, so one test covers every missing argument.
    const ProSurfaceTessellationInputObject* control = standin::UsableInput(input);
    const SurfaceData* data = surface == nullptr ? nullptr : standin::DataOf<SurfaceData>(surface);
    if (data == nullptr || control == nullptr || tessellation == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::Session::Get().Journal(fmt::format("ProSurfaceTessellationGet {} {}", data->id,
                                                standin::ControlText(control->chordHeight, control->angleControl)));
    // A mesh that cannot be made gives a general error, not bad inputs.
    auto mesh = standin::MeshOf(*data, control->chordHeight, control->angleControl);
    if (!mesh) {
        return PRO_TK_GENERAL_ERROR;
    }
    *tessellation = standin::NewTessellation(*mesh);
    // The new tessellation belongs to the caller until ProTessellationFree.
    return PRO_TK_NO_ERROR;
}
