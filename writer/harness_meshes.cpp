/*
 * Writes a model's harness geometry as tessellated surface meshes under a "Harness" element.
 * WriteHarnessMeshes first asks the session for one tessellation of the whole harness, and only
 * when that fails does it tessellate cable by cable, writing one "Cable" element each. Both roads
 * end in WriteCableSurfaceMesh, which writes the surface id, the colour and its method, then hands
 * the tessellation to WriteTessellation. Colours come from GetCableColor, which falls back from
 * the cable's RGB colour to its surface appearance and then to a fixed default.
 */
#include "writer/harness_meshes.h"

#include <tinyxml.h>

#include "ProAppearance.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/tessellation_control.h"
#include "writer/tessellation_writer.h"

namespace {

// Used whenever no colour can be read; its "DEFAULT" method also labels colours taken from an
// appearance.
constexpr CableColor kDefaultCableColor = {{0.0, 0.5, 0.0}, "DEFAULT"};
constexpr const char* kRgbColorMethod = "PRO_COLOR_METHOD_RGB";
// The "surfaceId" of the mesh of a whole harness.
constexpr int kWholeHarnessSurfaceId = 9999;

}  // namespace

ProError WriteHarnessMeshes(ProMdl model)
{
    TessellationInput input;
    LogDetail("Tessellating Wire Harness");
    // A failed allocation of the tessellation input ends the call with the allocation's status
    // before any element is written.
    if (input.get() == nullptr) {
        return input.AllocStatus();
    }
    ProError result = TessellateHarness(model, input.get());
    CheckCommError(result, "TessellateHarness");
    // The cable road is only a fallback: when the whole harness tessellates, no per-cable meshes
    // are written, and the result is the status of the last road tried.
    if (result != PRO_TK_NO_ERROR) {
        LogDetail("Tessellating Cables");
        result = TessellateHarnessCables(model, input.get());
        CheckCommError(result, "TessellateHarnessCables");
    }
    return result;
}

ProError TessellateHarness(ProMdl model, ProSurfaceTessellationInput input)
{
    HeldTessellation tessellation;
    ProError status = tessellation.Keep(ProHarnessTessellationGet(model, input, tessellation.Out()));
    CheckCommError(status, "ProHarnessTessellationGet");
    if (status != PRO_TK_NO_ERROR) {
        LogWarning("ProHarnessTessellationGet returned != PRO_TK_NO_ERROR. Status: {}", status);
        return status;
    }
    // Opened only after tessellation succeeded, so a failed attempt leaves no empty "Harness"
    // ahead of the one the cable fallback writes.
    ElementScope harness("Harness");
    // The whole harness takes the colour of the first cable of the model's first harness.
    WriteCableSurfaceMesh(tessellation.get(), GetHarnessCableColor(model), kWholeHarnessSurfaceId);
    return PRO_TK_NO_ERROR;
}

ProError TessellateHarnessCables(ProMdl model, ProSurfaceTessellationInput input)
{
    ToolkitArray<ProCable> cables;
    ProError status = cables.Fill(ProHarnessCablesCollect(model, cables.Out()));
    CheckCommError(status, "ProHarnessCablesCollect");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    int count = cables.Size();
    ElementScope harness("Harness");
    for (int i = 0; i < count; ++i) {
        ProName name = {};
        status = ProCableNameGet(&cables[i], name);
        CheckCommError(status, "ProCableNameGet");
        // A cable whose name cannot be read still gets its mesh, with an empty "name" attribute.
        std::string nameText = status == PRO_TK_NO_ERROR ? WideNameToUtf8(name) : std::string();
        HeldTessellation tessellation;
        status = tessellation.Keep(ProCableTessellationGet(&cables[i], input, tessellation.Out()));
        CheckCommError(status, "ProCableTessellationGet");
        // A cable that does not tessellate gets no "Cable" element, but its index is still used
        // up, so surface ids can skip: cables 0 and 2 when cable 1 fails.
        if (status != PRO_TK_NO_ERROR) {
            continue;
        }
        ElementScope cable("Cable");
        cable->SetAttribute("name", nameText);
        WriteCableSurfaceMesh(tessellation.get(), GetCableColor(cables[i]), i);
    }
    // Failures of single cables never reach the caller; only a failed collection does.
    return PRO_TK_NO_ERROR;
}

void WriteCableSurfaceMesh(ProTessellation tessellation, const CableColor& color, int surfaceId)
{
    ElementScope mesh("SurfaceMesh");
    mesh->SetAttribute("surfaceId", surfaceId);
    WriteColorAttribute("color", color.rgb);
    mesh->SetAttribute("cableColorMethod", color.colorMethod);
    WriteTessellation(tessellation);
}

CableColor GetHarnessCableColor(ProMdl model)
{
    ToolkitArray<ProHarness> harnesses;
    ProError status = harnesses.Fill(ProAssemblyHarnessesCollect(model, harnesses.Out()));
    CheckCommError(status, "ProAssemblyHarnessesCollect");
    if (status != PRO_TK_NO_ERROR) {
        return kDefaultCableColor;
    }
    int count = 0;
    status = harnesses.SizeGet(&count);
    CheckCommError(status, "ProArraySizeGet");
    // A failed size query, or a model without harnesses, gives the default colour.
    if (status != PRO_TK_NO_ERROR || count < 1) {
        return kDefaultCableColor;
    }
    ToolkitArray<ProCable> cables;
    status = cables.Fill(ProHarnessCablesCollect(harnesses[0], cables.Out()));
    CheckCommError(status, "ProHarnessCablesCollect");
    // Only the first cable of the first harness decides; with no cable the default colour is
    // returned.
    return cables.Size() >= 1 ? GetCableColor(cables[0]) : kDefaultCableColor;
}

CableColor GetCableColor(const ProCable& cable)
{
    ProColor color = {};
    ProError status = ProCableColorGet(&cable, &color);
    CheckCommError(status, "ProCableColorGet");
    // An RGB colour is taken as it is and labelled with the RGB method; any other method falls
    // through to the appearance.
    if (status == PRO_TK_NO_ERROR && color.method == PRO_COLOR_METHOD_RGB) {
        return {color.rgb, kRgbColorMethod};
    }
    ProSurfaceAppearanceProps appearance = {};
    // Reads the appearance of side 0 of the cable.
    status = ProSurfaceSideAppearancepropsGet(&cable, 0, &appearance);
    CheckCommError(status, "ProSurfaceSideAppearancepropsGet");
    if (status != PRO_TK_NO_ERROR) {
        return kDefaultCableColor;
    }
    // An appearance colour keeps the "DEFAULT" label, so only a cable's own RGB colour is reported
    // as "PRO_COLOR_METHOD_RGB".
    return {appearance.color, kDefaultCableColor.colorMethod};
}
