// Point lists, triangles and whole tessellations as attribute runs.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ProToolkit.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/model/tessellations.h"
#include "tests/support/standin_test.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// Every test starts and ends with ResetWriterState, so the writer's globals (currentParent, the
// scale) set by one test do not carry into the next. Writes go to the element "E" unless a test
// points currentParent elsewhere.
class TessellationWriting : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        ResetWriterState();
        // These are set after the reset, so the writer sees the test's values.
        currentParent = &element;
        // Vertex coordinates are written multiplied by this factor, while normals are written as
        // they are.
        metresPerModelUnit = 0.001;
    }
    void TearDown() override
    {
        ResetWriterState();
        StandinTest::TearDown();
    }

    // The surface's tessellation written onto "SurfaceMesh".
    std::string Written(int surfaceId)
    {
        ProMdl part = LoadFixture("tessellated_square.prt");
        const SurfaceData* surface = standin::FindSurface(part, surfaceId);
        EXPECT_NE(surface, nullptr);
        // A tessellation is built from the fixture surface's data and freed at the end, after its
        // attributes have been written.
        ProTessellation tessellation = standin::NewTessellation(surface->tessellation);
        TiXmlElement mesh("SurfaceMesh");
        // The parent is switched so that WriteTessellation puts its attributes and children on the
        // mesh. It is then switched back so that later writes in the same test land on "E" again.
        currentParent = &mesh;
        WriteTessellation(tessellation);
        currentParent = &element;
        ProTessellationFree(&tessellation);
        return PrintedXml(mesh);
    }

    TiXmlElement element{"E"};
};

TEST_F(TessellationWriting, VerticesInMetresNormalsUnscaledThenTheTriangles)
{
    // The counts and the triN attributes go on the mesh element itself, followed by a Points child
    // and then a Normals child. The two triangles share vertices 0 and 2.
    EXPECT_EQ(Written(41), R"(<SurfaceMesh numVertices="4" numTriangles="2" tri0="0 1 2" tri1="0 2 3">)"
                           R"(<Points v0="0 0 0" v1="1 0 0" v2="1 1 0" v3="0 1 0.0005" />)"
                           R"(<Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" v3="0 0.6 0.8" /></SurfaceMesh>)");
}

TEST_F(TessellationWriting, NoFacetsGiveZeroTrianglesAndNoTriangleAttributes)
{
    // A surface with no facets still gets its Points and Normals. It gets numTriangles="0" and no
    // triN attributes.
    EXPECT_EQ(Written(42), R"(<SurfaceMesh numVertices="1" numTriangles="0">)"
                           R"(<Points v0="0.001 0.002 0.003" /><Normals v0="0 0 1" /></SurfaceMesh>)");
}

TEST_F(TessellationWriting, AListTheSessionCannotGiveCountsAsEmpty)
{
    struct Case {
        const char* call;
        const char* written;
    } cases[] = {
        {"ProTessellationVerticesGet",
         R"(<SurfaceMesh numVertices="0" numTriangles="2" tri0="0 1 2" tri1="0 2 3"><Points />)"
         R"(<Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" v3="0 0.6 0.8" /></SurfaceMesh>)"},
        {"ProTessellationNormalsGet",
         R"(<SurfaceMesh numVertices="4" numTriangles="2" tri0="0 1 2" tri1="0 2 3">)"
         R"(<Points v0="0 0 0" v1="1 0 0" v2="1 1 0" v3="0 1 0.0005" /><Normals /></SurfaceMesh>)"},
        {"ProTessellationFacetsGet",
         R"(<SurfaceMesh numVertices="4" numTriangles="0">)"
         R"(<Points v0="0 0 0" v1="1 0 0" v2="1 1 0" v3="0 1 0.0005" />)"
         R"(<Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" v3="0 0.6 0.8" /></SurfaceMesh>)"},
        {"ProArraySizeGet",
         R"(<SurfaceMesh numVertices="0" numTriangles="0"><Points /><Normals /></SurfaceMesh>)"},
    };
    for (const auto& c : cases) {
        // The settings make one session call return -1. Only that list is written as empty. The
        // other lists keep their entries, so each count follows its own list. A failing
        // ProArraySizeGet empties all three lists.
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -1}]})");
        EXPECT_EQ(Written(41), c.written) << c.call;
    }
}

TEST_F(TessellationWriting, PointListsKeepTheirOrderAndScale)
{
    // Every component is multiplied by 2 and printed to six significant digits. For example,
    // 1234567 becomes 2469134, which prints as "2.46913e+06", and 0.1f becomes "0.2". The sign of
    // -0.0 is kept as "-0".
    ProPoint3d points[] = {{1, 2, 3}, {1234567, 1e-05, -0.0}, {0.1f, 1e300, -1e-300}};
    WritePointListElement("Points", 3, points, 2.0);
    // A count of zero or below gives an element with no v attributes.
    WritePointListElement("Empty", 0, points, 1.0);
    WritePointListElement("Negative", -5, points, 1.0);
    EXPECT_EQ(PrintedXml(element), R"(<E><Points v0="2 4 6" v1="2.46913e+06 2e-05 -0" v2="0.2 2e+300 -2e-300" />)"
                                   R"(<Empty /><Negative /></E>)");
    // WritePointListElement adds its child under currentParent and leaves currentParent unchanged.
    EXPECT_EQ(currentParent, &element);
}

TEST_F(TessellationWriting, TrianglesAreNumberedWithoutGaps)
{
    ProTriangle facets[] = {{0, 1, 2}, {-2147483647 - 1, 2147483647, -1}, {5, 5, 5}};
    // The triangles are written as attributes of currentParent itself, numbered from tri0 in array
    // order. Repeated indices are kept, and the int extremes are printed in full.
    WriteTriangleAttributes(3, facets);
    EXPECT_EQ(PrintedXml(element),
              R"(<E tri0="0 1 2" tri1="-2147483648 2147483647 -1" tri2="5 5 5" />)");
}

}  // namespace
