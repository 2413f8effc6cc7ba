// Geometry data the session allocates for ProAxisDataGet, ProCsysdataGet and
// ProSurfacedataGet, and releases in ProGeomitemdataFree.
#pragma once

#include <algorithm>

#include "ProGeomitem.h"
#include "platform/standin/model/model_data.h"

namespace standin {

// One allocation: the record the caller sees, then the data it points to.
struct GeomitemdataBlock {
    ProGeomitemdata record;
    union {
        ProCurvedata curve;
        ProSurfacedata surface;
        ProCsysdata csys;
    } body;
};

// A zero-filled block whose record points at the member of `type`.
ProGeomitemdata* NewGeomitemdata(int type);

// The block of a record that NewGeomitemdata made.
GeomitemdataBlock* BlockOf(ProGeomitemdata* record);

inline void CopyPoint3(const Point3& from, double* to) { std::copy(from.begin(), from.end(), to); }

}  // namespace standin
