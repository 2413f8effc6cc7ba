// Axes: conversion from geometry items and their line data.
#include "ProAxis.h"
#include "platform/standin/calls/geometry_data.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/session/session.h"

ProError ProGeomitemToAxis(const ProGeomitem* item, ProAxis* axis)
{
    STANDIN_CALL("ProGeomitemToAxis");
    return standin::ConvertGeomitem<AxisData>(item, PRO_AXIS, axis);
}

ProError ProAxisDataGet(ProAxis axis, ProGeomitemdata** data)
{
    STANDIN_CALL("ProAxisDataGet");
    if (axis == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Only null is rejected here. The handle's data is then read as AxisData.
    const AxisData& source = *standin::DataOf<AxisData>(axis);
    // The axis is returned as curve data whose line ends are the axis's two end points. The caller
    // receives the new record through data.
    ProGeomitemdata* record = standin::NewGeomitemdata(PRO_GEOMDATA_CURVE);
    standin::CopyPoint3(source.end1, record->data.curve->line.end1);
    standin::CopyPoint3(source.end2, record->data.curve->line.end2);
    *data = record;
    return PRO_TK_NO_ERROR;
}
