// Coordinate systems.
#pragma once

#include "ProGeomitem.h"
#include "ProTypes.h"

struct ProCsysObject;
typedef ProCsysObject* ProCsys;

ProError ProGeomitemToCsys(const ProGeomitem* item, ProCsys* csys);

// Allocates the coordinate system's data; release it with ProGeomitemdataFree.
ProError ProCsysdataGet(ProCsys csys, ProGeomitemdata** data);
