// "Graphics": the graphic entities an annotation shows in the active
// combined state.
#pragma once

#include "ProAnnotation.h"

// With `retry`, entities that cannot be collected are collected once more
// after activating the default combined state. Entities that still cannot be
// collected leave an empty "Graphics".
void WriteAnnotationGraphics(const ProAnnotation& annotation, bool retry);

// "color" from the entity's colour, when it is an RGB colour.
void WriteGraphicEntityColor(ProGraphicentity entity);
