// Axes: straight items of datum axes, holes and other features.
#pragma once

#include "ProGeomitem.h"
#include "ProTypes.h"

struct ProAxisObject;
typedef ProAxisObject* ProAxis;

ProError ProGeomitemToAxis(const ProGeomitem* item, ProAxis* axis);

// Allocates the axis's line data; release it with ProGeomitemdataFree.
ProError ProAxisDataGet(ProAxis axis, ProGeomitemdata** data);
