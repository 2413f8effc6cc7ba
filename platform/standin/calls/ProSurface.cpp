// Surfaces: conversion from geometry items, ids, the datum-plane test and
// the surface data.
#include <algorithm>

#include "ProSurface.h"
#include "platform/standin/calls/geometry_data.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/session/session.h"

namespace {

// Maps a surface handle to its SurfaceData record through DataOf; each call below checks the
// handle for null before using it.
SurfaceData* SurfaceOf(ProSurface surface) { return standin::DataOf<SurfaceData>(surface); }

// Copies the three axis vectors and the origin into the fixed arrays of a framed shape; each
// source vector is copied whole, so the target arrays must hold at least as many entries.
template <typename Shape>
void CopyFrame(const SurfaceData& surface, Shape& shape)
{
    std::copy(surface.e1.begin(), surface.e1.end(), shape.e1);
    std::copy(surface.e2.begin(), surface.e2.end(), shape.e2);
    std::copy(surface.e3.begin(), surface.e3.end(), shape.e3);
    std::copy(surface.origin.begin(), surface.origin.end(), shape.origin);
}

// The framed types hold their frame in their own member; the others are
// free-form nets, which the stand-in leaves empty.
void FillShape(const SurfaceData& surface, ProSurfaceshapedata& shape)
{
    switch (surface.surfaceType) {
    case PRO_SRF_PLANE: CopyFrame(surface, shape.plane); break;
    case PRO_SRF_CYL: CopyFrame(surface, shape.cylinder); break;
    case PRO_SRF_CONE: CopyFrame(surface, shape.cone); break;
    case PRO_SRF_TORUS: CopyFrame(surface, shape.torus); break;
    // Any type not listed above, for instance a spline surface, gets zero counts and a null
    // pointer, so a reader finds nothing to walk.
    default: shape.spline = ProSplinesrfdata{0, 0, nullptr}; break;
    }
}

}  // namespace

ProError ProGeomitemToSurface(const ProGeomitem* item, ProSurface* surface)
{
    STANDIN_CALL("ProGeomitemToSurface");
    // ConvertGeomitem is given PRO_SURFACE as the expected item type and writes the surface
    // handle.
    return standin::ConvertGeomitem<SurfaceData>(item, PRO_SURFACE, surface);
}

ProError ProSurfaceIdGet(ProSurface surface, int* id)
{
    STANDIN_CALL("ProSurfaceIdGet");
    if (surface == nullptr || id == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *id = SurfaceOf(surface)->id;
    return PRO_TK_NO_ERROR;
}

ProError ProSurfaceTypeGet(ProSurface surface, int* type)
{
    STANDIN_CALL("ProSurfaceTypeGet");
    if (surface == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = SurfaceOf(surface)->surfaceType;
    return PRO_TK_NO_ERROR;
}

ProError ProSurfaceIsDatumPlane(ProMdl owner, ProSurface surface, ProBoolean* isDatumPlane)
{
    STANDIN_CALL("ProSurfaceIsDatumPlane");
    if (owner == nullptr || surface == nullptr || isDatumPlane == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *isDatumPlane = SurfaceOf(surface)->isDatumPlane ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProSurfacedataGet(ProSurface surface, ProGeomitemdata** data)
{
    STANDIN_CALL("ProSurfacedataGet");
    if (surface == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const SurfaceData& source = *SurfaceOf(surface);
    // The new record belongs to the caller; its surface part is filled in place below.
    ProGeomitemdata* record = standin::NewGeomitemdata(PRO_GEOMDATA_SURFACE);
    ProSurfacedata& target = *record->data.surface;
    target.type = source.surfaceType;
    target.id = source.id;
    // Only the member matching the surface type is set; for example, a cylinder fills
    // shape.cylinder with its frame.
    FillShape(source, target.shape);
    *data = record;
    return PRO_TK_NO_ERROR;
}
