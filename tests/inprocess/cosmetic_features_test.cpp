// "Cosmetic": the bordering-edge rule and its dependence on the order of the
// items, the sketch sections with sampled curves and texts, and the failure
// roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "tests/support/run_records.h"
#include "tests/support/writer_test.h"
#include "writer/cosmetic_features.h"
#include "writer/writer_state.h"

namespace {

using ::testing::IsEmpty;

// Each check loads the cosmetic-features part and writes one feature's "Cosmetic" into a freshly
// cleared `pmi`.
class CosmeticFeatures : public WriterTest {
protected:
    // The model is kept so that Cosmetic() can build feature handles on it.
    ProMdl LoadModel() { return model_ = Load("supplemental_geometry/cosmetic_features.prt"); }

    // The "Cosmetic" of feature `id`, written on its own.
    const TiXmlElement* Cosmetic(int id)
    {
        // Clearing first lets Written find this feature's element and no earlier one.
        pmi.Clear();
        WriteCosmeticFeature({PRO_FEATURE, id, model_});
        return Written("Cosmetic");
    }

    static std::string Outline(const TiXmlElement* element)
    {
        // Only these attributes appear in the outline, so point coordinates and matrices are
        // checked apart from it.
        return WriterTest::Outline(element, {"id", "type", "numSections", "numGeomitems", "isInactive", "edgeType",
                                             "facId1", "facId2", "numPoints", "numEntityIds", "entityType", "string"});
    }

    // Stays null until LoadModel runs, and every test calls LoadModel before Cosmetic().
    ProMdl model_ = nullptr;
};

TEST_F(CosmeticFeatures, AnEdgeBorderingSurfacesNotListedBeforeItEndsTheCosmetic)
{
    LoadModel();
    // The written coordinates depend on this scale, which the Points check below relies on.
    metresPerModelUnit = 0.001;
    struct Case {
        int feature;
        const char* outline;
    } cases[] = {
        // Its second face is none of the feature's surfaces: no sections.
        {40, R"(Cosmetic id=40 type=FEATURE
  Geomitems numGeomitems=2
    Geomitem id=1 type=SURFACE isInactive=false
    Geomitem id=11 type=EDGE isInactive=true
      Edge edgeType=3 facId1=1 facId2=9 numPoints=2
        Points
)"},
        // Both faces listed before the edge: the sections follow, none here.
        {41, R"(Cosmetic id=41 type=FEATURE numSections=0
  Geomitems numGeomitems=3
    Geomitem id=1 type=SURFACE isInactive=false
    Geomitem id=2 type=SURFACE isInactive=false
    Geomitem id=12 type=EDGE isInactive=false
)"},
        // The same faces listed after the edge do not count.
        {42, R"(Cosmetic id=42 type=FEATURE
  Geomitems numGeomitems=3
    Geomitem id=13 type=EDGE isInactive=false
      Edge edgeType=1 facId1=2 facId2=1 numPoints=1
        Points
    Geomitem id=1 type=SURFACE isInactive=false
    Geomitem id=2 type=SURFACE isInactive=false
)"},
    };
    // When the edge ends the Cosmetic, "numSections" is left out and the edge's own "Edge" details
    // are written. When the edge's faces come first, there are no "Edge" details.
    for (const auto& c : cases) {
        EXPECT_EQ(Outline(Cosmetic(c.feature)), c.outline) << c.feature;
    }
    // The path runs from "Geomitems" to its last child (the edge's "Geomitem"), then to "Edge",
    // then to "Points".
    EXPECT_EQ(Indented(Cosmetic(40)->FirstChildElement()->LastChild()->FirstChildElement()->FirstChildElement()),
              "<Points v0=\"0 0 0\" v1=\"0.004 0 0\" />\n");
    // No text was written, so the flag that asks for a text export stays false.
    EXPECT_FALSE(cosmeticTextWritten);
}

TEST_F(CosmeticFeatures, SketchSectionsWithSampledCurvesAndTexts)
{
    LoadModel();
    metresPerModelUnit = 0.001;
    const TiXmlElement* cosmetic = Cosmetic(43);
    // Points, coordinate systems, projected and construction entities give
    // nothing; a section without its location stays empty.
    EXPECT_EQ(Outline(cosmetic), R"(Cosmetic id=43 type=FEATURE numSections=3
  Geomitems numGeomitems=0
  Section numEntityIds=7
    Curve entityType=2D_LINE
      Points
    Curve entityType=2D_ARC
      Points
    Text string=Ünïcode ✓
  Section
  Section numEntityIds=1
    Curve entityType=2D_LINE
      Points
)");
    const TiXmlElement* section = cosmetic->FirstChildElement("Section");
    // A 4x4 matrix is written as 16 values, with the section's offset in the last row.
    EXPECT_EQ(AttributeOf(section, "matrix"), "1 0 0 0 0 1 0 0 0 0 1 0 0.01 0.02 0.03 1");
    EXPECT_EQ(Indented(section->FirstChildElement("Curve")),
              "<Curve entityType=\"2D_LINE\">\n  <Points v0=\"0 0 0\" v1=\"0.01 0 0\" />\n</Curve>\n");
    // The arc at the parameters k / 63, from 0 to a quarter turn, as saved.
    auto saved = SavedAndRead(*section->FirstChildElement("Curve")->NextSiblingElement("Curve")->FirstChildElement());
    const TiXmlElement* arc = saved->RootElement();
    int count = 0;
    for (const TiXmlAttribute* a = arc->FirstAttribute(); a != nullptr; a = a->Next()) {
        ++count;
    }
    // 64 attributes, v0 to v63, one for each parameter k / 63.
    EXPECT_EQ(count, 64);
    EXPECT_EQ(AttributeOf(arc, "v0"), "0.01 0 0");
    // k = 21 is a third of the quarter turn, which is 30°. That gives 0.01·cos 30° ≈ 0.00866025
    // and 0.01·sin 30° = 0.005.
    EXPECT_EQ(AttributeOf(arc, "v21"), "0.00866025 0.005 0");
    // At a quarter turn the x value comes from the cosine of the floating-point π/2, which is not
    // exactly zero, so 6.12323e-19 is kept as written.
    EXPECT_EQ(AttributeOf(arc, "v63"), "6.12323e-19 0.01 0");
    EXPECT_EQ(Indented(section->FirstChildElement("Text")),
              "<Text corner1=\"0.001 0.002 0\" corner2=\"0.031 0.008 0\" string=\"Ünïcode ✓\" />\n");
    EXPECT_TRUE(cosmeticTextWritten);
}

TEST_F(CosmeticFeatures, WithoutATextNothingAsksForTheStepExport)
{
    LoadModel();
    // Feature 40 does hold a text section, but its edge ends the Cosmetic before any section is
    // written, so no text is written and the flag stays false.
    for (int feature : {40, 41, 42, 44}) {
        Cosmetic(feature);
    }
    EXPECT_FALSE(cosmeticTextWritten);
}

TEST_F(CosmeticFeatures, FailedCallsLeaveOutWhatNeededThem)
{
    struct Case {
        const char* faults;
        int feature;
        const char* outline;
    } cases[] = {
        {R"([{"call": "ProFeatureNumSectionsGet", "status": -1}])", 43, R"(Cosmetic id=43 type=FEATURE
  Geomitems numGeomitems=0
)"},
        {R"([{"call": "ProFeatureSectionCopy", "status": -1, "nth": 1},
            {"call": "ProSectionEntityIdsGet", "status": -1, "nth": 1}])", 43, R"(Cosmetic id=43 type=FEATURE numSections=3
  Geomitems numGeomitems=0
  Section
  Section
  Section
)"},
        {R"([{"call": "ProSectionEntityGet", "status": -1, "nth": 1},
            {"call": "ProSectionEntityIsProjection", "status": -1, "nth": 6},
            {"call": "ProSectionEntityEval", "status": -1, "nth": 2}])", 43, R"(Cosmetic id=43 type=FEATURE numSections=3
  Geomitems numGeomitems=0
  Section numEntityIds=7
  Section
  Section numEntityIds=1
    Curve entityType=2D_LINE
      Points
)"},
        // An edge whose faces cannot be read is passed over; one whose points
        // cannot be read has none.
        {R"([{"call": "ProEdgeNeighborsGet", "status": -1}, {"call": "ProGeomitemIsInactive", "status": -1}])", 40,
         R"(Cosmetic id=40 type=FEATURE numSections=1
  Geomitems numGeomitems=2
    Geomitem id=1 type=SURFACE isInactive=false
    Geomitem id=11 type=EDGE isInactive=false
  Section numEntityIds=1
    Text string=never
)"},
        {R"([{"call": "ProEdgeTessellationGet", "status": -1}])", 40, R"(Cosmetic id=40 type=FEATURE
  Geomitems numGeomitems=2
    Geomitem id=1 type=SURFACE isInactive=false
    Geomitem id=11 type=EDGE isInactive=true
      Edge edgeType=3 facId1=1 facId2=9 numPoints=0
        Points
)"},
    };
    for (const auto& c : cases) {
        // Each case swaps in its own fault settings and reloads the model before writing.
        UseSettings(std::string(R"({"faults": )") + c.faults + "}");
        LoadModel();
        EXPECT_EQ(Outline(Cosmetic(c.feature)), c.outline) << c.faults;
        // Even when calls fail, the writer returns `currentParent` to `pmi`, so later elements are
        // not nested under a half-written one.
        EXPECT_EQ(currentParent, &pmi);
    }
    // None of these failures leave a record, because only comm errors are logged.
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(CosmeticFeatures, ACommErrorEndsTheRunWithTheElementsLinked)
{
    // Status -11 is tried on each call of the visit in turn, and each one throws CommError.
    for (const char* call : {"ProFeatureGeomitemVisit", "ProFeatureNumSectionsGet", "ProFeatureSectionCopy",
                             "ProSectionLocationGet", "ProSectionEntityIdsGet", "ProSectionEntityGet",
                             "ProSectionEntityIsProjection", "ProSectionEntityIsConstruction", "ProSectionEntityEval"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        LoadModel();
        pmi.Clear();
        EXPECT_THROW(WriteCosmeticFeature({PRO_FEATURE, 43, model_}), CommError) << call;
        // The Cosmetic is already linked into `pmi` when the throw happens, and the parent pointer
        // has been restored.
        EXPECT_NE(Written("Cosmetic"), nullptr) << call;
        EXPECT_EQ(currentParent, &pmi) << call;
    }
    std::vector<std::string> records = Records();
    // The nine failing runs leave 18 records together, and the final one names the last call in
    // the list.
    EXPECT_EQ(records.size(), 18u);
    EXPECT_EQ(records.back(), "Comm error status= from ProSectionEntityEval -11");
}

}  // namespace
