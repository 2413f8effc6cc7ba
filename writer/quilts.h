// "Quilts": every quilt of a solid, and the surfaces of each active quilt
// tessellated one by one.
#pragma once

#include "ProQuilt.h"
#include "ProTypes.h"

// "Quilts" inside the log scope "Tessellate quilts"; the visit's status.
ProError WriteQuilts(ProMdl solid);

// The visit actions; the application data carries the solid.
ProError QuiltVisitAction(ProQuilt quilt, ProError status, ProAppData data);
ProError QuiltSurfaceVisitAction(ProSurface surface, ProError status, ProAppData data);

// One "Quilt", with a "SurfaceMesh" per surface unless it is inactive.
ProError WriteQuilt(ProMdl solid, ProQuilt quilt);
// One "SurfaceMesh" of a quilt surface.
ProError WriteQuiltSurfaceMesh(ProMdl solid, ProSurface surface);
