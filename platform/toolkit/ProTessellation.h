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

// The tessellation of a whole part: one record per surface, in the part's
// order. Vertices are in model units, one normal per vertex.
struct ProSurfaceObject;
typedef ProSurfaceObject* ProSurface;

struct ProSurfaceTessellationData {
    ProSurface surface;
    int n_vertices;
    ProPoint3d* vertices;
    ProVector* normals;
    int n_facets;
    ProTriangle* facets;
};

// `tessellation` gets a new array of records; release it with
// TessellationArrayRelease. `includeQuilts` 1 takes the quilts' surfaces in.
ProError ProPartTessellate(ProMdl part, double chordHeight, double angleControl, ProBoolean includeQuilts,
                           ProSurfaceTessellationData** tessellation);
// Releases the records and the array, and sets `tessellation` to null.
ProError TessellationArrayRelease(ProSurfaceTessellationData** tessellation);

// How finely one surface is tessellated: the chord height in model units and
// the angle control.
struct ProSurfaceTessellationInputObject;
typedef ProSurfaceTessellationInputObject* ProSurfaceTessellationInput;

ProError ProSurfacetessellationinputAlloc(ProSurfaceTessellationInput* input);
ProError ProSurfacetessellationinputChordheightSet(ProSurfaceTessellationInput input, double chordHeight);
ProError ProSurfacetessellationinputAnglecontrolSet(ProSurfaceTessellationInput input, double angleControl);
ProError ProSurfacetessellationinputFree(ProSurfaceTessellationInput input);

// `tessellation` gets a new tessellation; free it with ProTessellationFree.
ProError ProSurfaceTessellationGet(ProSurface surface, ProSurfaceTessellationInput input,
                                   ProTessellation* tessellation);
