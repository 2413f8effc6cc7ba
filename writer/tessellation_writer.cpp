#include "writer/tessellation_writer.h"

#include <fmt/format.h>
#include <tinyxml.h>

#include "core/toolkit_array.h"
#include "writer/append_attribute.h"
#include "writer/element_scope.h"
#include "writer/stack_format.h"
#include "writer/writer_state.h"

void WritePointListElement(const char* elementName, int count, const ProPoint3d* points, double scale)
{
    ElementScope element(elementName);
    if (points == nullptr) {
        return;
    }
    char name[16];    // "v" and up to ten digits
    char value[48];   // three "{:g}" numbers of at most 13 characters, two blanks
    for (int i = 0; i < count; ++i) {
        FormatCompiledInto(name, FMT_COMPILE("v{}"), i);
        FormatCompiledInto(value, FMT_COMPILE("{:g} {:g} {:g}"), points[i][0] * scale, points[i][1] * scale,
                           points[i][2] * scale);
        AppendAttribute(element.get(), name, value);
    }
}

void WriteTriangleAttributes(int count, const ProTriangle* facets)
{
    if (facets == nullptr) {
        return;
    }
    char name[16];   // "tri" and up to eleven characters of an int
    char value[36];  // three ints of up to eleven characters, two blanks
    for (int i = 0; i < count; ++i) {
        FormatCompiledInto(name, FMT_COMPILE("tri{}"), i);
        FormatCompiledInto(value, FMT_COMPILE("{} {} {}"), facets[i][0], facets[i][1], facets[i][2]);
        AppendAttribute(currentParent, name, value);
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
        ToolkitArray<ProPoint3d> vertices;
        FetchList(tessellation, ProTessellationVerticesGet, vertices);
        int count = vertices.Size();
        currentParent->SetAttribute("numVertices", count);
        WritePointListElement("Points", count, vertices.Data(), metresPerModelUnit);
    }
    {
        ToolkitArray<ProVector> normals;
        FetchList(tessellation, ProTessellationNormalsGet, normals);
        WritePointListElement("Normals", normals.Size(), normals.Data(), 1.0);
    }
    ToolkitArray<ProTriangle> facets;
    FetchList(tessellation, ProTessellationFacetsGet, facets);
    int count = facets.Size();
    currentParent->SetAttribute("numTriangles", count);
    WriteTriangleAttributes(count, facets.Data());
}
