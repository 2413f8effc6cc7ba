// Harness meshes: the whole harness or cable by cable, with the cable
// colours and the chord height handed to the session.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/run_records.h"
#include "tests/support/writer_test.h"
#include "writer/harness_meshes.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// Fixture with nothing of its own: loading, fault settings, the written-element lookups, the
// records and the journal all come from WriterTest.
class HarnessMeshes : public WriterTest {};

TEST_F(HarnessMeshes, AWholeHarnessWithoutHarnessesOfItsOwnHasTheDefaultColour)
{
    ProMdl loom = Load("harness_meshes/plain_loom.prt");
    // Sets the unit scale the writer applies to coordinates; the expected points below are given
    // at this scale.
    metresPerModelUnit = 0.001;
    EXPECT_EQ(WriteHarnessMeshes(loom), PRO_TK_NO_ERROR);
    // Written straight under Harness with surfaceId 9999, and with the default colour "0 0.5 0"
    // and method DEFAULT because the model has no harness to take a cable colour from.
    EXPECT_EQ(Indented(Written("Harness")), R"(<Harness>
  <SurfaceMesh surfaceId="9999" color="0 0.5 0" cableColorMethod="DEFAULT" numVertices="6" numTriangles="2" tri0="0 1 2" tri1="3 5 4">
    <Points v0="0 0 0" v1="0.001 0 0" v2="0 0.001 0" v3="0 0 0.001" v4="0.001 0 0.001" v5="0 0.001 0.001" />
    <Normals v0="0 0 1" v1="0 0 1" v2="0 0 1" v3="0 0 1" v4="0 0 1" v5="0 0 1" />
  </SurfaceMesh>
</Harness>
)");
    // Records alternate a level and a message; a successful whole-harness pass leaves only its
    // level-1 progress message.
    EXPECT_THAT(Records(), ElementsAre("1", "Tessellating Wire Harness"));
}

TEST_F(HarnessMeshes, AWholeHarnessTakesTheRgbColourOfItsFirstHarnesssFirstCable)
{
    ProMdl loom = Load("harness_meshes/colored_loom.prt");
    WriteHarnessMeshes(loom);
    const TiXmlElement* mesh = Written("Harness")->FirstChildElement("SurfaceMesh");
    // The colour comes from the first cable of the first harness and is written with the RGB
    // method.
    EXPECT_EQ(AttributeOf(mesh, "color"), "0.25 0.5 1");
    EXPECT_EQ(AttributeOf(mesh, "cableColorMethod"), "PRO_COLOR_METHOD_RGB");
}

TEST_F(HarnessMeshes, CableByCableWhenTheWholeHarnessCannotBeTessellated)
{
    ProMdl loom = Load("harness_meshes/cable_by_cable.prt");
    // The whole-harness call fails, yet the result is PRO_TK_NO_ERROR because the cable-by-cable
    // pass that follows succeeds.
    EXPECT_EQ(WriteHarnessMeshes(loom), PRO_TK_NO_ERROR);
    // One Cable element per cable, named after it. The colour is chosen per cable: RGB_WIRE keeps
    // its RGB colour, PAINTED_WIRE takes the grey of its surface appearance with method DEFAULT,
    // and BARE_WIRE falls back to the default green.
    EXPECT_EQ(Indented(Written("Harness")), R"(<Harness>
  <Cable name="RGB_WIRE">
    <SurfaceMesh surfaceId="0" color="1 0 0" cableColorMethod="PRO_COLOR_METHOD_RGB" numVertices="1" numTriangles="0">
      <Points v0="0 0 0" />
      <Normals v0="0 0 1" />
    </SurfaceMesh>
  </Cable>
  <Cable name="PAINTED_WIRE">
    <SurfaceMesh surfaceId="2" color="0.5 0.5 0.5" cableColorMethod="DEFAULT" numVertices="1" numTriangles="0">
      <Points v0="0 0 1" />
      <Normals v0="0 0 1" />
    </SurfaceMesh>
  </Cable>
  <Cable name="BARE_WIRE">
    <SurfaceMesh surfaceId="3" color="0 0.5 0" cableColorMethod="DEFAULT" numVertices="1" numTriangles="0">
      <Points v0="0 0 2" />
      <Normals v0="0 0 1" />
    </SurfaceMesh>
  </Cable>
</Harness>
)");
    // The failed whole-harness call is logged at level 3 with its status, and level-1 progress for
    // the fallback follows it.
    EXPECT_THAT(Records(), ElementsAre("1", "Tessellating Wire Harness", "3",
                                       "ProHarnessTessellationGet returned != PRO_TK_NO_ERROR. Status: -1", "1",
                                       "Tessellating Cables"));
}

TEST_F(HarnessMeshes, WhatEachModelGets)
{
    // Each case loads a model with the listed session faults injected, then checks the returned
    // status and a fragment of the indented Harness text. A fault with "nth" fails only that
    // numbered call, counted from 1.
    struct Case {
        const char* model;
        const char* faults;
        const char* written;
        ProError result;
    } cases[] = {
        {"empty_loom", "[]", "<Harness />\n", PRO_TK_NO_ERROR},
        {"no_harness", "[]", "(none)", PRO_TK_E_NOT_FOUND},
        // No input to tessellate with: neither road runs.
        {"plain_loom", R"([{"call": "ProSurfacetessellationinputAlloc", "status": -1}])", "(none)",
         PRO_TK_GENERAL_ERROR},
        // A name the session cannot tell is written empty.
        {"cable_by_cable", R"([{"call": "ProCableNameGet", "status": -4, "nth": 1}])", R"(<Cable name="">)", 0},
        // The cable's appearance cannot be read either: the default colour.
        {"cable_by_cable", R"([{"call": "ProSurfaceSideAppearancepropsGet", "status": -1}])",
         R"(surfaceId="2" color="0 0.5 0" cableColorMethod="DEFAULT")", 0},
        {"colored_loom", R"([{"call": "ProAssemblyHarnessesCollect", "status": -1}])",
         R"(color="0 0.5 0" cableColorMethod="DEFAULT")", 0},
        {"colored_loom", R"([{"call": "ProHarnessCablesCollect", "status": -1}])",
         R"(color="0 0.5 0" cableColorMethod="DEFAULT")", 0},
        {"colored_loom", R"([{"call": "ProCableColorGet", "status": -1}])",
         R"(color="0 0.5 0" cableColorMethod="DEFAULT")", 0},
    };
    for (const auto& c : cases) {
        // Settings go in before Load so that the injected faults are in force for the calls made
        // on the loaded model.
        UseSettings(std::string(R"({"faults": )") + c.faults + "}");
        ProMdl model = Load(std::string("harness_meshes/") + c.model + ".prt");
        // Empties what the previous case wrote, so that Written finds this case's Harness element.
        pmi.Clear();
        EXPECT_EQ(WriteHarnessMeshes(model), c.result) << c.model << c.faults;
        std::string written = Indented(Written("Harness"));
        // Only the fragment has to appear, so each case checks just the part its fault changes.
        EXPECT_NE(written.find(c.written), std::string::npos) << c.model << c.faults << "\n" << written;
    }
}

// The chord height option is in millimetres; the writer converts it to metres and divides by
// metresPerModelUnit before handing it to the session.
TEST_F(HarnessMeshes, TheChordHeightIsHandedOverInModelUnits)
{
    struct Case {
        double metresPerModelUnit;
        const char* journal;
        const char* numTriangles;
    } cases[] = {
        {0.001, "ProHarnessTessellationGet round_cable 0.5 0.5", "24"},
        {1.0, "ProHarnessTessellationGet round_cable 0.0005 0.5", "282"},
    };
    // 0.5 mm is 0.0005 m. At 0.001 metres per unit that is 0.5 model units, and at 1.0 it is
    // 0.0005, which is the first number journaled after the model name.
    translationOptions.meshChordHeightInMm = 0.5;
    ProMdl cable = Load("harness_meshes/round_cable.prt");
    for (const auto& c : cases) {
        metresPerModelUnit = c.metresPerModelUnit;
        pmi.Clear();
        WriteHarnessMeshes(cable);
        // The last journaled session call must be the harness tessellation with the converted
        // chord height.
        EXPECT_EQ(Journal().back(), c.journal);
        // The finer chord height of the second case gives many more triangles: 282 against 24.
        EXPECT_EQ(AttributeOf(Written("Harness")->FirstChildElement("SurfaceMesh"), "numTriangles"), c.numTriangles);
    }
}

// Status -11 on any of these calls, in either the whole-harness or the cable-by-cable pass, throws
// CommError instead of being logged and passed over.
TEST_F(HarnessMeshes, ACommErrorEndsTheDescription)
{
    struct Case {
        const char* model;
        const char* call;
    } cases[] = {
        {"plain_loom", "ProHarnessTessellationGet"},
        {"plain_loom", "ProAssemblyHarnessesCollect"},
        {"colored_loom", "ProArraySizeGet"},
        {"cable_by_cable", "ProHarnessCablesCollect"},
        {"cable_by_cable", "ProCableNameGet"},
        {"cable_by_cable", "ProCableTessellationGet"},
        {"cable_by_cable", "ProCableColorGet"},
    };
    for (const auto& c : cases) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -11}]})");
        ProMdl model = Load(std::string("harness_meshes/") + c.model + ".prt");
        pmi.Clear();
        EXPECT_THROW(WriteHarnessMeshes(model), CommError) << c.call;
        // Even though an exception unwinds the writer, the current parent element must be back at
        // the root pmi, so later writing is not attached inside a half-written Harness.
        EXPECT_EQ(currentParent, &pmi) << c.call;
    }
}

}  // namespace
