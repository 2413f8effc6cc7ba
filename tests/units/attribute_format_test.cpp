// Number formats and the value attribute writers.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include "tests/support/standin_test.h"
#include "writer/attribute_format.h"
#include "writer/writer_state.h"

namespace {

// Writes onto a fresh element as currentParent, from the writer's start state.
class AttributeWriting : public ::testing::Test {
protected:
    // Each test starts from the writer's start state, writing onto `element`.
    void SetUp() override
    {
        ResetWriterState();
        currentParent = &element;
    }
    // The second reset keeps values a test changed from reaching the next test.
    void TearDown() override { ResetWriterState(); }

    TiXmlElement element{"E"};
};

TEST(NumberFormats, ShortestGeneralAndFixedOnAwkwardValues)
{
    // A null fixed6 skips the fixed check, used for values whose fixed form runs to hundreds of
    // digits.
    struct Case {
        double value;
        const char* shortest;  // "{}"
        const char* general;   // "{:g}"
        const char* fixed6;    // "{:1.6f}"
    } cases[] = {
        {0.1, "0.1", "0.1", "0.100000"},
        {0.001, "0.001", "0.001", "0.001000"},
        {1e-05, "1e-05", "1e-05", "0.000010"},
        {1234567, "1234567", "1.23457e+06", "1234567.000000"},
        {-0.0, "-0", "-0", "-0.000000"},
        {static_cast<double>(0.1f), "0.10000000149011612", "0.1", "0.100000"},
        {0.5, "0.5", "0.5", "0.500000"},
        {100000, "1e+05", "100000", "100000.000000"},  // the exponent form is shorter
        {123456, "123456", "123456", "123456.000000"},
        {1e300, "1e+300", "1e+300", nullptr},
        {-1.7976931348623157e308, "-1.7976931348623157e+308", "-1.79769e+308", nullptr},
        {5e-324, "5e-324", "4.94066e-324", "0.000000"},
        {2.2250738585072014e-308, "2.2250738585072014e-308", "2.22507e-308", "0.000000"},
        {0.3, "0.3", "0.3", "0.300000"},
        {0.1 + 0.2, "0.30000000000000004", "0.3", "0.300000"},
        {1.0, "1", "1", "1.000000"},
    };
    // Besides the three expected texts, each case checks that the general form matches printf's %g
    // and that the shortest form reads back to the exact double.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortest(c.value), c.shortest) << c.shortest;
        EXPECT_EQ(FormatGeneral(c.value), c.general) << c.shortest;
        if (c.fixed6 != nullptr) {
            EXPECT_EQ(FormatFixed6(c.value), c.fixed6) << c.shortest;
        }
        char printed[64];
        std::snprintf(printed, sizeof printed, "%g", c.value);
        EXPECT_EQ(FormatGeneral(c.value), printed) << "{:g} is printf's %g";
        EXPECT_EQ(std::strtod(FormatShortest(c.value).c_str(), nullptr), c.value) << "reads back exactly";
    }
}

TEST(NumberFormats, FixedKeepsEveryDigitOfVeryLargeValues)
{
    // The fixed form of 1e300 has 301 integer digits, a point and one decimal, 303 characters in
    // all.
    std::string text = FormatFixed(1e300, 1);
    EXPECT_EQ(text.size(), 303u);
    EXPECT_EQ(text.substr(0, 4), "1000");
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
    // 2.5 and 0.125 are exact in binary, so these are true ties and round to the even digit.
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    EXPECT_EQ(FormatFixed(0.125, 2), "0.12");
    EXPECT_EQ(FormatFixed(-1.5, 3), "-1.500");
}

TEST(NumberFormats, IntegersFlagsAndKeys)
{
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(-1), "-1");
    EXPECT_EQ(IntText(INT_MIN), "-2147483648");
    // Any nonzero flag counts as true, INT_MIN included.
    for (int flag : {1, -1, 2, INT_MIN}) {
        EXPECT_STREQ(BoolText(flag), "true") << flag;
    }
    EXPECT_STREQ(BoolText(0), "false");

    // The owner pointer prints as lowercase hex with 0x, and null prints as 0x0.
    ProModelitem item = {3, 42, reinterpret_cast<ProMdl>(0xABCDEF0)};
    EXPECT_EQ(ModelitemKeyText(item), "type 3,id 42,owner 0xabcdef0");
    item.owner = nullptr;
    EXPECT_EQ(ModelitemKeyText(item), "type 3,id 42,owner 0x0");
}

TEST_F(AttributeWriting, PointsAreScaledToMetresVectorsAreNot)
{
    // At 0.001 the point {1,2,3} becomes 0.001 0.002 0.003, while the vector stays 1 2 3.
    metresPerModelUnit = 0.001;
    double triple[3] = {1, 2, 3};
    WritePointAttribute("point", triple);
    WriteVectorAttribute("vector", triple);
    double awkward[3] = {1e-05, -0.0, static_cast<double>(0.1f)};
    metresPerModelUnit = 1.0;
    WritePointAttribute("awkward", awkward);
    double sketch[2] = {4.5, -6};
    // A 2D point gains a z of 0.
    WritePointAttribute("sketch", PointFrom2d(sketch));
    EXPECT_EQ(PrintedXml(element), R"(<E point="0.001 0.002 0.003" vector="1 2 3" )"
                                   R"(awkward="1e-05 -0 0.10000000149011612" sketch="4.5 -6 0" />)");
}

TEST_F(AttributeWriting, MatrixScalesOnlyItsTranslation)
{
    // Only the last row is scaled, except its final entry: 100 becomes 0.1, and in awkward -200,
    // 3000 and 1e300 become -0.2, 3 and 1e+297 while 7 stays.
    metresPerModelUnit = 0.001;
    ProMatrix matrix = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {100, 0, 0, 1}};
    WriteMatrixAttribute("transformation", matrix);
    ProMatrix awkward = {{1234567, 1e-05, -0.0, 0.5}, {0, 0, 0, 0}, {0, 0, 0, 0}, {-200, 3000, 1e300, 7}};
    WriteMatrixAttribute("awkward", awkward);
    // Matrix entries use the general form, so 1234567 is written as 1.23457e+06.
    EXPECT_EQ(PrintedXml(element), R"(<E transformation="1 0 0 0 0 1 0 0 0 0 1 0 0.1 0 0 1" )"
                                   R"(awkward="1.23457e+06 1e-05 -0 0.5 0 0 0 0 0 0 0 0 -0.2 3 1e+297 7" />)");
}

TEST_F(AttributeWriting, LongestMatrixIsWrittenWhole)
{
    // The negative smallest denormal has the longest general text, "-4.94066e-324", repeated 16
    // times.
    double extreme = -std::numeric_limits<double>::denorm_min();
    ProMatrix matrix;
    for (auto& row : matrix) {
        for (double& entry : row) {
            entry = extreme;
        }
    }
    WriteMatrixAttribute("m", matrix);
    std::string expected;
    for (int i = 0; i < 16; ++i) {
        expected += (i ? " " : "") + std::string("-4.94066e-324");
    }
    EXPECT_EQ(element.Attribute("m"), expected);
}

TEST_F(AttributeWriting, ColourAsAttributeAndAsElement)
{
    ProColorRgb color = {0.5, 0.25, 1};
    WriteColorAttribute("color", color);
    WriteColorElement("ComponentColor", color);
    WriteColorElement("Color", ProColorRgb{1.0 / 3, 0, 1e-7});
    // The attribute uses the shortest form and the elements use six fixed decimals, so 1/3 becomes
    // 0.333333 and 1e-7 becomes 0.000000.
    EXPECT_EQ(PrintedXml(element), R"(<E color="0.5 0.25 1">)"
                                   R"(<ComponentColor r="0.500000" g="0.250000" b="1.000000" />)"
                                   R"(<Color r="0.333333" g="0.000000" b="0.000000" /></E>)");
    // Writing child elements leaves currentParent where it was.
    EXPECT_EQ(currentParent, &element);
}

TEST_F(AttributeWriting, FlagsAsIntegers)
{
    WriteFlagAsInt("hasZExtLineEnd1", true);
    WriteFlagAsInt("hasZExtLineEnd2", false);
    // true and false are written as 1 and 0.
    EXPECT_EQ(PrintedXml(element), R"(<E hasZExtLineEnd1="1" hasZExtLineEnd2="0" />)");
}

}  // namespace
