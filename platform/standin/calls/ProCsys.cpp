// Coordinate systems: conversion from geometry items and their data.
#include "ProCsys.h"
#include "platform/standin/calls/geometry_data.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/session/session.h"

// Passes PRO_CSYS and CsysData to the shared ConvertGeomitem template, as ProGeomitemToCurve and
// ProGeomitemToEdge do with their own types.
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
    // The handle is read as its CsysData, so csys is expected to be one that ProGeomitemToCsys
    // produced.
    const CsysData& source = *standin::DataOf<CsysData>(csys);
    // A new record is built on each call, and it reaches the caller only after all four vectors
    // are filled.
    ProGeomitemdata* record = standin::NewGeomitemdata(PRO_GEOMDATA_CSYS);
    standin::CopyPoint3(source.origin, record->data.csys->origin);
    standin::CopyPoint3(source.x, record->data.csys->x_vector);
    standin::CopyPoint3(source.y, record->data.csys->y_vector);
    standin::CopyPoint3(source.z, record->data.csys->z_vector);
    *data = record;
    return PRO_TK_NO_ERROR;
}
