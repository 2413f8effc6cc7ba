// The session's windows.
#pragma once

#include "ProGeometry.h"
#include "ProTypes.h"

ProError ProWindowCurrentMatrixGet(ProMatrix matrix);
