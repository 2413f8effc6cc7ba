// A whole run over a model whose texts hold characters XML cannot carry, and
// a family instance name on the command line that is not UTF-8: the run
// succeeds, a strict XML reader reads the description, each such character
// shows as U+FFFD amid the text it stood in, and one record says so.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "tests/support/run_records.h"
#include "tests/support/strict_xml.h"
#include "tests/support/translation_run.h"

namespace {

// Fixture part whose texts, in each place the cases below look up, hold characters that XML cannot
// carry.
const std::string kModel = std::string(FIXTURES_DIR) + "/xml_unfit_texts/texts_xml_cannot_carry.prt";
// The U+FFFD replacement character as UTF-8 bytes; each expected value splices in one copy for
// every unfit character or byte, so the count of R in a value equals the count of replaced inputs.
const std::string R = "\xEF\xBF\xBD";
// Prefix shared by the replacement records; the second search below uses it to show that no other
// such record follows the first.
const std::string kReported = "Replaced characters that XML cannot carry with U+FFFD, first in ";

class UnfitTextsRunTest : public WholeRunTest {};

TEST_F(UnfitTextsRunTest, DescriptionIsWellFormedWithReplacementsAndOneRecord)
{
    // All three levels are set so that notes, dimensions, features, parameters and supplemental
    // geometry are all written. The two name bytes are not valid UTF-8, so each becomes one R, and
    // the Product expects "Gr" + R + R + "e 2" followed by " (Not found)".
    TranslationResult result = run.Run(Concat(Arguments({{"-i", kModel}, {"-o", "out.stp"}}),
                                              {"-attribLevel", "All", "-gdtLevel", "All", "-suppGeomLevel", "All",
                                               "-familyInstanceName", "Gr\xF6\xDF" "e 2"}));  // Latin-1
    ASSERT_EQ(result.exitCode, 0) << result.records << result.translatorErrors;
    // The strict reader checks the written file itself, apart from the TinyXML parse that follows;
    // an empty complaint is the pass.
    EXPECT_EQ(XmlReaderComplaint(run.WorkFolder() / "out.xml"), "");

    TiXmlDocument description = Description("out.xml");
    TiXmlHandle component = TiXmlHandle(&description).FirstChildElement("PMI").FirstChildElement("Component");
    // TiXmlHandle chains yield a null element instead of failing when a step is missing, so an
    // absent element fails only its own case. Tabs and newlines stay as written because XML
    // carries them.
    struct Case {
        const TiXmlElement* element;
        const char* attribute;
        std::string value;
    } cases[] = {
        {TiXmlHandle(&description).FirstChildElement("PMI").FirstChildElement("Product").ToElement(),
         "familyInstanceName", "Gr" + R + R + "e 2 (Not found)"},
        {component.FirstChildElement("Notes").FirstChildElement("Note").ToElement(), "noteText",
         R + "Deburr\tall\nedges" + R},
        {component.FirstChildElement("Dimensions").FirstChildElement("Dimension").ToElement(), "dimensionText",
         "@D" + R + "\n"},
        {component.FirstChildElement("SolidFeatures").FirstChildElement("Feature").ToElement(), "name",
         "CUT" + R + "A"},
        {component.FirstChildElement("Parameters").Child("Parameter", 0).ToElement(), "paramValue", "Steel" + R},
        {component.FirstChildElement("Parameters").Child("Parameter", 1).ToElement(), "paramValue",
         "Legacy" + R + "plate"},
        {component.FirstChildElement("SupplementalGeometry")
             .FirstChildElement("Cosmetic")
             .FirstChildElement("Section")
             .FirstChildElement("Text")
             .ToElement(),
         "string", "Rev" + R + "B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttributeOf(c.element, c.attribute), c.value) << c.attribute;
    }

    // The record names the first place a replacement was made, and the Product's
    // familyInstanceName is expected to be that place.
    const std::string record = Message(3, kReported + "attribute \"familyInstanceName\" of element \"Product\"");
    size_t found = result.records.find(record);
    EXPECT_NE(found, std::string::npos) << result.records;
    // Searching again from just past that record must find no other use of the prefix, so all the
    // replacements share one record.
    EXPECT_EQ(result.records.find(kReported, found + record.size()), std::string::npos) << result.records;
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
}

}  // namespace
