// The session's colour map: the colour each colour type stands for.
#pragma once

#include "ProGeometry.h"
#include "ProTypes.h"

ProError ProColormapGet(int colorType, ProColorRgb* color);
