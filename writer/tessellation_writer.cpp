/*
 * Writes tessellations as XML. A point list becomes an element whose vertices go into one
 * attribute run. Triangle indices become attributes on currentParent. WriteTessellation fetches
 * the vertices, normals and facets in turn and writes their counts alongside them.
 */
#include "writer/tessellation_writer.h"

#include <tinyxml.h>

#include "core/toolkit_array.h"
#include "writer/attribute_run.h"
#include "writer/element_scope.h"
#include "writer/writer_state.h"

void WritePointListElement(const char* elementName, int count, const ProPoint3d* points, double scale)
{
    ElementScope element(elementName);
    // The element is opened even when there is nothing to list, so an empty list still leaves an
    // empty element.
    if (points == nullptr || count <= 0) {
        return;
    }
    AttributeRun* run = AppendAttributeRun(element.get(), "v");
    for (int i = 0; i < count; ++i) {
        // Each point becomes an attribute vN holding three space-separated numbers multiplied by
        // scale: point 3 at (1, 2, 3) with scale 0.001 gives v3="0.001 0.002 0.003".
        run->Add(FMT_COMPILE(" v{}=\"{:g} {:g} {:g}\""), i, points[i][0] * scale, points[i][1] * scale,
                 points[i][2] * scale);
    }
}

void WriteTriangleAttributes(int count, const ProTriangle* facets)
{
    if (facets == nullptr || count <= 0) {
        return;
    }
    // Triangles go on the current element rather than on a child, each as triN holding three
    // vertex indices.
    AttributeRun* run = AppendAttributeRun(currentParent, "tri");
    for (int i = 0; i < count; ++i) {
        run->Add(FMT_COMPILE(" tri{}=\"{} {} {}\""), i, facets[i][0], facets[i][1], facets[i][2]);
    }
}

namespace {

// Fills `list` from `getter`; no tessellation gives the empty list.
template <typename Element, typename Getter>
void FetchList(ProTessellation tessellation, Getter getter, ToolkitArray<Element>& list)
{
    if (tessellation != nullptr) {
        list.Fill(getter(tessellation, list.Out()));
    }
}

}  // namespace

void WriteTessellation(ProTessellation tessellation)
{
    {
        // Each array sits in its own block, so it is released before the next list is fetched.
        ToolkitArray<ProPoint3d> vertices;
        FetchList(tessellation, ProTessellationVerticesGet, vertices);
        int count = vertices.Size();
        currentParent->SetAttribute("numVertices", count);
        WritePointListElement("Points", count, vertices.Data(), metresPerModelUnit);
    }
    {
        ToolkitArray<ProVector> normals;
        FetchList(tessellation, ProTessellationNormalsGet, normals);
        // Normals are directions, so they are written with a scale of 1.
        WritePointListElement("Normals", normals.Size(), normals.Data(), 1.0);
    }
    ToolkitArray<ProTriangle> facets;
    // A null tessellation gives zero counts and empty "Points" and "Normals" elements.
    FetchList(tessellation, ProTessellationFacetsGet, facets);
    int count = facets.Size();
    currentParent->SetAttribute("numTriangles", count);
    WriteTriangleAttributes(count, facets.Data());
}
