// Harnesses and their cables: names, colours and tessellations.
#include <fmt/format.h>

#include "ProHarness.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/model/mesh_shapes.h"
#include "platform/standin/model/tessellations.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

CableData* CableOf(const ProCable* cable)
{
    // A handle of another item type gives null, just as a missing cable does.
    return cable == nullptr || cable->type != ITEM_TYPE_CABLE ? nullptr : standin::FindCable(cable->owner, cable->id);
}

// Appends `part` to `whole`, its facets renumbered after whole's vertices.
void Append(TessellationData& whole, const TessellationData& part)
{
    // offset is whole's vertex count before the insert. Example: if whole has 4 vertices, the
    // part's facet {0, 1, 2} becomes {4, 5, 6}.
    int offset = static_cast<int>(whole.vertices.size());
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.normals.insert(whole.normals.end(), part.normals.begin(), part.normals.end());
    for (const auto& facet : part.facets) {
        whole.facets.push_back({facet[0] + offset, facet[1] + offset, facet[2] + offset});
    }
}

void JournalTessellation(const char* call, const std::string& what, const ProSurfaceTessellationInputObject& control)
{
    // The journal line is the call name, the item name and the text of the tessellation controls.
    standin::Session::Get().Journal(
        fmt::format("{} {} {}", call, what, standin::ControlText(control.chordHeight, control.angleControl)));
}

}  // namespace

ProError ProAssemblyHarnessesCollect(ProMdl assembly, ProHarness** harnesses)
{
    STANDIN_CALL("ProAssemblyHarnessesCollect");
    if (assembly == nullptr || harnesses == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An assembly listing no harness files gives not found.
    if (assembly->harnessFiles.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProHarness> found;
    for (const auto& file : assembly->harnessFiles) {
        // Each harness file is resolved as a model beside the assembly. One missing model fails
        // the whole call, and no array is made.
        ProMdl harness = standin::ModelBesides(assembly, file);
        if (harness == nullptr) {
            return PRO_TK_GENERAL_ERROR;
        }
        found.push_back(harness);
    }
    *harnesses = static_cast<ProHarness*>(standin::NewArray(found));
    return PRO_TK_NO_ERROR;
}

// A model that is no harness has no cables to collect.
ProError ProHarnessCablesCollect(ProHarness harness, ProCable** cables)
{
    STANDIN_CALL("ProHarnessCablesCollect");
    if (harness == nullptr || cables == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // isHarness marks whether the model is a harness at all.
    if (!harness->isHarness) {
        return PRO_TK_E_NOT_FOUND;
    }
    *cables = static_cast<ProCable*>(standin::NewArray(standin::ModelItems(harness, harness->cables, ITEM_TYPE_CABLE)));
    return PRO_TK_NO_ERROR;
}

ProError ProCableNameGet(const ProCable* cable, ProName name)
{
    STANDIN_CALL("ProCableNameGet");
    const CableData* data = CableOf(cable);
    if (data == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A cable without a name gives not found, and the buffer stays untouched.
    if (!data->hasName) {
        return PRO_TK_E_NOT_FOUND;
    }
    standin::CopyWide(data->name, name, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProCableColorGet(const ProCable* cable, ProColor* color)
{
    STANDIN_CALL("ProCableColorGet");
    const CableData* data = CableOf(cable);
    if (data == nullptr || color == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasColor) {
        return PRO_TK_E_NOT_FOUND;
    }
    *color = {};
    color->method = data->colorMethod;
    color->rgb = {data->color[0], data->color[1], data->color[2]};
    return PRO_TK_NO_ERROR;
}

// The harness as one mesh: every cable that tessellates, one after another.
ProError ProHarnessTessellationGet(ProHarness harness, ProSurfaceTessellationInput input,
                                   ProTessellation* tessellation)
{
    STANDIN_CALL("ProHarnessTessellationGet");
    // UsableInput gives null for input it cannot use. That is reported as bad input, together with
    // the null arguments.
    const ProSurfaceTessellationInputObject* control = standin::UsableInput(input);
    if (harness == nullptr || control == nullptr || tessellation == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!harness->isHarness) {
        return PRO_TK_E_NOT_FOUND;
    }
    // The journal entry is written before the failure checks, so failing calls are journaled too.
    JournalTessellation("ProHarnessTessellationGet", standin::Utf16ToUtf8(harness->name), *control);
    // A failure set on the harness is returned as it stands, without looking at any cable.
    if (harness->harnessTessellationFailure != PRO_TK_NO_ERROR) {
        return harness->harnessTessellationFailure;
    }
    TessellationData whole;
    for (const auto& cable : harness->cables) {
        // A cable with its own tessellation failure is left out of the mesh. A cable whose mesh
        // cannot be built ends the call with a general error.
        if (cable.tessellationFailure != PRO_TK_NO_ERROR) {
            continue;
        }
        auto mesh = standin::MeshOf(cable, control->chordHeight, control->angleControl);
        if (!mesh) {
            return PRO_TK_GENERAL_ERROR;
        }
        Append(whole, *mesh);
    }
    *tessellation = standin::NewTessellation(whole);
    return PRO_TK_NO_ERROR;
}

ProError ProCableTessellationGet(const ProCable* cable, ProSurfaceTessellationInput input,
                                 ProTessellation* tessellation)
{
    STANDIN_CALL("ProCableTessellationGet");
    const CableData* data = CableOf(cable);
    const ProSurfaceTessellationInputObject* control = standin::UsableInput(input);
    if (data == nullptr || control == nullptr || tessellation == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The journal entry is written before the cable's failure is checked, so failing calls are
    // journaled too.
    JournalTessellation("ProCableTessellationGet", standin::Utf16ToUtf8(data->name), *control);
    if (data->tessellationFailure != PRO_TK_NO_ERROR) {
        return data->tessellationFailure;
    }
    // The mesh is built with the caller's chord height and angle control. If none can be built,
    // the call gives a general error.
    auto mesh = standin::MeshOf(*data, control->chordHeight, control->angleControl);
    if (!mesh) {
        return PRO_TK_GENERAL_ERROR;
    }
    *tessellation = standin::NewTessellation(*mesh);
    return PRO_TK_NO_ERROR;
}
