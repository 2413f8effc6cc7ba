// Views of a model in the session's window.
#pragma once

#include "ProGeometry.h"
#include "ProTypes.h"

struct ProViewObject;
typedef ProViewObject* ProView;

// The view's matrix; a null view is the current one.
ProError ProViewMatrixGet(ProMdl model, ProView view, ProMatrix matrix);
