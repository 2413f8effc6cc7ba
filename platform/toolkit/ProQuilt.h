// Quilts of a solid: their surfaces and their geometry items.
#pragma once

#include "ProAsmcomppath.h"
#include "ProGeomitem.h"
#include "ProSolid.h"
#include "ProSurface.h"
#include "ProTypes.h"

// ProQuilt and its visit actions come with ProAsmcomppath.h.
typedef ProError (*ProSurfaceFilterAction)(ProSurface surface, ProAppData data);
typedef ProError (*ProSurfaceVisitAction)(ProSurface surface, ProError status, ProAppData data);

// Every quilt of the solid, in the solid's order.
ProError ProSolidQuiltVisit(ProMdl solid, ProQuiltVisitAction action, ProQuiltFilterAction filter, ProAppData data);
// Every surface of the quilt, in the quilt's order.
ProError ProQuiltSurfaceVisit(ProQuilt quilt, ProSurfaceVisitAction action, ProSurfaceFilterAction filter,
                              ProAppData data);
ProError ProQuiltToGeomitem(ProMdl solid, ProQuilt quilt, ProGeomitem* item);
ProError ProQuiltIsBackupgeometry(ProQuilt quilt, ProBoolean* isBackup);
ProError ProQuiltIdGet(ProQuilt quilt, int* id);
