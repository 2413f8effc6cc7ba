// "Quilts": every quilt of a solid, the surfaces of the active ones meshed
// one by one, their colours, and whether the component gets the section.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/run_records.h"
#include "tests/support/writer_test.h"
#include "writer/component_description.h"
#include "writer/quilts.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// Adds nothing to WriterTest; the name only groups the quilt tests.
class Quilts : public WriterTest {};

TEST_F(Quilts, AnActiveQuiltIsMeshedSurfaceBySurfaceAndAnInactiveOneIsNot)
{
    ProMdl part = Load("quilts/two_quilts.prt");
    // With a scale of 0.001, a point 2 model units from the origin is written as 0.002.
    metresPerModelUnit = 0.001;
    WriteQuilts(part);
    // The inactive OLD_SKIN quilt is written with its flags only and has no SurfaceMesh children.
    EXPECT_EQ(Indented(Written("Quilts")), R"(<Quilts>
  <Quilt name="SKIN" id="40" type="QUILT" ownerName="two_quilts" ownerId="1" ownerType="PART" isModelitemHidden="false" isBackupGeometry="false" isInactive="false">
    <SurfaceMesh surfaceId="41" color="1 1 0" numVertices="3" numTriangles="1" tri0="0 1 2">
      <Points v0="0 0 0" v1="0.002 0 0" v2="0 0.002 0" />
      <Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" />
    </SurfaceMesh>
    <SurfaceMesh surfaceId="42" color="0.75 0.75 0.75" numVertices="4" numTriangles="2" tri0="0 1 2" tri1="0 2 3">
      <Points v0="0 0 0.001" v1="0.002 0 0.001" v2="0.002 0.002 0.001" v3="0 0.002 0.001" />
      <Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" v3="0 0 1" />
    </SurfaceMesh>
  </Quilt>
  <Quilt name="OLD_SKIN" id="50" type="QUILT" ownerName="two_quilts" ownerId="1" ownerType="PART" isModelitemHidden="true" isBackupGeometry="true" isInactive="true" />
</Quilts>
)");
    EXPECT_THAT(Records(), ElementsAre("scope", "Tessellate quilts", "endScope"));
    // The active quilt's two surfaces are tessellated one after the other, each with the arguments
    // 0.1 and 0.5.
    EXPECT_TRUE(HasRun(Journal(), {"ProSurfaceTessellationGet 41 0.1 0.5",
                                   "ProSurfaceTessellationGet 42 0.1 0.5"}));
}

TEST_F(Quilts, ASurfaceOfTheTopModelShowsItsVisibleColour)
{
    ProMdl part = Load("quilts/two_quilts.prt");
    // Listing the part as the only described model makes it the top model, whose visible colour
    // takes the place of the colour map's.
    describedModels = {part};
    WriteQuilts(part);
    const TiXmlElement* skin = Written("Quilts")->FirstChildElement("Quilt");
    const TiXmlElement* first = skin->FirstChildElement("SurfaceMesh");
    EXPECT_EQ(AttributeOf(first, "color"), "0 1 1");
    // No visible colour: the colour map's stays.
    EXPECT_EQ(AttributeOf(first->NextSiblingElement("SurfaceMesh"), "color"), "0.75 0.75 0.75");
}

TEST_F(Quilts, FailedCallsLeaveOutWhatNeededThem)
{
    // The closing part of a SurfaceMesh whose tessellation produced nothing.
    const char* kEmptyMesh = R"(numVertices="0" numTriangles="0">
      <Points />
      <Normals />
    </SurfaceMesh>)";
    struct Case {
        const char* call;
        // Each case fails one call and names the text expected in the output.
        const char* firstQuilt;    // the first line of the first "Quilt"
        const char* firstSurface;  // what follows "surfaceId="41" " in its first "SurfaceMesh"
    } cases[] = {
        {"ProQuiltToGeomitem", R"(<Quilt isBackupGeometry="false">)", R"(color="1 1 0" numVertices="3")"},
        {"ProQuiltIsBackupgeometry", R"(isModelitemHidden="false" isBackupGeometry="false" isInactive="false">)",
         R"(color="1 1 0" numVertices="3")"},
        {"ProGeomitemIsInactive", R"(isModelitemHidden="false" isBackupGeometry="false" isInactive="false">)",
         R"(color="1 1 0" numVertices="3")"},
        {"ProSurfaceIdGet", R"(isInactive="false">)", ""},
        {"ProModelitemInit", R"(isInactive="false">)", R"(numVertices="3")"},
        {"ProColormapGet", R"(isInactive="false">)", R"(color="1 1 0" numVertices="3")"},
        {"ProSurfacetessellationinputAlloc", R"(isInactive="false">)", R"(color="1 1 0" )"},
        {"ProSurfacetessellationinputChordheightSet", R"(isInactive="false">)", R"(color="1 1 0" )"},
        {"ProSurfaceTessellationGet", R"(isInactive="false">)", R"(color="1 1 0" )"},
    };
    for (const auto& c : cases) {
        // Each pass fails every call of the one named function with status -1.
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -1}]})");
        ProMdl part = Load("quilts/two_quilts.prt");
        // Clearing pmi makes this pass's Quilts the only one written.
        pmi.Clear();
        WriteQuilts(part);
        std::string quilts = Indented(Written("Quilts"));
        // The first Quilt's line, cut at the line break that follows "<Quilt ".
        std::string firstQuilt = quilts.substr(0, quilts.find('\n', quilts.find("<Quilt ")));
        EXPECT_TRUE(EndsWith(firstQuilt, c.firstQuilt)) << c.call << "\n" << firstQuilt;
        // A firstSurface ending in a space marks a failed tessellation, which leaves the mesh
        // empty.
        bool emptyMesh = std::string(c.firstSurface).ends_with(" ");
        // When the surface id cannot be read, the mesh is written with surfaceId="-1".
        std::string surface = c.call == std::string("ProSurfaceIdGet") ? R"(<SurfaceMesh surfaceId="-1" )"
                                                                       : R"(<SurfaceMesh surfaceId="41" )";
        std::string expected = surface + c.firstSurface + (emptyMesh ? kEmptyMesh : "");
        EXPECT_NE(quilts.find(expected), std::string::npos) << c.call << "\n" << quilts;
    }
}

TEST_F(Quilts, ACommErrorInTheSurfaceVisitEndsTheDescription)
{
    // A session error in the surface visit, or in the appearance read inside it, ends WriteQuilts
    // with a CommError. currentParent is back at pmi, and the scope is closed after the error
    // record.
    for (const char* call : {"ProQuiltSurfaceVisit", "ProSurfaceSideAppearancepropsGet"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl part = Load("quilts/two_quilts.prt");
        pmi.Clear();
        EXPECT_THROW(WriteQuilts(part), CommError) << call;
        EXPECT_EQ(currentParent, &pmi) << call;
    }
    EXPECT_THAT(Records(), ElementsAre("scope", "Tessellate quilts", "4",
                                       "Comm error status= from ProQuiltSurfaceVisit -11", "endScope", "scope",
                                       "Tessellate quilts", "4",
                                       "Comm error status= from ProSurfaceSideAppearancepropsGet -11", "endScope"));
}

// A part whose mesh took in its quilts gets no "Quilts"; the top part, whose
// meshes come from its combined states, always does, and so does an assembly.
TEST_F(Quilts, TheComponentGetsQuiltsUnlessThePartMeshTookThemIn)
{
    // Quilts are written only when importQuilts and tessellate are both on. A part whose mesh took
    // its quilts in gets them only as the top model.
    struct Case {
        const char* model;
        bool isTop;
        bool importQuilts;
        bool tessellate;
        bool quilts;
    } cases[] = {
        {"part_meshes/quilts_give_the_facets.prt", false, true, true, false},
        {"part_meshes/quilts_give_the_facets.prt", true, true, true, true},
        {"quilts/two_quilts.prt", false, true, true, true},
        {"quilts/two_quilts.prt", false, false, true, false},
        {"quilts/two_quilts.prt", false, true, false, false},
    };
    for (const auto& c : cases) {
        ProMdl model = Load(c.model);
        describedModels = {model};
        placedModels = {model};
        // suppGeomLevel is set to "All" so that this level does not keep quilts out in any case.
        translationOptions.suppGeomLevel = "All";
        translationOptions.importQuilts = c.importQuilts;
        translationOptions.tessellate = c.tessellate;
        pmi.Clear();
        // isTop picks the top-model path, which gets the quilts even for the part whose mesh took
        // them in.
        TraverseComponent(model, c.isTop);
        const TiXmlElement* component = Written("Component");
        EXPECT_EQ(component->FirstChildElement("Quilts") != nullptr, c.quilts) << c.model << " " << c.isTop;
    }
}

}  // namespace
