// Surfaces of a part as geometry: their ids.
#pragma once

#include "ProTessellation.h"
#include "ProTypes.h"

ProError ProSurfaceIdGet(ProSurface surface, int* id);
