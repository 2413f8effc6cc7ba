// Tessellation objects that the session hands out; each holds its own copy
// of the data and lives until ProTessellationFree.
#pragma once

#include <string>

#include "ProTessellation.h"
#include "platform/standin/model/model_data.h"

struct ProTessellationObject {
    TessellationData data;
};

// Holds only values the session accepts; 0 until they are set.
struct ProSurfaceTessellationInputObject {
    double chordHeight = 0.0;
    double angleControl = 0.0;
};

namespace standin {

ProTessellation NewTessellation(const TessellationData& data);

// The journal's text of a tessellation control: "CHORD ANGLE", each number
// in its shortest exact form.
std::string ControlText(double chordHeight, double angleControl);

// The input, when it holds a chord height and an angle control; else null.
const ProSurfaceTessellationInputObject* UsableInput(ProSurfaceTessellationInput input);

}  // namespace standin
