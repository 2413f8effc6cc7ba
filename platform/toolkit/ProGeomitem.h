// Geometry items: the surfaces, edges, axes, points, coordinate systems,
// curves and quilts that features own, and the geometry data the session
// hands out for some of them.
#pragma once

#include "ProGeometry.h"
#include "ProModelitem.h"
#include "ProTypes.h"

typedef ProModelitem ProGeomitem;

// What a visit hands on, untouched, to its filter and its action.
typedef void* ProAppData;

// The visit rule of every visit: a filter returns PRO_TK_NO_ERROR to visit
// the item and PRO_TK_CONTINUE to skip it; an action's non-zero status ends
// the visit.
typedef ProError (*ProGeomitemFilter)(ProGeomitem* item, ProAppData data);
typedef ProError (*ProGeomitemAction)(ProGeomitem* item, ProError status, ProAppData data);

// `inactive` is set to PRO_B_TRUE for an item of a feature that no longer
// contributes geometry.
ProError ProGeomitemIsInactive(const ProGeomitem* item, ProBoolean* inactive);

// The kinds of geometry data, as ProGeomitemdata's `type` gives them.
enum : int { PRO_GEOMDATA_CURVE = 1, PRO_GEOMDATA_SURFACE = 2, PRO_GEOMDATA_CSYS = 3 };

// A straight line between two ends: the data of an axis.
struct ProLinedata {
    ProPoint3d end1;
    ProPoint3d end2;
};

struct ProCurvedata {
    ProLinedata line;
};

// A coordinate system: its origin and its three axis vectors.
struct ProCsysdata {
    ProVector x_vector;
    ProVector y_vector;
    ProVector z_vector;
    ProPoint3d origin;
};

// Surfaces placed by a local frame (planes and the analytic surfaces) begin
// their shape with it: three axis vectors, then the origin.
struct ProPlanedata {
    ProVector e1;
    ProVector e2;
    ProVector e3;
    ProPoint3d origin;
};

struct ProCylinderdata {
    ProVector e1;
    ProVector e2;
    ProVector e3;
    ProPoint3d origin;
    double radius;
};

struct ProConedata {
    ProVector e1;
    ProVector e2;
    ProVector e3;
    ProPoint3d origin;
    double alpha;
};

struct ProTorusdata {
    ProVector e1;
    ProVector e2;
    ProVector e3;
    ProPoint3d origin;
    double radius1;
    double radius2;
};

// Free-form surfaces have no frame: their shape is a net of points.
struct ProSplinesrfdata {
    int numUPoints;
    int numVPoints;
    ProPoint3d* points;
};

union ProSurfaceshapedata {
    ProPlanedata plane;
    ProCylinderdata cylinder;
    ProConedata cone;
    ProTorusdata torus;
    ProSplinesrfdata spline;
};

// `type` is the surface type (ProSurface.h); it says which member of
// `shape` holds.
struct ProSurfacedata {
    int type;
    double uvMin[2];
    double uvMax[2];
    int orientation;
    ProSurfaceshapedata shape;
    int id;
};

// Geometry data the session allocates; released with ProGeomitemdataFree.
// `type` says which member of `data` holds.
struct ProGeomitemdata {
    int type;
    union {
        ProCurvedata* curve;
        ProSurfacedata* surface;
        ProCsysdata* csys;
    } data;
};

ProError ProGeomitemdataFree(ProGeomitemdata** data);

// The two ends of a line.
ProError LinedataEndsCopy(const ProLinedata* line, ProPoint3d end1, ProPoint3d end2);
