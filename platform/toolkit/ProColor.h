// Colours of the session's colour map.
#pragma once

#include "ProGeometry.h"
#include "ProTypes.h"

// The colour type the session draws axes with.
enum : int { PRO_COLOR_AXIS_ENTITY = 10008 };

// The colour type the session uses for a kind of entity.
ProError ProColorByTypeGet(int entityKind, int* colorType);

// The red, green and blue of a colour type.
ProError ProColormapGet(int colorType, ProColorRgb* color);

// A colour given one way or another; only an RGB colour holds its values.
enum : int { PRO_COLOR_METHOD_RGB = 2 };
struct ProColor {
    int method;
    ProColorRgb rgb;  // PRO_COLOR_METHOD_RGB
};
