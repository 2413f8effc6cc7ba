// Vertex, normal and triangle lists as long runs of attributes, each list
// held as one compact run (see attribute_run.h).
#pragma once

#include "ProGeometry.h"
#include "ProTessellation.h"

// A child element of that name with "v0", "v1", ... holding each point
// times `scale` as "{:g} {:g} {:g}". A count of 0 or less gives no attributes.
void WritePointListElement(const char* elementName, int count, const ProPoint3d* points, double scale);

// On currentParent: "tri0", "tri1", ... holding each facet's three vertex
// indices in decimal, blank-separated.
void WriteTriangleAttributes(int count, const ProTriangle* facets);

// On currentParent: "numVertices", the children "Points" (in metres) and
// "Normals", "numTriangles" and the triangles. A list the session cannot
// give counts as empty, and so does every list of no tessellation (null).
void WriteTessellation(ProTessellation tessellation);
