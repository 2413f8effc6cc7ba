// "Dimensions": values, tolerances and their decimals, flags, texts,
// references with the owner feature's surfaces as fallback, locations with
// "-qip", and the failure roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/dimensions.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

class Dimensions : public WriterTest {
protected:
    // gdtLevel "All" is set for every test so the dimension section is written.
    void SetUp() override
    {
        WriterTest::SetUp();
        translationOptions.gdtLevel = "All";
    }

    const TiXmlElement* Dimension(const char* name) const
    {
        // Looks up a Dimension by its name attribute within the written Dimensions section.
        return ItemNamed(Written("Dimensions"), "Dimension", name);
    }

    // The names of the written dimensions, in order.
    std::vector<std::string> Names() const
    {
        // With no Dimensions section the list is empty; otherwise each child's name is read in
        // document order.
        std::vector<std::string> names;
        const TiXmlElement* section = Written("Dimensions");
        for (const TiXmlElement* d = section == nullptr ? nullptr : section->FirstChildElement(); d != nullptr;
             d = d->NextSiblingElement()) {
            names.push_back(d->Attribute("name"));
        }
        return names;
    }
};

TEST_F(Dimensions, OrdinaryDimensionsComeBeforeReferenceDimensions)
{
    WriteDimensions(Load("dimensions/dimensions.prt"));
    // REF_LENGTH comes last and is the only one typed REF_DIMENSION.
    EXPECT_THAT(Names(), ElementsAre("BORE_DIAMETER", "DEPTH", "MANY_DECIMALS", "REF_LENGTH"));
    EXPECT_STREQ(Dimension("REF_LENGTH")->Attribute("type"), "REF_DIMENSION");
}

TEST_F(Dimensions, APlusMinusDimensionWithItsOwnerFeaturesSurfaces)
{
    WriteDimensions(Load("dimensions/dimensions.prt"));
    // Two decimals give nominal 10.00, the tolerances have three of their own, and with no
    // attachment BORE and FACE come from the owner feature's surfaces.
    EXPECT_EQ(Indented(Dimension("BORE_DIAMETER")), R"(<Dimension name="BORE_DIAMETER" id="1" type="DIMENSION" ownerName="dimensions" ownerId="41" ownerType="PART" dimensionType="DIMTYPE_DIAMETER" numberOfSignificantDigits="2" nominalValue="10.00" displayedValue="10.00" toleranceType="TOL_PLUS_MINUS" upperTolerance="0.100" lowerTolerance="-0.050" isDriving="true" isBaseline="false" isOrdinate="false" isInspection="true" isFractional="false" isReldriven="false" dimensionText="@D&#x0A;THRU&#x0A;" textHeight="3.5">
  <Associations>
    <Association name="BORE" id="7" type="SURFACE" ownerName="dimensions" ownerId="41" ownerType="PART" isDatumPlane="false" />
    <Association name="FACE" id="8" type="SURFACE" ownerName="dimensions" ownerId="41" ownerType="PART" isDatumPlane="false" />
  </Associations>
</Dimension>
)");
}

// Values keep the dimension's decimals and the limits their own, or the
// dimension's when the session has none for them; counts beyond what a
// double holds are cut to 15.
TEST_F(Dimensions, DecimalsOfValuesAndLimits)
{
    WriteDimensions(Load("dimensions/dimensions.prt"));
    struct Case {
        const char* dimension;
        const char* digits;
        const char* nominal;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"BORE_DIAMETER", "2", "10.00", "0.100", "-0.050"},
        {"DEPTH", "1", "25.0", "25.2", "24.8"},
        {"MANY_DECIMALS", "40", "1.000000000000000", "0.500000000000000", "0.000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dimension);
        const TiXmlElement* dimension = Dimension(c.dimension);
        // ASSERT ends the test when a dimension is missing, so the attribute reads never
        // dereference null.
        ASSERT_NE(dimension, nullptr);
        EXPECT_STREQ(dimension->Attribute("numberOfSignificantDigits"), c.digits);
        EXPECT_STREQ(dimension->Attribute("nominalValue"), c.nominal);
        EXPECT_STREQ(dimension->Attribute("upperTolerance"), c.upper);
        EXPECT_STREQ(dimension->Attribute("lowerTolerance"), c.lower);
    }
}

TEST_F(Dimensions, EachTextLineEndsWithOneNewline)
{
    WriteDimensions(Load("dimensions/dimensions.prt"));
    // Each line gets a newline, the last one included, and a dimension with no text lines writes
    // an empty text.
    EXPECT_STREQ(Dimension("BORE_DIAMETER")->Attribute("dimensionText"), "@D\nTHRU\n");
    EXPECT_STREQ(Dimension("DEPTH")->Attribute("dimensionText"), "25.0\nMAX\n");
    EXPECT_STREQ(Dimension("MANY_DECIMALS")->Attribute("dimensionText"), "");
}

// An attachment that gives its item and path is the only association; the
// owner feature's surfaces stand in only when nothing else is referred to.
TEST_F(Dimensions, AttachmentsReplaceTheOwnerFeatureFallback)
{
    WriteDimensions(Load("dimensions/dimensions.prt"));
    // DEPTH's attachment gives FACE alone with an empty compPath, and no owner surfaces are added
    // to it.
    EXPECT_EQ(Indented(Dimension("DEPTH")->FirstChildElement("Associations")), R"(<Associations>
  <Association name="FACE" id="8" type="SURFACE" ownerName="dimensions" ownerId="41" ownerType="PART" isDatumPlane="false" />
</Associations>
)");
    EXPECT_STREQ(Dimension("DEPTH")->Attribute("compPath"), "");
    // MANY_DECIMALS writes an empty Associations element rather than leaving it out.
    EXPECT_EQ(Indented(Dimension("MANY_DECIMALS")->FirstChildElement("Associations")), "<Associations />\n");
}

TEST_F(Dimensions, LocationsOnlyWithQip)
{
    ProMdl model = Load("dimensions/dimensions.prt");
    WriteDimensions(model);
    // Without qip no location attribute is written, even for a dimension that has locations.
    EXPECT_EQ(Dimension("BORE_DIAMETER")->Attribute("textLocation"), nullptr);
    EXPECT_EQ(Dimension("BORE_DIAMETER")->Attribute("hasZExtLineEnd1"), nullptr);
    // Cleared so the second write is the only Dimensions section; the 0.001 scale turns locations
    // into metres and textHeight 3.5 into 0.0035.
    pmi.Clear();
    translationOptions.qip = true;
    metresPerModelUnit = 0.001;
    WriteDimensions(model);
    // End 1 has no Z extension, hasZExtLineEnd1 is 0, and so only zExtLineEnd2 is written.
    EXPECT_EQ(Indented(Dimension("BORE_DIAMETER")), R"(<Dimension name="BORE_DIAMETER" id="1" type="DIMENSION" ownerName="dimensions" ownerId="41" ownerType="PART" dimensionType="DIMTYPE_DIAMETER" numberOfSignificantDigits="2" nominalValue="10.00" displayedValue="10.00" toleranceType="TOL_PLUS_MINUS" upperTolerance="0.100" lowerTolerance="-0.050" isDriving="true" isBaseline="false" isOrdinate="false" isInspection="true" isFractional="false" isReldriven="false" dimensionText="@D&#x0A;THRU&#x0A;" textLocation="0.001 0.002 0.003" arrow1Location="0 0 0" arrow2Location="0.01 0 0" witness1Location="0 -0.005 0" witness2Location="0.01 -0.005 0" hasZExtLineEnd1="0" hasZExtLineEnd2="1" zExtLineEnd2="0.01 -0.005 0.002" dimensionNormal="0 0 1" textHeight="0.0035">
  <Associations>
    <Association name="BORE" id="7" type="SURFACE" ownerName="dimensions" ownerId="41" ownerType="PART" isDatumPlane="false" />
    <Association name="FACE" id="8" type="SURFACE" ownerName="dimensions" ownerId="41" ownerType="PART" isDatumPlane="false" />
  </Associations>
</Dimension>
)");
    // Without a location, no location attributes.
    EXPECT_EQ(Dimension("DEPTH")->Attribute("textLocation"), nullptr);
}

// Failed getters leave their values out and never reach the number
// formatting with a count it cannot take.
TEST_F(Dimensions, FailedGettersLeaveTheirValuesOut)
{
    // Every failure is status -1, so each getter's value is left out or takes its default, and
    // nothing throws.
    UseSettings(R"({"faults": [{"call": "ProDimensionDecimalsGet", "status": -1},
                               {"call": "ProDimensionTolerancedecimalsGet", "status": -1},
                               {"call": "ProDimensionNomvalueGet", "status": -1},
                               {"call": "ProDimensionTypeGet", "status": -1},
                               {"call": "ProDimensionToltypeGet", "status": -1},
                               {"call": "ProDimensionIsDriving", "status": -1},
                               {"call": "ProDimensionTextWstringsGet", "status": -1},
                               {"call": "ProDimensionOwnerfeatureGet", "status": -1}]})");
    WriteDimensions(Load("dimensions/dimensions.prt"));
    // With no decimals the digit count and nominal value are left out, and the other values are
    // written with six decimals, so displayedValue shows 10.004000 instead of 10.00; types read as
    // UNKNOWN and isDriving as false.
    EXPECT_EQ(Indented(Dimension("BORE_DIAMETER")), R"(<Dimension name="BORE_DIAMETER" id="1" type="DIMENSION" ownerName="dimensions" ownerId="41" ownerType="PART" dimensionType="DIMTYPE_UNKNOWN" displayedValue="10.004000" toleranceType="TOL_UNKNOWN" upperTolerance="0.100000" lowerTolerance="-0.050000" isDriving="false" isBaseline="false" isOrdinate="false" isInspection="true" isFractional="false" isReldriven="false" dimensionText="" textHeight="3.5">
  <Associations />
</Dimension>
)");
}

TEST_F(Dimensions, ACommunicationErrorEndsTheRunInOrder)
{
    UseSettings(R"({"faults": [{"call": "ProDimensionTypeGet", "status": -11}]})");
    EXPECT_THROW(WriteDimensions(Load("dimensions/dimensions.prt")), CommError);
    // Only the error's two records are logged, with no scope records for this section.
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProDimensionTypeGet -11"));
}

TEST_F(Dimensions, AFailedVisitKeepsWhatWasWritten)
{
    // The second visit fails with -1, so the dimensions already written stay and REF_LENGTH, the
    // reference dimension, is missing, without a throw.
    UseSettings(R"({"faults": [{"call": "ProSolidDimensionVisit", "status": -1, "nth": 2}]})");
    WriteDimensions(Load("dimensions/dimensions.prt"));
    EXPECT_THAT(Names(), ElementsAre("BORE_DIAMETER", "DEPTH", "MANY_DECIMALS"));
}

}  // namespace
