// "Gtols": the release gate, the record of the older interface, the rows and
// datum texts, the set datum tags the datums name, envelopes, owners and the
// failure roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/gtols.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

class Gtols : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        translationOptions.gdtLevel = "All";
    }

    void TearDown() override
    {
        creoInstallVersionCode = 0;
        WriterTest::TearDown();
    }

    // The "Gtol" named `name` of the written "Gtols".
    const TiXmlElement* GtolNamed(const char* name) const
    {
        const TiXmlElement* gtols = Written("Gtols");
        for (const TiXmlElement* gtol = gtols == nullptr ? nullptr : gtols->FirstChildElement("Gtol"); gtol != nullptr;
             gtol = gtol->NextSiblingElement("Gtol")) {
            if (std::string(gtol->Attribute("name")) == name) {
                return gtol;
            }
        }
        return nullptr;
    }

    // The attribute's value, or "(none)".
    std::string AttributeOf(const char* gtol, const char* attribute) const
    {
        const TiXmlElement* element = GtolNamed(gtol);
        const char* value = element == nullptr ? nullptr : element->Attribute(attribute);
        return value == nullptr ? "(none)" : value;
    }

    // The names of the attributes in their order.
    std::vector<std::string> AttributeNames(const char* gtol) const
    {
        std::vector<std::string> names;
        for (const TiXmlAttribute* a = GtolNamed(gtol)->FirstAttribute(); a != nullptr; a = a->Next()) {
            names.push_back(a->Name());
        }
        return names;
    }

    // The names of the child elements in their order.
    std::vector<std::string> ChildNames(const char* gtol) const
    {
        std::vector<std::string> names;
        for (const TiXmlElement* child = GtolNamed(gtol)->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            names.push_back(child->Value());
        }
        return names;
    }
};

// One tolerance through both roads: up to release 40 the record adds its
// reference, placement, datum references, values and symbols; above 40 the
// datum names find the set datum tags of the same model instead (exactly, so
// "a" is not "A", and never a tag of another model).
TEST_F(Gtols, TheReleaseGateChoosesTheRecordOrTheSetDatumTags)
{
    ProMdl model = Load("gtols/position_with_datums.prt");
    ProMdl other = Load("gtols/tolerance_kinds.prt");
    struct Case {
        int release;
        const char* xml;
    } cases[] = {
        {40, R"(<Gtol name="POS_HOLE" id="7" type="GTOL" ownerName="position_with_datums" ownerId="40" ownerType="PART" referenceType="GTOLRTYPE_SURF" referenceName="HOLE" referenceId="13" placementType="GTOLPTYPE_LEADERS" compPath="" isComposite="true" compositeToleranceValue="0.050000" isOverallTolerance="true" overallToleranceValue="0.100000" isPerUnitTolerance="false" unitAreaOrLength="0.000000" materialCondition="GTOLMATCOND_MMC" showStatisticalToleraceSymbol="false" showDiameterSymbol="true" showFreeStateSymbol="false" showTangentPlaneSymbol="false" projectedZone="GTOLPROJZONE_BELOWGTOL" projectedZoneHeight="12.000000" gtolType="GTOLTYPE_POSITION" valueString0="0.1" primaryDatum0="A" secondaryDatum0="B" showAllAroundSymbol="false" showAllOverSymbol="false" boundary="false" unilateralSet="false" textHeight="3.5">
  <Primary basicDatumName="TOP" basicDatumId="11" basicDatumOwnerName="position_with_datums" basicDatumOwnerType="PART" basicMaterialCondition="GTOLMATCOND_RFS" compPath="" />
  <Secondary basicDatumName="LEFT" basicDatumId="12" basicDatumOwnerName="position_with_datums" basicDatumOwnerType="PART" basicMaterialCondition="GTOLMATCOND_MMC" compPath="" compoundDatumName="TOP" compoundDatumId="11" compoundDatumOwnerName="position_with_datums" compoundDatumOwnerType="PART" compoundMaterialCondition="GTOLMATCOND_LMC" />
  <Parameters />
  <Associations>
    <Association name="TOP" id="11" type="SURFACE" ownerName="position_with_datums" ownerId="40" ownerType="PART" isDatumPlane="false" />
    <Association name="LEFT" id="12" type="SURFACE" ownerName="position_with_datums" ownerId="40" ownerType="PART" isDatumPlane="false" />
    <Association name="HOLE" id="13" type="SURFACE" ownerName="position_with_datums" ownerId="40" ownerType="PART" isDatumPlane="false" />
  </Associations>
</Gtol>
)"},
        {41, R"(<Gtol name="POS_HOLE" id="7" type="GTOL" ownerName="position_with_datums" ownerId="40" ownerType="PART" gtolType="GTOLTYPE_POSITION" valueString0="0.1" primaryDatum0="A" secondaryDatum0="B" showAllAroundSymbol="false" showAllOverSymbol="false" boundary="false" unilateralSet="false" compPath="" textHeight="3.5">
  <Parameters />
  <Associations>
    <Association name="A" id="1" type="SET_DATUM_TAG" ownerName="position_with_datums" ownerId="40" ownerType="PART" />
    <Association name="B" id="2" type="SET_DATUM_TAG" ownerName="position_with_datums" ownerId="40" ownerType="PART" />
    <Association name="LEFT" id="12" type="SURFACE" ownerName="position_with_datums" ownerId="40" ownerType="PART" isDatumPlane="false" />
  </Associations>
</Gtol>
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.release);
        pmi.Clear();
        creoInstallVersionCode = c.release;
        setDatumTagLabels = {{"A", {PRO_SET_DATUM_TAG, 9, other}},
                             {"A", {PRO_SET_DATUM_TAG, 1, model}},
                             {"B", {PRO_SET_DATUM_TAG, 2, model}},
                             {"a", {PRO_SET_DATUM_TAG, 3, model}}};
        EXPECT_EQ(WriteGtols(model), PRO_TK_NO_ERROR);
        EXPECT_EQ(Indented(GtolNamed("POS_HOLE")), c.xml);
    }
}

// Which parts of the record each kind of tolerance reads: form tolerances no
// datum references; composite for surface profile and position only;
// projected zone for orientation and position; the profile boundary for
// profiles, with "outside" only when unilateral; flags count as set only
// when exactly 1 where the record says so.
TEST_F(Gtols, TheRecordPartsFollowTheToleranceType)
{
    creoInstallVersionCode = 40;
    WriteGtols(Load("gtols/tolerance_kinds.prt"));
    struct Case {
        const char* gtol;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"FLAT", "gtolType", "GTOLTYPE_FLATNESS"},
        {"FLAT", "isComposite", "false"},
        {"FLAT", "compositeToleranceValue", "(none)"},
        {"FLAT", "projectedZone", "(none)"},
        {"FLAT", "overallToleranceValue", "0.050000"},
        {"SURF_UNILATERAL", "isComposite", "true"},
        {"SURF_UNILATERAL", "compositeToleranceValue", "0.020000"},
        {"SURF_UNILATERAL", "projectedZone", "(none)"},
        {"SURF_BILATERAL", "isComposite", "true"},
        {"SURF_BILATERAL", "compositeToleranceValue", "(none)"},
        {"LINE_UNEQUAL", "isComposite", "false"},
        {"POS_HEIGHT_FLAG_2", "projectedZone", "GTOLPROJZONE_INSIDEGTOL"},
        {"POS_HEIGHT_FLAG_2", "projectedZoneHeight", "(none)"},
        {"POS_HEIGHT_FLAG_2", "referenceType", "GTOLRTYPE_NONE"},
        {"POS_HEIGHT_FLAG_2", "placementType", "(none)"},
        {"POS_HEIGHT_FLAG_2", "materialCondition", "GTOLMATCOND_UNKNOWN"},
        {"PERP_PER_UNIT", "isPerUnitTolerance", "true"},
        {"PERP_PER_UNIT", "valuePerUnit", "0.010000"},
        {"PERP_PER_UNIT", "unitAreaOrLength", "25.000000"},
        {"PERP_PER_UNIT", "showStatisticalToleraceSymbol", "true"},
        {"PERP_PER_UNIT", "showFreeStateSymbol", "true"},
        {"PERP_PER_UNIT", "showTangentPlaneSymbol", "true"},
        {"PERP_PER_UNIT", "projectedZone", "(none)"},
        {"FLAT", "isPerUnitTolerance", "false"},
        {"FLAT", "valuePerUnit", "(none)"},
        {"FLAT", "unitAreaOrLength", "0.000000"},
        {"PER_UNIT_FLAG_2", "isPerUnitTolerance", "true"},
        {"PER_UNIT_FLAG_2", "valuePerUnit", "0.020000"},
        {"RUNOUT_NO_ZONE", "projectedZone", "(none)"},
        {"RUNOUT_NO_ZONE", "isComposite", "false"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeOf(c.gtol, c.attribute), c.value) << c.gtol << " " << c.attribute;
    }
    // FLAT's record names a datum reference and a boundary it must not read.
    EXPECT_THAT(ChildNames("FLAT"), ElementsAre("Parameters", "Associations"));
    EXPECT_EQ(Indented(GtolNamed("SURF_UNILATERAL")->FirstChildElement("ProfileBoundary")),
              "<ProfileBoundary profileIndex=\"GTOLPROF_UNILATERAL_IDX\" outside=\"true\" />\n");
    EXPECT_EQ(Indented(GtolNamed("SURF_BILATERAL")->FirstChildElement("ProfileBoundary")),
              "<ProfileBoundary profileIndex=\"GTOLPROF_BILATERAL_IDX\" />\n");
    EXPECT_EQ(Indented(GtolNamed("LINE_UNEQUAL")->FirstChildElement("ProfileBoundary")),
              "<ProfileBoundary profileIndex=\"GTOLPROF_UNEQUAL_IDX\" />\n");
    EXPECT_EQ(GtolNamed("PERP_PER_UNIT")->FirstChildElement("ProfileBoundary"), nullptr);
}

// A datum reference element per reference present; only a basic datum whose
// component path can be had becomes an association, never a compound one.
TEST_F(Gtols, DatumReferencesAndTheirAssociations)
{
    creoInstallVersionCode = 40;
    WriteGtols(Load("gtols/tolerance_kinds.prt"));
    const TiXmlElement* gtol = GtolNamed("PARALLEL_COMPOUND");
    EXPECT_THAT(ChildNames("PARALLEL_COMPOUND"), ElementsAre("Primary", "Tertiary", "Parameters", "Associations"));
    EXPECT_EQ(Indented(gtol->FirstChildElement("Primary")),
              "<Primary basicDatumName=\"BASE\" basicDatumId=\"11\" basicDatumOwnerName=\"tolerance_kinds\" "
              "basicDatumOwnerType=\"PART\" basicMaterialCondition=\"GTOLMATCOND_RFS\" compPath=\"\" "
              "compoundDatumName=\"SIDE\" compoundDatumId=\"12\" compoundDatumOwnerName=\"tolerance_kinds\" "
              "compoundDatumOwnerType=\"PART\" compoundMaterialCondition=\"GTOLMATCOND_MMC\" />\n");
    EXPECT_EQ(Indented(gtol->FirstChildElement("Tertiary")),
              "<Tertiary basicDatumName=\"BORE\" basicDatumId=\"13\" basicDatumOwnerName=\"tolerance_kinds\" "
              "basicDatumOwnerType=\"PART\" basicMaterialCondition=\"GTOLMATCOND_LMC\" />\n");
    EXPECT_EQ(Indented(gtol->FirstChildElement("Associations")), R"(<Associations>
  <Association name="BASE" id="11" type="SURFACE" ownerName="tolerance_kinds" ownerId="41" ownerType="PART" isDatumPlane="false" />
</Associations>
)");
}

// Rows take the index of their entry as suffix, also past 9 and also where
// null entries are passed over; the single-row form runs only when the rows
// cannot be had, and always writes the suffix 0.
TEST_F(Gtols, ValueAndDatumTextsByRow)
{
    creoInstallVersionCode = 41;
    WriteGtols(Load("gtols/composite_rows.prt"));
    EXPECT_THAT(AttributeNames("THREE_ROWS"),
                ElementsAre("name", "id", "type", "ownerName", "ownerId", "ownerType", "gtolType", "valueString0",
                            "valueString1", "valueString2", "primaryDatum0", "primaryDatum2", "secondaryDatum0",
                            "secondaryDatum1", "showAllAroundSymbol", "showAllOverSymbol", "boundary",
                            "unilateralSet", "textHeightStatus"));
    struct Case {
        const char* gtol;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"THREE_ROWS", "valueString0", "0.1"},
        {"THREE_ROWS", "valueString1", "0.05"},
        {"THREE_ROWS", "valueString2", "0.02"},
        {"THREE_ROWS", "primaryDatum0", "A"},
        {"THREE_ROWS", "primaryDatum2", "A"},
        {"THREE_ROWS", "secondaryDatum1", "B"},
        {"SINGLE_ROW", "valueString0", "0.2"},
        {"SINGLE_ROW", "primaryDatum0", "(none)"},
        {"SINGLE_ROW", "secondaryDatum0", "B"},
        {"SINGLE_ROW", "tertiaryDatum0", "C"},
        {"ELEVEN_ROWS", "valueString9", "9"},
        {"ELEVEN_ROWS", "valueString10", "10"},
        {"ELEVEN_ROWS", "primaryDatum10", "A"},
        {"ELEVEN_ROWS", "primaryDatum0", "(none)"},
        {"NULL_VALUE_ROW", "valueString0", "0.1"},
        {"NULL_VALUE_ROW", "valueString1", "(none)"},
        {"NULL_VALUE_ROW", "valueString2", "0.3"},
        {"NO_DATUMS", "valueString0", "0.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeOf(c.gtol, c.attribute), c.value) << c.gtol << " " << c.attribute;
    }
    // NO_DATUMS has neither rows nor datum texts: the warning, and the
    // element is written on.
    EXPECT_TRUE(HasRun(Records(), {"3",
                                   "TestGtolPrintInfo: Unable to process geometric tolerance datum references for "
                                   "gtol \"NO_DATUMS\". Error: -4"}));
}

// Above release 40 the datum names of every row are matched, composite rows
// included.
TEST_F(Gtols, CompositeRowDatumsFindTheirSetDatumTags)
{
    creoInstallVersionCode = 41;
    ProMdl model = Load("gtols/composite_rows.prt");
    setDatumTagLabels = {{"B", {PRO_SET_DATUM_TAG, 2, model}}, {"A", {PRO_SET_DATUM_TAG, 1, model}}};
    WriteGtols(model);
    const TiXmlElement* associations = GtolNamed("THREE_ROWS")->FirstChildElement("Associations");
    ASSERT_NE(associations, nullptr);
    std::vector<std::string> ids;
    for (const TiXmlElement* a = associations->FirstChildElement(); a != nullptr; a = a->NextSiblingElement()) {
        ids.push_back(std::string(a->Attribute("type")) + " " + a->Attribute("id"));
    }
    EXPECT_THAT(ids, ElementsAre("SET_DATUM_TAG 1", "SET_DATUM_TAG 2"));
}

// The symbols the tolerance itself reports: the unilateral query follows a
// readable boundary display whatever its flag, and "outside" only a
// unilateral flag of exactly 1.
TEST_F(Gtols, FrameSymbolFlags)
{
    creoInstallVersionCode = 41;
    WriteGtols(Load("gtols/frame_symbol_flags.prt"));
    struct Case {
        const char* gtol;
        const char* values[5];  // showAllAroundSymbol, showAllOverSymbol, boundary, unilateralSet, outside
    } cases[] = {
        {"ALL_AROUND_UNILATERAL_OUTSIDE", {"true", "false", "true", "true", "true"}},
        {"ALL_OVER_UNILATERAL_INSIDE", {"false", "true", "true", "true", "false"}},
        {"UNILATERAL_FLAG_2", {"false", "false", "true", "true", "(none)"}},
        {"NO_BOUNDARY_SHOWN", {"false", "false", "false", "true", "true"}},
    };
    const char* const attributes[5] = {"showAllAroundSymbol", "showAllOverSymbol", "boundary", "unilateralSet",
                                       "outside"};
    for (const auto& c : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(AttributeOf(c.gtol, attributes[i]), c.values[i]) << c.gtol << " " << attributes[i];
        }
    }
}

// The line numbers run on across tolerances; the right-text envelope takes
// the number of the next line envelope; a missing line does not count.
TEST_F(Gtols, EnvelopeLineNumbersRunAcrossTolerances)
{
    ProMdl model = Load("gtols/envelopes.prt");
    metresPerModelUnit = 0.001;
    WriteGtols(model);
    EXPECT_EQ(GtolNamed("FIRST")->FirstChildElement("Envelopes"), nullptr);
    pmi.Clear();
    translationOptions.qip = true;
    WriteGtols(model);
    EXPECT_EQ(Indented(GtolNamed("FIRST")->FirstChildElement("Envelopes")), R"(<Envelopes>
  <Envelope lineNumber="0" p1="0 0 0" p2="0.01 0 0" p3="0.01 0.005 0" p4="0 0.005 0" />
  <Envelope lineNumber="1" p1="0 0.005 0" p2="0.01 0.005 0" p3="0.01 0.01 0" p4="0 0.01 0" />
  <Envelope lineNumber="2" p1="0.01 0 0" p2="0.02 0 0" p3="0.02 0.005 0" p4="0.01 0.005 0" />
</Envelopes>
)");
    EXPECT_EQ(Indented(GtolNamed("SECOND")->FirstChildElement("Envelopes")), R"(<Envelopes>
  <Envelope lineNumber="2" p1="0 0.02 0" p2="0.01 0.02 0" p3="0.01 0.025 0" p4="0 0.025 0" />
  <Envelope lineNumber="3" p1="0 0.025 0" p2="0.01 0.025 0" p3="0.01 0.03 0" p4="0 0.03 0" />
  <Envelope lineNumber="4" p1="0.01 0.02 0" p2="0.02 0.02 0" p3="0.02 0.025 0" p4="0.01 0.025 0" />
</Envelopes>
)");
    EXPECT_EQ(Indented(GtolNamed("NONE")->FirstChildElement("Envelopes")), "<Envelopes />\n");
    // The count is the run's, not the model's: a second pass goes on from 4.
    pmi.Clear();
    WriteGtols(model);
    EXPECT_STREQ(GtolNamed("FIRST")->FirstChildElement("Envelopes")->FirstChildElement()->Attribute("lineNumber"),
                 "4");
}

TEST_F(Gtols, NoToleranceOrNoneLetThroughGivesAnEmptyGtols)
{
    WriteGtols(Load("gtols/no_tolerances.prt"));
    EXPECT_EQ(Indented(Written("Gtols")), "<Gtols />\n");
    pmi.Clear();
    translationOptions.gdtLevel = "None";
    WriteGtols(Load("gtols/envelopes.prt"));
    EXPECT_EQ(Indented(Written("Gtols")), "<Gtols />\n");
}

// The placement decides what the record adds: the dimension (as an
// association) or the tolerance it sits on, the reference selection, or the
// leaders that can be read.
TEST_F(Gtols, PlacementsAddTheirItems)
{
    creoInstallVersionCode = 40;
    WriteGtols(Load("gtols/placements.prt"));
    EXPECT_EQ(Indented(GtolNamed("ON_DIMENSION")), R"(<Gtol name="ON_DIMENSION" id="1" type="GTOL" ownerName="placements" ownerId="44" ownerType="PART" aeName="AE_ON_DIMENSION" referenceType="GTOLRTYPE_AXIS" referenceName="HOLE" referenceId="13" placementType="GTOLPTYPE_DIMENSION" dimensionId="20" compPath="" isComposite="false" isOverallTolerance="false" overallToleranceValue="0.000000" isPerUnitTolerance="false" unitAreaOrLength="0.000000" materialCondition="GTOLMATCOND_UNKNOWN" showStatisticalToleraceSymbol="false" showDiameterSymbol="false" showFreeStateSymbol="false" showTangentPlaneSymbol="false" gtolType="GTOLTYPE_PERPENDICULAR" showAllAroundSymbol="false" showAllOverSymbol="false" boundary="false" unilateralSet="false" textHeightStatus="-4">
  <AnnotationElem name="AE_ON_DIMENSION" id="50" type="ANNOTATION_ELEM" ownerName="placements" ownerId="44" ownerType="PART">
    <Parameters myStatus="0" />
  </AnnotationElem>
  <Parameters />
  <Associations>
    <Association name="HOLE" id="13" type="SURFACE" ownerName="placements" ownerId="44" ownerType="PART" isDatumPlane="false" />
    <Association name="d20" id="20" type="DIMENSION" ownerName="placements" ownerId="44" ownerType="PART" />
  </Associations>
</Gtol>
)");
    EXPECT_EQ(AttributeOf("ON_GTOL", "gtolId"), "1");
    EXPECT_EQ(AttributeOf("ON_GTOL", "referenceType"), "GTOLRTYPE_EDGE");
    EXPECT_EQ(AttributeOf("ON_GTOL", "compPath"), "(none)");
    // A reference whose path cannot be had is no association.
    EXPECT_EQ(AttributeOf("FREE_NOTE", "compPath"), "(none)");
    EXPECT_EQ(Indented(GtolNamed("FREE_NOTE")->FirstChildElement("Associations")), "<Associations />\n");
    // Of the attachment's leaders only the readable one counts.
    EXPECT_EQ(Indented(GtolNamed("ATTACHED")->FirstChildElement("Associations")), R"(<Associations>
  <Association name="SLOT" id="14" type="SURFACE" ownerName="placements" ownerId="44" ownerType="PART" isDatumPlane="false" />
</Associations>
)");
}

// Every placement type: which ids it writes and which items it associates.
// The reference selection counts for placements 1 to 3 only, the readable
// leaders for 4 to 6; a datum placement (0) adds nothing.
TEST_F(Gtols, EachPlacementTypeAddsItsOwnItems)
{
    creoInstallVersionCode = 40;
    WriteGtols(Load("gtols/placements.prt"));
    struct Case {
        const char* gtol;
        const char* placementType;
        const char* dimensionId;
        const char* gtolId;
        std::vector<std::string> associations;
    } cases[] = {
        {"ON_DIMENSION", "GTOLPTYPE_DIMENSION", "20", "(none)", {"HOLE", "d20"}},
        {"DIM_RELATED", "GTOLPTYPE_DIM_RELATED", "20", "(none)", {"HOLE", "d20"}},
        {"FREE_NOTE", "GTOLPTYPE_FREENOTE", "(none)", "(none)", {}},
        {"TAN_LEADER", "GTOLPTYPE_TANLEADER", "(none)", "(none)", {"SLOT"}},
        {"NORMAL_LEADER", "GTOLPTYPE_NORMLEADER", "(none)", "(none)", {"BOSS"}},
        {"ON_GTOL", "GTOLPTYPE_GTOL", "(none)", "1", {}},
        {"ON_DATUM", "GTOLPTYPE_DATUM", "(none)", "(none)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gtol);
        EXPECT_EQ(AttributeOf(c.gtol, "placementType"), c.placementType);
        EXPECT_EQ(AttributeOf(c.gtol, "dimensionId"), c.dimensionId);
        EXPECT_EQ(AttributeOf(c.gtol, "gtolId"), c.gtolId);
        std::vector<std::string> names;
        const TiXmlElement* associations = GtolNamed(c.gtol)->FirstChildElement("Associations");
        for (const TiXmlElement* a = associations->FirstChildElement(); a != nullptr; a = a->NextSiblingElement()) {
            names.push_back(a->Attribute("name"));
        }
        EXPECT_EQ(names, c.associations);
    }
}

// A tolerance made in a variant feature model is reported under the model
// that holds the variant feature; one that lives in a variant feature model
// gets no associations, no text height and no path of its element.
TEST_F(Gtols, VariantFeatureModelsAndTheirOwners)
{
    ProMdl merged = Load("gtols/variant/merged_body.prt");
    ProMdl holder = Load("gtols/variant/holder.prt");
    ProMdl plain = Load("gtols/variant/plain.prt");
    variantModelOwners[merged] = holder;
    creoInstallVersionCode = 41;
    WriteGtols(plain);
    EXPECT_EQ(AttributeOf("MADE_IN_VARIANT", "ownerName"), "holder");
    pmi.Clear();
    WriteGtols(merged);
    EXPECT_EQ(Indented(GtolNamed("IN_VARIANT")), R"(<Gtol name="IN_VARIANT" id="1" type="GTOL" ownerName="holder" ownerId="46" ownerType="PART" aeName="AE_IN_VARIANT" gtolType="GTOLTYPE_FLATNESS" showAllAroundSymbol="false" showAllOverSymbol="false" boundary="false" unilateralSet="false">
  <AnnotationElem name="AE_IN_VARIANT" id="60" type="ANNOTATION_ELEM" ownerName="holder" ownerId="46" ownerType="PART">
    <Parameters myStatus="0" />
  </AnnotationElem>
  <Parameters />
  <Graphics />
</Gtol>
)");
}

// Failed calls leave out what needed them; none of them ends the run, a
// communication error included.
TEST_F(Gtols, FailedCallsLeaveOutWhatNeededThem)
{
    struct Case {
        const char* faults;
        const char* attribute;
        const char* value;
        std::vector<std::string> children;
    } cases[] = {
        {R"([{"call": "ProGtolDataGet", "status": -1}])", "referenceType", "(none)", {"Parameters", "Associations"}},
        {R"([{"call": "ProGtoldataReferenceGet", "status": -1}])", "referenceType", "GTOLRTYPE_NONE",
         {"Primary", "Secondary", "Parameters", "Associations"}},
        {R"([{"call": "ProGtoldataReferenceGet", "status": -1}])", "placementType", "(none)", {}},
        {R"([{"call": "ProGtoldataPlacementGet", "status": -1}])", "referenceName", "HOLE", {}},
        {R"([{"call": "ProGtoldataPlacementGet", "status": -1}])", "placementType", "(none)", {}},
        {R"([{"call": "ProGtoldataGtoldatumrefGet", "status": -1}])", "isComposite", "true",
         {"Parameters", "Associations"}},
        {R"([{"call": "ProGtoldatumrefGet", "status": -1, "nth": 1}])", "isComposite", "true",
         {"Secondary", "Parameters", "Associations"}},
        {R"([{"call": "ProGtoldataTypeGet", "status": -1}])", "projectedZone", "(none)",
         {"Primary", "Secondary", "Parameters", "Associations"}},
        {R"([{"call": "ProGtoldataTypeGet", "status": -1}])", "isComposite", "false", {}},
        {R"([{"call": "ProGtoldataMatCondGet", "status": -1}])", "materialCondition", "GTOLMATCOND_UNKNOWN", {}},
        {R"([{"call": "ProGtoldataDiameterGet", "status": -1}])", "showDiameterSymbol", "false", {}},
        {R"([{"call": "ProGtoldataValueGet", "status": -1}])", "overallToleranceValue", "0.000000", {}},
        {R"([{"call": "ProGtoldataProjZoneGet", "status": -1}])", "projectedZone", "(none)", {}},
        {R"([{"call": "ProGtolTypeGet", "status": -11}])", "gtolType", "GTOLTYPE_UNKNOWN", {}},
        {R"([{"call": "ProGtolTopModelGet", "status": -1}])", "ownerName", "", {}},
        {R"([{"call": "ProMdlMdlnameGet", "status": -1}])", "ownerName", "", {}},
        {R"([{"call": "ProGtolAllAroundGet", "status": -1}])", "showAllAroundSymbol", "(none)", {}},
        {R"([{"call": "ProGtolBoundaryDisplayGet", "status": -1}])", "unilateralSet", "(none)", {}},
        {R"([{"call": "ProGtolUnilateralGet", "status": -1}])", "unilateralSet", "(none)", {}},
        {R"([{"call": "ProGtolValueStringGet", "status": -1}])", "valueString0", "(none)", {}},
        {R"([{"call": "ProGtolDatumReferencesGet", "status": -1}])", "primaryDatum0", "(none)", {}},
        {R"([{"call": "ProGtolDatumReferencesGet", "status": -1}])", "valueString0", "0.1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.faults) + " " + c.attribute);
        UseSettings(std::string(R"({"faults": )") + c.faults + "}");
        pmi.Clear();
        ResetWriterState();
        currentParent = &pmi;
        creoInstallVersionCode = 40;
        ProMdl model = Load("gtols/position_with_datums.prt");
        EXPECT_EQ(WriteGtols(model), PRO_TK_NO_ERROR);
        ASSERT_NE(GtolNamed("POS_HOLE"), nullptr);
        EXPECT_EQ(AttributeOf("POS_HOLE", c.attribute), c.value);
        if (!c.children.empty()) {
            EXPECT_EQ(ChildNames("POS_HOLE"), c.children);
        }
    }
}

// The boundary query's status is not examined: a failed one still gives the
// element, with an index that is none of the three and no "outside".
TEST_F(Gtols, AnUnreadableProfileBoundaryIsUnknown)
{
    UseSettings(R"({"faults": [{"call": "ProGtoldataProfBoundaryGet", "status": -1}]})");
    creoInstallVersionCode = 40;
    WriteGtols(Load("gtols/tolerance_kinds.prt"));
    EXPECT_EQ(Indented(GtolNamed("SURF_UNILATERAL")->FirstChildElement("ProfileBoundary")),
              "<ProfileBoundary profileIndex=\"GTOLPROF_UNKNOWN\" />\n");
}

// No status of the tolerances' own calls is checked, so not even a lost
// session in one of them ends the run here.
TEST_F(Gtols, NoCallOfTheirOwnEndsTheRun)
{
    const char* const calls[] = {
        "ProMdlGtolVisit", "ProGtolDataGet", "ProGtoldataTypeGet", "ProGtoldataReferenceGet",
        "ProGtoldataPlacementGet", "ProGtolleaderGet", "ProGtoldataGtoldatumrefGet", "ProGtoldatumrefGet",
        "ProGtoldataCompositeGet", "ProGtoldataValueGet", "ProGtoldataPerUnitGet", "ProGtoldataMatCondGet",
        "ProGtoldataStatTolGet", "ProGtoldataDiameterGet", "ProGtoldataFreeStateGet", "ProGtoldataTangentPlaneGet",
        "ProGtoldataProjZoneGet", "ProGtolTypeGet", "ProGtolTopModelGet", "ProGtolAttachGet",
        "ProGtolAttachLeadersGet", "ProGtolCompositeGet", "ProGtolValueStringGet", "ProGtolDatumReferencesGet",
        "ProGtolAllAroundGet", "ProGtolAllOverGet", "ProGtolBoundaryDisplayGet", "ProGtolUnilateralGet",
        "ProGtolLineEnvelopeGet", "ProGtolRightTextEnvelopeGet", "ProGtolReferencesGet",
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        std::string error = CommErrorWhen(call, [&] {
            creoInstallVersionCode = 40;
            translationOptions.qip = true;
            WriteGtols(Load("gtols/position_with_datums.prt"));
        });
        EXPECT_EQ(error, "");
        EXPECT_EQ(GtolNamed("POS_HOLE") != nullptr, std::string(call) != "ProMdlGtolVisit");
    }
}

TEST_F(Gtols, AFailedVisitKeepsAnEmptyGtols)
{
    UseSettings(R"({"faults": [{"call": "ProMdlGtolVisit", "status": -1}]})");
    EXPECT_EQ(WriteGtols(Load("gtols/envelopes.prt")), -1);
    EXPECT_EQ(Indented(Written("Gtols")), "<Gtols />\n");
}

TEST_F(Gtols, TheDatumWarningNamesTheToleranceAndStatus)
{
    UseSettings(R"({"faults": [{"call": "ProGtolDatumReferencesGet", "status": -3}]})");
    WriteGtols(Load("gtols/position_with_datums.prt"));
    EXPECT_TRUE(HasRun(Records(), {"3",
                                   "TestGtolPrintInfo: Unable to process geometric tolerance datum references for "
                                   "gtol \"POS_HOLE\". Error: -3"}));
}

// Texts longer than 259 UTF-16 units are cut there, never between the two
// halves of a pair, with a warning each time. A model name that fills its
// whole buffer, which then holds no end, ends at the buffer's last unit.
TEST_F(Gtols, LongTextsAreCut)
{
    WriteGtols(Load("gtols/long_texts.prt"));
    EXPECT_EQ(AttributeOf("LONG_VALUE", "valueString0"), std::string(259, 'x'));
    EXPECT_EQ(AttributeOf("PAIR_AT_CUT", "valueString0"), std::string(258, 'x'));
    EXPECT_EQ(AttributeOf("PAIR_AT_CUT", "primaryDatum0"), "A");
    std::string fits;
    for (int i = 0; i < 259; ++i) {
        fits += "\u2300";
    }
    EXPECT_EQ(AttributeOf("WIDE_BUT_FITS", "valueString0"), fits);

    const std::string ownerName =
        "a_model_name_that_fills_its_whole_buffer_and_more_comes_from_the_session_without_its_end";
    pmi.Clear();
    WriteGtols(Load("gtols/" + ownerName + ".prt"));
    EXPECT_EQ(AttributeOf("OWNED", "ownerName"), ownerName.substr(0, PRO_MDLNAME_SIZE - 1));
    std::vector<std::string> records = Records();
    EXPECT_EQ(std::count(records.begin(), records.end(), "Geometric tolerance text truncated to 259 characters"), 2);
}

}  // namespace
