// Surfaces: the faces of a model and the planes of its datum features.
#pragma once

#include "ProGeomitem.h"
#include "ProTypes.h"

struct ProSurfaceObject;
typedef ProSurfaceObject* ProSurface;

// Surface types as ProSurfacedata's `type` gives them. The framed ones hold
// their shape in the member of ProSurfaceshapedata named after them.
enum : int {
    PRO_SRF_PLANE = 34,
    PRO_SRF_CYL = 36,
    PRO_SRF_CONE = 37,
    PRO_SRF_TORUS = 38,
    PRO_SRF_SPL = 40,
    PRO_SRF_B_SPL = 45,
};

// The surface an item of type PRO_SURFACE names in its owner model.
ProError ProGeomitemToSurface(const ProGeomitem* item, ProSurface* surface);

ProError ProSurfaceIdGet(ProSurface surface, int* id);

// One of the surface types above.
ProError ProSurfaceTypeGet(ProSurface surface, int* type);

// `isDatumPlane` is set to PRO_B_TRUE for the plane of a datum plane feature
// of `owner`.
ProError ProSurfaceIsDatumPlane(ProMdl owner, ProSurface surface, ProBoolean* isDatumPlane);

// Allocates the surface's geometry data; release it with ProGeomitemdataFree.
ProError ProSurfacedataGet(ProSurface surface, ProGeomitemdata** data);
