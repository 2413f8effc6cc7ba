// "SimpReps" with their part meshes: the active representation of a part,
// a representation item, the retry with quilts and the surface colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/run_records.h"
#include "tests/support/writer_test.h"
#include "writer/part_meshes.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// The fixture reads back ProPartTessellate journal lines and the first representation's mesh, to
// check both what was asked of the session and what was written.
class PartMeshes : public WriterTest {
protected:
    // The journal's tessellation lines.
    std::vector<std::string> TessellateCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& line : Journal()) {
            if (line.rfind("ProPartTessellate", 0) == 0) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    // "PartMesh" of the first "SimpRep".
    const TiXmlElement* PartMesh() const
    {
        // Each level may be missing, and the helper then returns null instead of dereferencing it.
        const TiXmlElement* simpReps = Written("SimpReps");
        const TiXmlElement* simpRep = simpReps == nullptr ? nullptr : simpReps->FirstChildElement("SimpRep");
        return simpRep == nullptr ? nullptr : simpRep->FirstChildElement("PartMesh");
    }
};

TEST_F(PartMeshes, TheActiveRepresentationOfAPartWithItsSurfacesAndColours)
{
    ProMdl part = Load("part_meshes/surface_colors.prt");
    metresPerModelUnit = 0.001;
    EXPECT_FALSE(WriteSimpReps(part, false));
    // Chord height is 0.0001 metres divided by metres per model unit: 0.0001 / 0.001 = 0.1 model
    // units. Points come out in metres. A surface without appearance (13) gets no color, and a
    // surface with no triangles still gets its points and normals.
    EXPECT_EQ(Indented(Written("SimpReps")), R"(<SimpReps>
  <SimpRep simpRepType="PRO_SIMPREP_MASTER_REP">
    <PartMesh chordHeightInModelUnits="0.1" angleControl="0.5" numSurfaces="4">
      <SurfaceMesh numVertices="3" surfaceId="11" color="1 0 0" numTriangles="1" tri0="0 1 2">
        <Points v0="0 0 0" v1="0.01 0 0" v2="0 0.01 0" />
        <Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" />
      </SurfaceMesh>
      <SurfaceMesh numVertices="4" surfaceId="12" color="0 0 1" numTriangles="2" tri0="0 1 2" tri1="0 2 3">
        <Points v0="0 0 0.005" v1="0.02 0 0.005" v2="0.02 0.01 0.005" v3="0 0.01 0.005" />
        <Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" v3="0 0 1" />
      </SurfaceMesh>
      <SurfaceMesh numVertices="3" surfaceId="13" numTriangles="1" tri0="2 1 0">
        <Points v0="0 0 0" v1="0 0 0.001" v2="0 0.001 0" />
        <Normals v0="1 0 0" v1="1 0 0" v2="1 0 0" />
      </SurfaceMesh>
      <SurfaceMesh numVertices="1" surfaceId="14" numTriangles="0">
        <Points v0="0.005 0.005 0.005" />
        <Normals v0="0 1 0" />
      </SurfaceMesh>
    </PartMesh>
  </SimpRep>
</SimpReps>
)");
    // The last field of the journal line is the quilt flag. One call with 0 means no retry was
    // needed.
    EXPECT_THAT(TessellateCalls(), ElementsAre("ProPartTessellate surface_colors 0.1 0.5 0"));
}

TEST_F(PartMeshes, TessellationOffKeepsTheRepresentationWithoutAMesh)
{
    ProMdl part = Load("part_meshes/surface_colors.prt");
    translationOptions.tessellate = false;
    // With tessellation off, the representation is still written but without a "PartMesh", and the
    // session is never asked to tessellate.
    EXPECT_TRUE(WriteSimpReps(part, false));
    EXPECT_EQ(Indented(Written("SimpReps")), R"(<SimpReps>
  <SimpRep simpRepType="PRO_SIMPREP_MASTER_REP" />
</SimpReps>
)");
    EXPECT_TRUE(TessellateCalls().empty());
}

TEST_F(PartMeshes, TheRetryWithQuiltsReadsOnlyTheFirstRecord)
{
    struct Case {
        const char* part;
        const char* faults;
        bool tookInQuilts;
        std::vector<std::string> calls;
        int numSurfaces;
        int firstSurfaceId;
    } cases[] = {
        {"surface_colors", "[]", false, {"0"}, 4, 11},
        {"quilts_give_the_facets", "[]", true, {"0", "1"}, 2, 31},
        {"no_facets_at_all", "[]", false, {"0", "1"}, 1, 21},
        // A first call that fails has no first record: the retry decides.
        {"surface_colors", R"([{"call": "ProPartTessellate", "status": -1, "nth": 1}])", true, {"1"}, 4, 11},
        {"surface_colors", R"([{"call": "ProPartTessellate", "status": -1}])", false, {}, 0, 0},
        // A record array the session cannot size counts as empty.
        {"surface_colors", R"([{"call": "ProArraySizeGet", "status": -1}])", false, {"0", "1"}, 0, 0},
    };
    for (const auto& c : cases) {
        UseSettings(std::string(R"({"faults": )") + c.faults + "}");
        ProMdl part = Load(std::string("part_meshes/") + c.part + ".prt");
        pmi.Clear();
        // Journal lines are cumulative across cases, so only those after this count belong to the
        // current case.
        size_t earlier = TessellateCalls().size();
        // WritePartMesh returns true only when the retry with quilts gave the mesh.
        EXPECT_EQ(WritePartMesh(part), c.tookInQuilts) << c.part << c.faults;
        std::vector<std::string> flags;
        for (const auto& call : Last(TessellateCalls(), TessellateCalls().size() - earlier)) {
            // The last character of each tessellation line is its quilt flag, "0" or "1".
            flags.push_back(call.substr(call.size() - 1));
        }
        EXPECT_EQ(flags, c.calls) << c.part << c.faults;
        const TiXmlElement* mesh = pmi.FirstChildElement("PartMesh");
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(AttributeOf(mesh, "numSurfaces"), std::to_string(c.numSurfaces)) << c.part << c.faults;
        const TiXmlElement* first = mesh->FirstChildElement("SurfaceMesh");
        // A mesh without surfaces yields 0, which matches the cases that expect no first surface.
        EXPECT_EQ(first == nullptr ? 0 : std::stoi(AttributeOf(first, "surfaceId")), c.firstSurfaceId);
    }
}

TEST_F(PartMeshes, TheRetryIsJournalledWithQuiltsIncluded)
{
    ProMdl part = Load("part_meshes/quilts_give_the_facets.prt");
    EXPECT_TRUE(WritePartMesh(part));
    EXPECT_THAT(TessellateCalls(), ElementsAre("ProPartTessellate quilts_give_the_facets 0.0001 0.5 0",
                                               "ProPartTessellate quilts_give_the_facets 0.0001 0.5 1"));
}

// Chord height = 0.0001 m / metres per unit: 0.0001 / 0.0254 = 0.00393701 and 0.0001 / 1.0 =
// 0.0001. A finer chord in model terms gives the expected larger vertex and triangle counts.
TEST_F(PartMeshes, TheChordHeightIsInModelUnitsAndShapesFollowIt)
{
    struct Case {
        double metresPerModelUnit;
        const char* chordHeight;
        const char* cylinder[2];  // numVertices, numTriangles
        const char* sphere[2];
    } cases[] = {
        {0.001, "0.1", {"14", "12"}, {"168", "276"}},
        {0.0254, "0.00393701", {"58", "56"}, {"3277", "6272"}},
        {1.0, "0.0001", {"354", "352"}, {"124608", "247456"}},
    };
    ProMdl part = Load("part_meshes/round_shapes.prt");
    for (const auto& c : cases) {
        metresPerModelUnit = c.metresPerModelUnit;
        pmi.Clear();
        WritePartMesh(part);
        const TiXmlElement* mesh = pmi.FirstChildElement("PartMesh");
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(AttributeOf(mesh, "chordHeightInModelUnits"), c.chordHeight);
        const TiXmlElement* cylinder = mesh->FirstChildElement("SurfaceMesh");
        const TiXmlElement* sphere = cylinder->NextSiblingElement("SurfaceMesh");
        EXPECT_EQ(AttributeOf(cylinder, "numVertices"), c.cylinder[0]) << c.chordHeight;
        EXPECT_EQ(AttributeOf(cylinder, "numTriangles"), c.cylinder[1]) << c.chordHeight;
        EXPECT_EQ(AttributeOf(sphere, "numVertices"), c.sphere[0]) << c.chordHeight;
        EXPECT_EQ(AttributeOf(sphere, "numTriangles"), c.sphere[1]) << c.chordHeight;
    }
}

TEST_F(PartMeshes, TriangleNamesRunWithoutGaps)
{
    ProMdl part = Load("part_meshes/round_shapes.prt");
    metresPerModelUnit = 0.001;
    WritePartMesh(part);
    const TiXmlElement* first = pmi.FirstChildElement("PartMesh")->FirstChildElement("SurfaceMesh");
    // Saving and reading back gives the attributes in written order, so the check sees the
    // sequence a reader would.
    auto saved = SavedAndRead(*first->NextSiblingElement("SurfaceMesh"));
    const TiXmlElement* sphere = saved->RootElement();
    int index = 0;
    for (const TiXmlAttribute* a = sphere->FirstAttribute(); a != nullptr; a = a->Next()) {
        std::string name = a->Name();
        if (name.rfind("tri", 0) == 0) {
            EXPECT_EQ(name, "tri" + std::to_string(index));
            ++index;
        }
    }
    // Names run tri0, tri1, … with no gaps, and the count matches the sphere's 276 triangles at
    // 0.001 metres per unit.
    EXPECT_EQ(index, 276);
}

TEST_F(PartMeshes, ARepresentationItemWithTheMeshOfItsModel)
{
    ProMdl part = Load("part_meshes/with_representations.prt");
    // Id 7 writes nothing. MISSING (6) is written without a mesh, and LIGHT (5) is meshed from the
    // model it names.
    WriteSimpRep({PRO_SIMP_REP, 5, part});
    WriteSimpRep({PRO_SIMP_REP, 6, part});
    WriteSimpRep({PRO_SIMP_REP, 7, part});
    std::string written;
    for (const TiXmlElement* e = pmi.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        written += Indented(e);
    }
    EXPECT_EQ(written, R"(<SimpRep name="LIGHT" id="5" type="SIMP_REP" ownerName="with_representations" ownerId="1" ownerType="PART" simpRepType="PRO_SIMPREP_GRAPH_REP" isDefaultRep="true">
  <PartMesh chordHeightInModelUnits="0.0001" angleControl="0.5" numSurfaces="1">
    <SurfaceMesh numVertices="3" surfaceId="11" numTriangles="1" tri0="0 1 2">
      <Points v0="0 0 0" v1="1 0 0" v2="0 1 0" />
      <Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" />
    </SurfaceMesh>
  </PartMesh>
</SimpRep>
<SimpRep name="MISSING" id="6" type="SIMP_REP" ownerName="with_representations" ownerId="1" ownerType="PART" simpRepType="PRO_SIMPREP_USER_DEFINED" isDefaultRep="false" />
)");
    // The representation's model is retrieved by name ("light_rep"), and that model, not the part,
    // is tessellated.
    EXPECT_TRUE(HasRun(Journal(), {"ProSimprepMdlnameRetrieve with_representations 2 LIGHT -> light_rep",
                                   "ProPartTessellate light_rep 0.0001 0.5 0"}));
}

// The cases show how each failed getter affects the output. A failed type leaves no "SimpRep" at
// all. A failed default check writes isDefaultRep="false" and keeps the mesh. Any failed name or
// retrieval closes the element without a mesh.
TEST_F(PartMeshes, FailedGettersOfARepresentation)
{
    struct Case {
        const char* call;
        const char* written;
    } cases[] = {
        {"ProSimprepTypeGet", ""},
        {"ProSimprepIsDefault", R"(isDefaultRep="false">)"},
        {"ProModelitemNameGet", R"(isDefaultRep="true" />)"},
        {"ProMdlMdlnameGet", R"(isDefaultRep="true" />)"},
        {"ProMdlFiletypeGet", R"(isDefaultRep="true" />)"},
        {"ProSimprepMdlnameRetrieve", R"(isDefaultRep="true" />)"},
    };
    for (const auto& c : cases) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -1}]})");
        ProMdl part = Load("part_meshes/with_representations.prt");
        pmi.Clear();
        WriteSimpRep({PRO_SIMP_REP, 5, part});
        const TiXmlElement* simpRep = pmi.FirstChildElement("SimpRep");
        std::string printed = simpRep == nullptr ? "" : Indented(simpRep);
        std::string firstLine = printed.substr(0, printed.find('\n'));
        // std::min keeps the start inside firstLine, so an empty print compares as "" instead of
        // throwing.
        EXPECT_EQ(firstLine.substr(firstLine.size() - std::min(firstLine.size(), std::string(c.written).size())),
                  c.written)
            << c.call;
    }
}

// The session hands out a model name that fills the whole buffer without its
// end: the representation is asked for by the name cut to the buffer.
TEST_F(PartMeshes, ALongModelNameIsEndedBeforeTheRepresentationIsRetrieved)
{
    const std::string modelName =
        "a_part_with_a_representation_whose_model_name_fills_the_whole_buffer_and_comes_without_its_end";
    ProMdl part = Load("part_meshes/" + modelName + ".prt");
    WriteSimpRep({PRO_SIMP_REP, 5, part});
    std::vector<std::string> retrievals;
    for (const auto& line : Journal()) {
        if (line.rfind("ProSimprepMdlnameRetrieve", 0) == 0) {
            retrievals.push_back(line);
        }
    }
    // The name is cut to PRO_MDLNAME_SIZE - 1 characters, leaving room for the terminator. The
    // retrieval is journalled as not found, so no "PartMesh" follows.
    EXPECT_THAT(retrievals, ElementsAre("ProSimprepMdlnameRetrieve " + modelName.substr(0, PRO_MDLNAME_SIZE - 1) +
                                        " 2 LIGHT not found"));
    const TiXmlElement* simpRep = pmi.FirstChildElement("SimpRep");
    ASSERT_NE(simpRep, nullptr);
    EXPECT_EQ(simpRep->FirstChildElement("PartMesh"), nullptr);
}

TEST_F(PartMeshes, ARepresentationTypeTheSessionCannotTellIsUnknown)
{
    // Unlike WriteSimpRep, which writes nothing when the type cannot be read, WriteActiveSimpRep
    // writes the element with type "unknown".
    UseSettings(R"({"faults": [{"call": "ProSimprepTypeGet", "status": -1}]})");
    ProMdl part = Load("part_meshes/no_facets_at_all.prt");
    translationOptions.tessellate = false;
    WriteActiveSimpRep(part);
    EXPECT_EQ(AttributeOf(pmi.FirstChildElement("SimpRep"), "simpRepType"), "unknown");
}

TEST_F(PartMeshes, ACommErrorInATessellationCallEndsTheDescription)
{
    // Status -11 from any of these calls throws CommError. Afterwards currentParent is back at
    // pmi, so the writer's parent is restored as the exception passes.
    for (const char* call : {"ProPartTessellate", "ProModelitemInit", "ProSurfaceSideAppearancepropsGet",
                             "ProGeomitemBodyGet"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl part = Load("part_meshes/surface_colors.prt");
        pmi.Clear();
        EXPECT_THROW(WriteSimpReps(part, false), CommError) << call;
        EXPECT_EQ(currentParent, &pmi) << call;
    }
}

}  // namespace

// Each representation the top part's combined states refer to is described
// once, in the order of first discovery, scanning each state's references
// from the last.
TEST_F(PartMeshes, TheTopPartDescribesTheRepresentationsOfItsCombinedStates)
{
    struct Case {
        const char* faults;
        std::vector<std::string> simpReps;
    } cases[] = {
        {"[]", {"LIGHT 1", "HEAVY 1"}},
        {R"([{"call": "ProMdlCombstatesGet", "status": -1}])", {}},
        // A state whose data cannot be read is passed over.
        {R"([{"call": "ProCombstateDataGet", "status": -1}])", {}},
        {R"([{"call": "ProCombstateDataGet", "status": -1, "nth": 1}])", {"LIGHT 1", "HEAVY 1"}},
    };
    for (const auto& c : cases) {
        UseSettings(std::string(R"({"faults": )") + c.faults + "}");
        ProMdl part = Load("part_meshes/combined_state_representations.prt");
        pmi.Clear();
        // WriteSimpReps returns false here in every case, whichever calls fail.
        EXPECT_FALSE(WriteSimpReps(part, true)) << c.faults;
        std::vector<std::string> simpReps;
        for (const TiXmlElement* e = Written("SimpReps")->FirstChildElement(); e != nullptr;
             e = e->NextSiblingElement()) {
            const TiXmlElement* mesh = e->FirstChildElement("PartMesh");
            // "(none)" marks a representation written without a "PartMesh".
            simpReps.push_back(AttributeOf(e, "name") + " " + (mesh == nullptr ? "(none)" : AttributeOf(mesh, "numSurfaces")));
        }
        EXPECT_EQ(simpReps, c.simpReps) << c.faults;
    }
}

TEST_F(PartMeshes, ACommErrorReadingTheCombinedStatesEndsTheDescription)
{
    // A status of -11 while reading the combined states throws CommError, and currentParent is
    // restored to pmi as with the tessellation calls.
    for (const char* call : {"ProMdlCombstatesGet", "ProCombstateDataGet"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl part = Load("part_meshes/combined_state_representations.prt");
        pmi.Clear();
        EXPECT_THROW(WriteSimpReps(part, true), CommError) << call;
        EXPECT_EQ(currentParent, &pmi) << call;
    }
}
