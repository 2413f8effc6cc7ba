// The meshes the session hands out: a listed mesh as it stands, or an
// analytic shape tessellated from the chord height (model units) and the
// angle control it is handed.
#pragma once

#include <optional>

#include "platform/standin/model/model_data.h"

namespace standin {

// The session tessellates only with a chord height and an angle control
// that are finite and above 0.
bool IsTessellationControl(double chordHeight, double angleControl);

// The mesh of `source`; none when the shape would need more facets than the
// session makes for one surface.
std::optional<TessellationData> MeshOf(const MeshData& source, double chordHeight, double angleControl);

// Segments along an arc of `radius` turning through `degrees`: enough that
// no chord strays more than `chordHeight` from the arc and no segment turns
// through more than 90 / (1 + 4 * angleControl) degrees; at least 1.
long ArcSegments(double radius, double degrees, double chordHeight, double angleControl);

}  // namespace standin
