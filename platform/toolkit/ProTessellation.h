// Tessellations: vertices, normals and triangles of a surface.
#pragma once

#include "ProGeometry.h"
#include "ProTypes.h"

struct ProTessellationObject;
typedef ProTessellationObject* ProTessellation;

// Three vertex indices, counted from 0.
typedef int ProTriangle[3];

// Each hands out a new array that the caller frees with ProArrayFree.
ProError ProTessellationVerticesGet(ProTessellation tessellation, ProPoint3d** vertices);
ProError ProTessellationNormalsGet(ProTessellation tessellation, ProVector** normals);
ProError ProTessellationFacetsGet(ProTessellation tessellation, ProTriangle** facets);

ProError ProTessellationFree(ProTessellation* tessellation);
