// Datum points.
#pragma once

#include "ProGeometry.h"
#include "ProGeomitem.h"
#include "ProTypes.h"

struct ProPointObject;
typedef ProPointObject* ProPoint;

// A datum point's geometry item yields this opaque handle, which ProPointCoordGet then reads for
// coordinates.
ProError ProGeomitemToPoint(const ProGeomitem* item, ProPoint* point);

ProError ProPointCoordGet(ProPoint point, ProPoint3d coordinates);
