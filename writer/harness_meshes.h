// The harness meshes of a model: the harness tessellated as a whole, or,
// when the session cannot, cable by cable.
#pragma once

#include "ProGeometry.h"
#include "ProHarness.h"
#include "ProTypes.h"

// The colour a harness mesh is written with, and how it was chosen:
// "DEFAULT" or "PRO_COLOR_METHOD_RGB".
struct CableColor {
    ProColorRgb rgb;
    const char* colorMethod;
};

// "Harness" under currentParent by one of the two roads; the status of the
// last road.
ProError WriteHarnessMeshes(ProMdl model);

// "Harness" with one "SurfaceMesh" for the whole harness; 0 when written,
// else the status of the session's harness tessellation.
ProError TessellateHarness(ProMdl model, ProSurfaceTessellationInput input);

// "Harness" with a "Cable" per cable that tessellates; 0, or the status
// with which the cables could not be collected.
ProError TessellateHarnessCables(ProMdl model, ProSurfaceTessellationInput input);

// "SurfaceMesh" with the id, the colour and the tessellation.
void WriteCableSurfaceMesh(ProTessellation tessellation, const CableColor& color, int surfaceId);

// The colour of the first cable of the model's first harness.
CableColor GetHarnessCableColor(ProMdl model);

// The cable's RGB colour, else its appearance, else the default colour.
CableColor GetCableColor(const ProCable& cable);
