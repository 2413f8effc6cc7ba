// Axes, coordinate systems and datum points: conversion from geometry items
// and their data.
#include <algorithm>

#include "ProAxis.h"
#include "ProCsys.h"
#include "ProPoint.h"
#include "geometry_data.h"
#include "geomitems.h"
#include "session.h"

namespace {

void Copy(const Point3& from, double* to) { std::copy(from.begin(), from.end(), to); }

}  // namespace

ProError ProGeomitemToAxis(const ProGeomitem* item, ProAxis* axis)
{
    STANDIN_CALL("ProGeomitemToAxis");
    // ConvertGeomitem checks and converts the item for PRO_AXIS. The handle it fills is what
    // ProAxisDataGet later reads through DataOf.
    return standin::ConvertGeomitem<AxisData>(item, PRO_AXIS, axis);
}

ProError ProAxisDataGet(ProAxis axis, ProGeomitemdata** data)
{
    STANDIN_CALL("ProAxisDataGet");
    if (axis == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The handle is taken to point at axis data with no type check, so only handles from
    // ProGeomitemToAxis belong here. The same holds for the csys and point calls below.
    const AxisData& source = *standin::DataOf<AxisData>(axis);
    // The record comes zero-filled with its curve pointer set, in one block that the caller
    // releases with ProGeomitemdataFree. Only the line's two end points are filled.
    ProGeomitemdata* record = standin::NewGeomitemdata(PRO_GEOMDATA_CURVE);
    Copy(source.end1, record->data.curve->line.end1);
    Copy(source.end2, record->data.curve->line.end2);
    *data = record;
    return PRO_TK_NO_ERROR;
}

ProError ProGeomitemToCsys(const ProGeomitem* item, ProCsys* csys)
{
    STANDIN_CALL("ProGeomitemToCsys");
    return standin::ConvertGeomitem<CsysData>(item, PRO_CSYS, csys);
}

ProError ProCsysdataGet(ProCsys csys, ProGeomitemdata** data)
{
    STANDIN_CALL("ProCsysdataGet");
    if (csys == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const CsysData& source = *standin::DataOf<CsysData>(csys);
    // The origin and the three axis vectors are copied as stored, without normalising.
    ProGeomitemdata* record = standin::NewGeomitemdata(PRO_GEOMDATA_CSYS);
    Copy(source.origin, record->data.csys->origin);
    Copy(source.x, record->data.csys->x_vector);
    Copy(source.y, record->data.csys->y_vector);
    Copy(source.z, record->data.csys->z_vector);
    *data = record;
    return PRO_TK_NO_ERROR;
}

ProError ProGeomitemToPoint(const ProGeomitem* item, ProPoint* point)
{
    STANDIN_CALL("ProGeomitemToPoint");
    return standin::ConvertGeomitem<PointData>(item, PRO_POINT, point);
}

ProError ProPointCoordGet(ProPoint point, ProPoint3d coordinates)
{
    STANDIN_CALL("ProPointCoordGet");
    if (point == nullptr || coordinates == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The point's three stored coordinates are copied straight into the caller's array.
    Copy(standin::DataOf<PointData>(point)->point, coordinates);
    return PRO_TK_NO_ERROR;
}
