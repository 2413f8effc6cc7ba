// "Parameter" elements of every value type, the common-name rules and the
// parameters of single items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "tests/support/writer_test.h"
#include "writer/parameters.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// The fixture writes a model's parameter section and prints each "Parameter" child as one line, so
// whole sections can be compared in order.
class Parameters : public WriterTest {
protected:
    // The "Parameter" lines of the model's section, in order.
    std::vector<std::string> SectionOf(ProMdl model)
    {
        // Clearing pmi first makes Written find only the section from this call, as SectionOf is
        // called more than once per test.
        pmi.Clear();
        DescribeModelParameters(model);
        return Lines(Written("Parameters"));
    }

    static std::vector<std::string> Lines(const TiXmlElement* section)
    {
        std::vector<std::string> lines;
        for (const TiXmlElement* p = section->FirstChildElement(); p != nullptr; p = p->NextSiblingElement()) {
            lines.push_back(PrintedXml(*p));
        }
        return lines;
    }
};

TEST_F(Parameters, EachValueTypeIsWrittenByItsRule)
{
    ProMdl model = Load("parameters/all_types.prt");
    // The expected lines show the rules for each type. Doubles are printed with six significant
    // digits (1234567 becomes "1.23457e+06"). Strings are written as UTF-8, and booleans as true
    // or false. Void and not-set types carry no value, and an unknown type is written as
    // "unknown". The model's common name comes last.
    EXPECT_THAT(SectionOf(model),
                ElementsAre(R"(<Parameter paramName="TENTH" paramType="PARAM_DOUBLE" paramValue="0.1" />)",
                            R"(<Parameter paramName="BIG" paramType="PARAM_DOUBLE" paramValue="1.23457e+06" />)",
                            "<Parameter paramName=\"TEXT\" paramType=\"PARAM_STRING\" paramValue=\"\xC3\x84 text\" />",
                            R"(<Parameter paramName="COUNT" paramType="PARAM_INTEGER" paramValue="-5" />)",
                            R"(<Parameter paramName="FLAG_ON" paramType="PARAM_BOOLEAN" paramValue="true" />)",
                            R"(<Parameter paramName="FLAG_OFF" paramType="PARAM_BOOLEAN" paramValue="false" />)",
                            R"(<Parameter paramName="NOTE" paramType="PARAM_NOTE_ID" paramValue="7" />)",
                            R"(<Parameter paramName="NOTHING" paramType="PARAM_VOID" />)",
                            R"(<Parameter paramName="NOT_SET" paramType="PARAM_NOT_SET" />)",
                            R"(<Parameter paramName="ODD_TYPE" paramType="unknown" />)",
                            // A value that cannot be read leaves only the name.
                            R"(<Parameter paramName="UNREADABLE" />)",
                            R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="All types" />)"));
}

TEST_F(Parameters, CommonNameRules)
{
    struct Case {
        const char* model;
        std::vector<std::string> section;
    } cases[] = {
        // Its own string parameter is the common name; no second entry.
        {"common_as_string.prt",
         {R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="own common name" />)",
          R"(<Parameter paramName="AFTER" paramType="PARAM_INTEGER" paramValue="1" />)"}},
        // Of another type it does not count: two entries of that name.
        {"common_as_integer.prt",
         {R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_INTEGER" paramValue="12" />)",
          R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="from the session" />)"}},
        // Nor in another letter case.
        {"common_in_lower_case.prt",
         {R"(<Parameter paramName="ptc_common_name" paramType="PARAM_STRING" paramValue="lower" />)",
          R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="from the session" />)"}},
        {"common_name_only.prt",
         {R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="only the common name" />)"}},
        // No parameters and no common name: an empty section.
        {"nothing.prt", {}},
    };
    // Each model is loaded fresh, and its whole section must match, including the empty one.
    for (const auto& c : cases) {
        ProMdl model = Load(std::string("parameters/") + c.model);
        EXPECT_EQ(SectionOf(model), c.section) << c.model;
    }
}

TEST_F(Parameters, EveryModelGetsItsOwnCommonName)
{
    ProMdl first = Load("parameters/common_as_string.prt");
    ProMdl second = Load("parameters/common_name_only.prt");
    // After the first model, commonNameParameterSeen is set, because its own string
    // PTC_COMMON_NAME was found. The second model still gets its common name, so that flag does
    // not carry over to it.
    EXPECT_EQ(SectionOf(first).size(), 2u);
    EXPECT_TRUE(commonNameParameterSeen);
    EXPECT_THAT(SectionOf(second), ElementsAre(R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="only the common name" />)"));
}

TEST_F(Parameters, AModelWhoseItemCannotBeGotStillGetsItsCommonName)
{
    // When the model's item cannot be got, no parameters are visited, yet the section still ends
    // with the common name.
    UseSettings(R"({"faults": [{"call": "ProMdlToModelitem", "status": -1}]})");
    ProMdl model = Load("parameters/all_types.prt");
    EXPECT_THAT(SectionOf(model),
                ElementsAre(R"(<Parameter paramName="PTC_COMMON_NAME" paramType="PARAM_STRING" paramValue="All types" />)"));
}

TEST_F(Parameters, AnItemsParametersGetNoCommonName)
{
    ProMdl model = Load("parameters/feature_parameters.prt");
    // Parameters of a single item, here a feature, are written without a PTC_COMMON_NAME entry.
    EXPECT_EQ(DescribeItemParameters({PRO_FEATURE, 1, model}), PRO_TK_NO_ERROR);
    EXPECT_EQ(Indented(Written("Parameters")), R"(<Parameters>
  <Parameter paramName="DEPTH" paramType="PARAM_DOUBLE" paramValue="12.5" />
</Parameters>
)");
}

TEST_F(Parameters, CommErrorsOfTheVisitEndTheSection)
{
    // A status of -11 from either call throws CommError out of the model section.
    for (const char* call : {"ProParameterVisit", "ProMdlToModelitem"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl model = Load("parameters/all_types.prt");
        EXPECT_THROW(DescribeModelParameters(model), CommError) << call;
    }
    UseSettings(R"({"faults": [{"call": "ProParameterVisit", "status": -11}]})");
    ProMdl model = Load("parameters/feature_parameters.prt");
    EXPECT_THROW(DescribeItemParameters({PRO_FEATURE, 1, model}), CommError);
    // Each thrown CommError leaves a "4" record followed by its message, one pair per throw, in
    // the order the calls failed.
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProParameterVisit -11", "4",
                                       "Comm error status= from ProMdlToModelitem -11", "4",
                                       "Comm error status= from ProParameterVisit -11"));
}

}  // namespace
