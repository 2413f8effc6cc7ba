// Datum points: conversion from geometry items and their coordinates.
#include "ProPoint.h"
#include "platform/standin/calls/geometry_data.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/session/session.h"

ProError ProGeomitemToPoint(const ProGeomitem* item, ProPoint* point)
{
    STANDIN_CALL("ProGeomitemToPoint");
    // ConvertGeomitem is given the point data kind and the PRO_POINT type to check the geometry
    // item against.
    return standin::ConvertGeomitem<PointData>(item, PRO_POINT, point);
}

ProError ProPointCoordGet(ProPoint point, ProPoint3d coordinates)
{
    STANDIN_CALL("ProPointCoordGet");
    if (point == nullptr || coordinates == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The three coordinates are copied from the point's stored data into the caller's array.
    standin::CopyPoint3(standin::DataOf<PointData>(point)->point, coordinates);
    return PRO_TK_NO_ERROR;
}
