// Edges: where two faces of a model meet.
#pragma once

#include "ProGeometry.h"
#include "ProGeomitem.h"
#include "ProSurface.h"
#include "ProTypes.h"

struct ProEdgeObject;
typedef ProEdgeObject* ProEdge;

ProError ProGeomitemToEdge(const ProGeomitem* item, ProEdge* edge);

ProError ProEdgeTypeGet(ProEdge edge, int* type);

// The edges that continue this one at each end, and the faces on its two
// sides. Any output may be null when the caller does not want it.
ProError ProEdgeNeighborsGet(ProEdge edge, ProEdge* previous, ProEdge* next, ProSurface* face1, ProSurface* face2);

// Points along the edge, as a new array that the caller frees with
// ProArrayFree. The surface and parameter outputs may each be null; the
// stand-in session gives none of them.
ProError ProEdgeTessellationGet(ProEdge edge, ProPoint3d** points, ProSurface** surfaces, double** parameters,
                                int* count);
