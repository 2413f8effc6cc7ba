// "SupplementalGeometry" and "Layers": the feature roads of the dispatch,
// what is recorded for the layer states, explode lines, shrinkwraps, curve
// tolerances, layers, the layer status of a feature, and the failure roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "tests/support/run_records.h"
#include "tests/support/writer_test.h"
#include "writer/layers.h"
#include "writer/supp_geom_items.h"
#include "writer/supplemental_geometry.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TypeAndId = std::pair<int, int>;

// Reduces recorded model items to (type, id) pairs in their recorded order, so the lists can be
// compared with plain vector equality.
std::vector<TypeAndId> TypesAndIds(const std::vector<ProModelitem>& items)
{
    std::vector<TypeAndId> result;
    for (const auto& item : items) {
        result.emplace_back(item.type, item.id);
    }
    return result;
}

// Each test loads a model, sets writer state such as isTopComponent or metresPerModelUnit, runs a
// describe function and then inspects the written XML, the recorded item lists, the journal and
// the records.
class SupplementalGeometry : public WriterTest {
protected:
    // Element names with the attributes that tell them apart.
    static std::string Outline(const TiXmlElement* element)
    {
        // Only these four attributes are kept in the outline, enough to tell apart elements with
        // equal element names, such as the two Axis children of one hole.
        return WriterTest::Outline(element, {"name", "id", "curveType", "numPoints"});
    }

    // The session writes the feature-information file into the current folder.
    void SetUp() override
    {
        // The working folder is restored before the base TearDown, so later tests do not run
        // inside this test's folder.
        WriterTest::SetUp();
        here_ = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(here_);
        WriterTest::TearDown();
    }

    // Null when nothing was written; Child dereferences it without a check, so Child may only be
    // used after a describe call that wrote the section.
    const TiXmlElement* Section() const { return Written("SupplementalGeometry"); }

    // The child of "SupplementalGeometry" with that element name and feature id.
    const TiXmlElement* Child(const char* element, int id) const
    {
        // Scans only direct children with that element name; a child whose id is missing or not an
        // integer is skipped and the first match wins, so for hole 8, written both as AxisFeature
        // and PlaneFeature, the element name decides.
        for (const TiXmlElement* c = Section()->FirstChildElement(element); c != nullptr;
             c = c->NextSiblingElement(element)) {
            int childId = 0;
            if (c->QueryIntAttribute("id", &childId) == TIXML_SUCCESS && childId == id) {
                return c;
            }
        }
        return nullptr;
    }

private:
    std::filesystem::path here_;
};

TEST_F(SupplementalGeometry, EachVisibleFeatureTakesItsRoadOfTheDispatch)
{
    ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
    isTopComponent = true;
    EXPECT_EQ(DescribeSupplementalGeometry(model), PRO_TK_NO_ERROR);
    // Feature 8 is written twice, as AxisFeature with its axes and as PlaneFeature with its wall
    // surface, and feature 9 as PlaneFeature and QuiltFeature; EXTRUDE_1 and CUT_1 have no
    // children.
    EXPECT_EQ(Outline(Section()), R"(SupplementalGeometry
  DatumPlane name=DTM1 id=1
    Surface name=DTM1 id=101
  DatumAxis name=A_1 id=3
    Axis name=A_1 id=202
    Axis name=A_2 id=203
  DatumPoint name=PNT0 id=4
    Point name=PNT0 id=301
  DatumCsys name=CS0 id=5
    Csys name=CS0 id=401
  DatumCurve name=CRV id=6
    Curve name=CRV_2 id=602 numPoints=2
      Points
    Axis name=A_3 id=204
  PlaneFeature name=EXTRUDE_1 id=7
  AxisFeature name=HOLE_1 id=8
    Axis name=A_4 id=205
    Axis name=A_5 id=206
  PlaneFeature name=HOLE_1 id=8
    Surface name=HOLE_WALL id=104
  PlaneFeature name=SURF_1 id=9
    Surface name=FREEFORM id=106
  QuiltFeature name=SURF_1 id=9
    Quilt name=QUILT_1 id=701
  PlaneFeature name=CUT_1 id=10
)");
    // Datum features, and holes and cuts with axes; the other features'
    // axes, named surfaces and quilts.
    EXPECT_EQ(TypesAndIds(writtenSuppGeomFeatures),
              (std::vector<TypeAndId>{{PRO_FEATURE, 1}, {PRO_FEATURE, 3}, {PRO_FEATURE, 4}, {PRO_FEATURE, 5},
                                      {PRO_FEATURE, 6}, {PRO_FEATURE, 8}}));
    // Axis 204 under the datum curve is not in this list, and the hole's two axes come before its
    // surface, in the order of the outline.
    EXPECT_EQ(TypesAndIds(writtenSuppGeomItems),
              (std::vector<TypeAndId>{{PRO_AXIS, 205}, {PRO_AXIS, 206}, {PRO_SURFACE, 104}, {PRO_SURFACE, 106},
                                      {PRO_QUILT, 701}}));
    // A successful description leaves only the scope pair around its title.
    EXPECT_THAT(Records(), ElementsAre("scope", "Describe supplemental geometry", "endScope"));
}

TEST_F(SupplementalGeometry, ItemElementsCarryTheirGeometryInMetres)
{
    ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
    // With 0.001 metres per model unit, positions are scaled: the plane origin 0.001 0.002 0.003
    // is the model's 1 2 3, while unit vectors such as e1 and colours are written unscaled.
    metresPerModelUnit = 0.001;
    DescribeSupplementalGeometry(model);
    EXPECT_EQ(Indented(Child("DatumPlane", 1)->FirstChildElement()),
              R"(<Surface name="DTM1" id="101" type="SURFACE" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false" origin="0.001 0.002 0.003" e1="0 1 0" e2="0 0 1" e3="1 0 0" />
)");
    EXPECT_EQ(Indented(Child("DatumAxis", 3)->FirstChildElement()),
              R"(<Axis name="A_1" id="202" type="AXIS" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false" point1="0 0 -0.01" point2="0 0 0.02" color="0.6 0.4 0.2" />
)");
    EXPECT_EQ(Indented(Child("DatumPoint", 4)->FirstChildElement()),
              R"(<Point name="PNT0" id="301" type="POINT" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false" point="0.06 0.03 0.008" />
)");
    EXPECT_EQ(Indented(Child("DatumCsys", 5)->FirstChildElement()),
              R"(<Csys name="CS0" id="401" type="CSYS" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false" origin="0.005 0.005 0" x="0 1 0" y="-1 0 0" z="0 0 1" />
)");
    EXPECT_EQ(Indented(Child("DatumCurve", 6)->FirstChildElement()),
              R"(<Curve name="CRV_2" id="602" type="CURVE" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false" color="1 0 0" lineStyle="PRO_LINESTYLE_DASH" numPoints="2">
  <Points v0="0 0 0" v1="0.01 0 0" />
</Curve>
)");
    // A cylinder holds its frame; a free-form surface has none to write.
    const TiXmlElement* cylinder = Child("PlaneFeature", 8)->FirstChildElement("Surface");
    EXPECT_EQ(AttributeOf(cylinder, "origin"), "0.04 0.02 0");
    EXPECT_EQ(AttributeOf(cylinder, "e3"), "0 0 1");
    const TiXmlElement* freeForm = Child("PlaneFeature", 9)->FirstChildElement("Surface");
    EXPECT_EQ(Indented(freeForm),
              R"(<Surface name="FREEFORM" id="106" type="SURFACE" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false" />
)");
    // The quilt item is written with isModelitemHidden true, unlike the other items of this model.
    EXPECT_EQ(AttributeOf(Child("QuiltFeature", 9)->FirstChildElement(), "isModelitemHidden"), "true");
}

TEST_F(SupplementalGeometry, ExplodeLinesOnlyInTheTopModelWithOneFeatureInformationRequest)
{
    ProMdl model = Load("supplemental_geometry/explode_lines_and_shrinkwraps.asm");
    // Explode lines are written only when isTopComponent is set, and the first one triggers a
    // single feature-information request.
    isTopComponent = true;
    DescribeSupplementalGeometry(model);
    // Shrinkwrap copy-geometry features come out as DatumCurve with curveType EmbeddedShrinkwrap,
    // and their curves 803 and 804 have empty names.
    EXPECT_EQ(Outline(Section()), R"(SupplementalGeometry
  ExplodeLine name=EXPLODE_LINE_1 id=20
    Curve name= id=801 numPoints=2
      Points
  ExplodeLine name=EXPLODE_LINE_2 id=21
    Curve name= id=802 numPoints=2
      Points
  DatumCurve name=COPY_GEOM_1 id=32 curveType=EmbeddedShrinkwrap
    Curve name= id=803 numPoints=2
      Points
  DatumCurve name=COPY_GEOM_2 id=33 curveType=EmbeddedShrinkwrap
    Curve name= id=804 numPoints=2
      Points
  DatumPlane name=DTM_AFTER id=34
)");
    EXPECT_TRUE(featureInfoWritten);
    // Neither the shrinkwrap features 32 and 33 nor their curves are recorded; only the explode
    // lines, their curves and plane 34 are.
    EXPECT_EQ(TypesAndIds(writtenSuppGeomFeatures),
              (std::vector<TypeAndId>{{PRO_FEATURE, 20}, {PRO_FEATURE, 21}, {PRO_FEATURE, 34}}));
    EXPECT_EQ(TypesAndIds(writtenSuppGeomItems), (std::vector<TypeAndId>{{PRO_CURVE, 801}, {PRO_CURVE, 802}}));

    // Described again as another model: no explode lines and no second
    // request; the items of the first description stay recorded.
    pmi.Clear();
    isTopComponent = false;
    DescribeSupplementalGeometry(model);
    EXPECT_EQ(Outline(Section()), R"(SupplementalGeometry
  DatumCurve name=COPY_GEOM_1 id=32 curveType=EmbeddedShrinkwrap
    Curve name= id=803 numPoints=2
      Points
  DatumCurve name=COPY_GEOM_2 id=33 curveType=EmbeddedShrinkwrap
    Curve name= id=804 numPoints=2
      Points
  DatumPlane name=DTM_AFTER id=34
)");
    // The feature list now holds only plane 34, so it reflects the latest description, while the
    // item list still holds the two explode-line curves from the first.
    EXPECT_EQ(TypesAndIds(writtenSuppGeomFeatures), (std::vector<TypeAndId>{{PRO_FEATURE, 34}}));
    EXPECT_EQ(writtenSuppGeomItems.size(), 2u);
    std::vector<std::string> journal = Journal();
    // Counted over the journal of both descriptions: exactly one request, so the second
    // description did not ask again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(),
                         "ProOutputFileMdlnameWrite explode_lines_and_shrinkwraps featureinfo.txt"),
              1);
    // Made before the first explode line's curve is written.
    EXPECT_EQ(journal.at(1), "ProOutputFileMdlnameWrite explode_lines_and_shrinkwraps featureinfo.txt");
    // Index 0 holds the model load, as in the journal checked in CurveToleranceFigures, so the
    // request is the first call the description makes.
    EXPECT_EQ(journal.at(2).rfind("ProCurveTessellationGet 801 ", 0), 0u) << journal.at(2);
    EXPECT_EQ(ReadFile(folder.Path() / "featureinfo.txt").rfind("Feature information of explode_lines_and_shrinkwraps\n", 0),
              0u);
}

TEST_F(SupplementalGeometry, TheFeatureInformationIsAskedForTheDescribedModelWhenTheOwnerIsUnknown)
{
    // Even with the owner lookup failing, the request names the described assembly and the explode
    // line is still written.
    UseSettings(R"({"faults": [{"call": "ProModelitemMdlGet", "status": -1}]})");
    ProMdl model = Load("supplemental_geometry/explode_lines_and_shrinkwraps.asm");
    isTopComponent = true;
    DescribeSupplementalGeometry(model);
    EXPECT_TRUE(featureInfoWritten);
    EXPECT_TRUE(HasRun(Journal(), {"ProOutputFileMdlnameWrite explode_lines_and_shrinkwraps featureinfo.txt"}));
    EXPECT_NE(Child("ExplodeLine", 20), nullptr);
}

TEST_F(SupplementalGeometry, CurveToleranceFigures)
{
    // Arguments are the chord height, metres per model unit, whether the length is known and the
    // length; for an inch model, 0.1 mm is 0.0001 m, which over 0.0254 m per unit is about
    // 0.003937 model units.
    struct Case {
        bool lengthKnown;
        double length;
        double tolerance;
    } cases[] = {
        {true, 100.0, 0.021811631814522194},
        {true, 1000.0, 0.1},
        {false, 0.0, 0.1},
        // A curve of length 0 keeps the chord tolerance.
        {true, 0.0, 0.1},
    };
    for (const auto& c : cases) {
        // An unknown length, a zero length and a length of 1000 all give back the chord tolerance
        // 0.1, while a length of 100 gives the smaller figure.
        EXPECT_EQ(CurveTessellationTolerance(0.1, 0.001, c.lengthKnown, c.length), c.tolerance) << c.length;
    }
    // The chord height is in millimetres; the tolerance in model units.
    EXPECT_EQ(CurveTessellationTolerance(0.1, 0.0254, false, 0.0), 0.1 * 0.001 / 0.0254);

    ProMdl model = Load("supplemental_geometry/curve_lengths.prt");
    metresPerModelUnit = 0.001;
    DescribeSupplementalGeometry(model);
    // The four curves are tessellated in id order, curve 901 with the length-100 figure and the
    // others with 0.1, and the journal holds nothing besides the load and these calls.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ProMdlFiletypeLoad curve_lengths",
                             "ProCurveTessellationGet 901 0.021811631814522194", "ProCurveTessellationGet 902 0.1",
                             "ProCurveTessellationGet 903 0.1", "ProCurveTessellationGet 904 0.1"}));
}

TEST_F(SupplementalGeometry, LayersWithTheirDisplayAndItems)
{
    ProMdl model = Load("supplemental_geometry/layers.asm");
    DescribeLayers(model);
    // Layers are written in visit order with their display status; the first lists a component
    // feature, with its featureType, and an unnamed axis, and the other two have no items.
    EXPECT_EQ(Indented(Written("Layers")), R"(<Layers>
  <Layer name="SHOWN" id="1" type="41" ownerName="layers" ownerId="50" ownerType="ASSEMBLY" layerDisplay="LAYER_TYPE_DISPLAY">
    <LayerItem name="PLATE" id="3" type="FEATURE" ownerName="layers" ownerId="50" ownerType="ASSEMBLY" featureType="COMPONENT" featureSubType="" />
    <LayerItem name="" id="5" type="AXIS" ownerName="layers" ownerId="50" ownerType="ASSEMBLY" />
  </Layer>
  <Layer name="UNREADABLE" id="2" type="41" ownerName="layers" ownerId="50" ownerType="ASSEMBLY" layerDisplay="LAYER_TYPE_BLANK" />
  <Layer name="ODD" id="3" type="41" ownerName="layers" ownerId="50" ownerType="ASSEMBLY" layerDisplay="LAYER_TYPE_NONE" />
</Layers>
)");
    EXPECT_THAT(Records(), ElementsAre("scope", "Describe layers", "endScope"));
}

TEST_F(SupplementalGeometry, AModelWithoutLayersGetsAnEmptyLayersElement)
{
    // Every display-status read fails, but this part has no layers at all, so an empty Layers
    // element is still written.
    UseSettings(R"({"faults": [{"call": "ProLayerDisplaystatusGet", "status": -1}]})");
    ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
    DescribeLayers(model);
    EXPECT_EQ(Indented(Written("Layers")), "<Layers />\n");
    pmi.Clear();
    DescribeLayers(Load("supplemental_geometry/layers.asm"));
    // A display status that cannot be read is no display status.
    EXPECT_EQ(AttributeOf(Written("Layers")->FirstChildElement(), "layerDisplay"), "LAYER_TYPE_NONE");
}

TEST_F(SupplementalGeometry, LayerStatusOfAFeatureOnNoLayerComesFromItsItems)
{
    // The per-item status comes from the callback instead of the session, so each case lists only
    // the items whose answer is not 2.
    ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
    using Answers = std::map<TypeAndId, int>;
    struct Case {
        const char* what;
        int feature;
        Answers answers;  // by item; 2 (on no layer) for any other
        int status;
    } cases[] = {
        {"a feature on a layer answers itself", 3, {{{PRO_FEATURE, 3}, 1}, {{PRO_AXIS, 203}, 0}}, 1},
        {"a datum plane is asked as a datum plane item", 1, {{{PRO_DATUM_PLANE, 101}, 0}, {{PRO_SURFACE, 101}, 1}}, 0},
        {"a datum axis: the last axis answers", 3, {{{PRO_AXIS, 202}, 0}}, 2},
        {"a datum axis: the last axis answers", 3, {{{PRO_AXIS, 202}, 0}, {{PRO_AXIS, 203}, 3}}, 3},
        {"a coordinate system", 5, {{{PRO_CSYS, 401}, 1}}, 1},
        {"a hole: its first axis on a layer", 8, {{{PRO_AXIS, 206}, 3}, {{PRO_SURFACE, 104}, 0}}, 3},
        {"a hole: the first answer that is not 2", 8, {{{PRO_AXIS, 205}, 1}, {{PRO_AXIS, 206}, 3}}, 1},
        {"a cut without axes", 10, {{{PRO_SURFACE, 107}, 0}}, 2},
        {"any other type", 7, {{{PRO_SURFACE, 102}, 0}}, 2},
    };
    for (const auto& c : cases) {
        // The lambda also checks that every item asked about is owned by the described model.
        auto statusOfItem = [&](const ProModelitem& item) {
            EXPECT_EQ(item.owner, model) << c.what;
            auto found = c.answers.find({item.type, item.id});
            return found == c.answers.end() ? 2 : found->second;
        };
        // Traced: for datum axis 3, axis 202 answers 0 but the last axis 203 answers 2, so 2 is
        // returned, and giving 203 the answer 3 returns 3; for hole 8 the first axis whose answer
        // is not 2 decides, so its surface's 0 is never used.
        EXPECT_EQ(SuppGeomFeatureLayerStatusBy({PRO_FEATURE, c.feature, model}, statusOfItem), c.status) << c.what;
    }
}

TEST_F(SupplementalGeometry, AFeatureWhoseVisibilityOrTypeCannotBeReadIsLeftOutAndTheVisitGoesOn)
{
    // Visibility fails for the first feature read and the type fails for the second; DTM1 and PNT0
    // are the features left out.
    UseSettings(R"({"faults": [{"call": "ProFeatureVisibilityGet", "status": -1, "nth": 1},
                               {"call": "ProFeatureTypeGet", "status": -4, "nth": 2},
                               {"call": "ProFeatureShrinkwrapGetRefCopyGeoms", "status": -1}]})");
    ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
    EXPECT_EQ(DescribeSupplementalGeometry(model), PRO_TK_NO_ERROR);
    std::string outline = Outline(Section());
    EXPECT_EQ(outline.find("DTM1"), std::string::npos);
    EXPECT_EQ(outline.find("PNT0"), std::string::npos);
    // A_1 and CUT_1, on either side of the dropped features, are still written.
    EXPECT_NE(outline.find("  DatumAxis name=A_1 id=3\n"), std::string::npos);
    EXPECT_NE(outline.find("  PlaneFeature name=CUT_1 id=10\n"), std::string::npos);

    pmi.Clear();
    isTopComponent = true;
    // The shrinkwrap query failing with -1 drops both DatumCurve features, yet plane 34 after them
    // is still written.
    DescribeSupplementalGeometry(Load("supplemental_geometry/explode_lines_and_shrinkwraps.asm"));
    EXPECT_EQ(Outline(Section()).find("DatumCurve"), std::string::npos);
    EXPECT_NE(Child("DatumPlane", 34), nullptr);
}

TEST_F(SupplementalGeometry, FailedItemCallsLeaveOutWhatNeededThem)
{
    // Each read failing with an ordinary status removes only the attributes it would have filled:
    // no frame on the plane's surface, no points or colour on the axis, no coordinates on the
    // point or the csys.
    UseSettings(R"({"faults": [{"call": "ProAxisDataGet", "status": -1, "nth": 1},
                               {"call": "ProGeomitemToAxis", "status": -4, "nth": 2},
                               {"call": "ProCsysdataGet", "status": -1},
                               {"call": "ProPointCoordGet", "status": -1},
                               {"call": "ProSurfacedataGet", "status": -1, "nth": 1},
                               {"call": "ProColorByTypeGet", "status": -1},
                               {"call": "ProCurvePersistentColorGet", "status": -1},
                               {"call": "ProCurveLinestyleGet", "status": -1},
                               {"call": "ProCurveTessellationGet", "status": -1}]})");
    ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
    DescribeSupplementalGeometry(model);
    const std::string owner = R"(ownerName="features_of_every_kind" ownerId="1" ownerType="PART" isModelitemHidden="false")";
    EXPECT_EQ(Indented(Child("DatumPlane", 1)->FirstChildElement()),
              R"(<Surface name="DTM1" id="101" type="SURFACE" )" + owner + " />\n");
    // The first axis has no data; the second cannot be converted.
    EXPECT_EQ(Indented(Child("DatumAxis", 3)),
              R"(<DatumAxis name="A_1" id="3" type="FEATURE" ownerName="features_of_every_kind" ownerId="1" ownerType="PART" featureType="DATUM AXIS" featureSubType="" isModelitemHidden="false">
  <Axis name="A_1" id="202" type="AXIS" )" + owner + R"( />
</DatumAxis>
)");
    EXPECT_EQ(Indented(Child("DatumPoint", 4)->FirstChildElement()),
              R"(<Point name="PNT0" id="301" type="POINT" )" + owner + " />\n");
    EXPECT_EQ(Indented(Child("DatumCsys", 5)->FirstChildElement()),
              R"(<Csys name="CS0" id="401" type="CSYS" )" + owner + " />\n");
    // A curve whose colour, line style and tessellation all fail still gets lineStyle "unknown",
    // numPoints 0 and an empty Points child.
    EXPECT_EQ(Indented(Child("DatumCurve", 6)->FirstChildElement("Curve")),
              R"(<Curve name="CRV_2" id="602" type="CURVE" )" + owner + R"( lineStyle="unknown" numPoints="0">
  <Points />
</Curve>
)");
    // None of these ordinary failures leaves a record beyond the scope pair.
    EXPECT_THAT(Records(), ElementsAre("scope", "Describe supplemental geometry", "endScope"));
}

TEST_F(SupplementalGeometry, ACommErrorEndsTheRunWithTheElementsLinked)
{
    struct Case {
        const char* call;
        int nth;
        const char* checkedAs;
    } cases[] = {
        {"ProSolidFeatVisit", 1, "ProSolidFeatVisit"},
        {"ProFeatureTypeGet", 2, "ProFeatureTypeGet"},
        {"ProFeatureGeomitemVisit", 1, "ProFeatureGeomitemVisit"},
        {"ProGeomitemToSurface", 1, "ProGeomitemToSurface"},
        {"ProGeomitemToAxis", 1, "ProGeomitemToAxis"},
        {"ProGeomitemToPoint", 1, "ProGeomitemToPoint"},
        {"ProGeomitemToCsys", 1, "ProGeomitemToCsys"},
        {"ProGeomitemToCurve", 1, "ProGeomitemToCurve"},
        {"ProColorByTypeGet", 1, "ProColorByTypeGet"},
        {"ProColormapGet", 1, "ProColormapGet"},
        {"ProCurvePersistentColorGet", 1, "ProCurvePersistentColorGet"},
        {"ProCurveTessellationGet", 1, "ProCurveTessellationGet"},
        {"ProModelitemNameGet", 8, "ProModelitemNameGet"},
    };
    // Each call returns -11 at its chosen nth call, ProModelitemNameGet only at its eighth; after
    // each throw the section must still exist and currentParent must be back at &pmi, so the
    // parent chain was restored while unwinding.
    for (const auto& c : cases) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -11, "nth": )" +
                    std::to_string(c.nth) + "}]}");
        pmi.Clear();
        ProMdl model = Load("supplemental_geometry/features_of_every_kind.prt");
        EXPECT_THROW(DescribeSupplementalGeometry(model), CommError) << c.call;
        EXPECT_NE(Section(), nullptr) << c.call;
        EXPECT_EQ(currentParent, &pmi) << c.call;
    }
    // The shrinkwrap's query is the action's status: a lost session there
    // ends the visit, whose status is checked.
    UseSettings(R"({"faults": [{"call": "ProFeatureShrinkwrapGetRefCopyGeoms", "status": -11}]})");
    pmi.Clear();
    isTopComponent = true;
    EXPECT_THROW(DescribeSupplementalGeometry(Load("supplemental_geometry/explode_lines_and_shrinkwraps.asm")),
                 CommError);
    EXPECT_EQ(currentParent, &pmi);
    UseSettings(R"({"faults": [{"call": "ProMdlLayerVisit", "status": -11}]})");
    pmi.Clear();
    // A lost session during the layer visit also throws, but the Layers element stays in place.
    EXPECT_THROW(DescribeLayers(Load("supplemental_geometry/layers.asm")), CommError);
    EXPECT_NE(Written("Layers"), nullptr);
    // Records accumulate over all these runs; each comm error record sits inside its describe
    // scope, before endScope.
    std::vector<std::string> records = Records();
    EXPECT_TRUE(HasRun(records, {"scope", "Describe supplemental geometry", "4",
                                 "Comm error status= from ProSolidFeatVisit -11", "endScope"}));
    EXPECT_TRUE(HasRun(records, {"4", "Comm error status= from ProFeatureTypeGet -11", "endScope"}));
    // Two entries: one from the ProSolidFeatVisit case and one from the shrinkwrap case, whose
    // lost session surfaces as the visit's status.
    EXPECT_EQ(std::count(records.begin(), records.end(), "Comm error status= from ProSolidFeatVisit -11"), 2);
    // The layer visit's lost session is recorded under ProLayerAction, not under ProMdlLayerVisit,
    // the call that was given the fault.
    EXPECT_TRUE(HasRun(records, {"scope", "Describe layers", "4", "Comm error status= from ProLayerAction -11",
                                 "endScope"}));
}

}  // namespace
