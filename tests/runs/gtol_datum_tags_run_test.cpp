// Whole runs of an assembly of two parts whose tolerances name the datum A:
// the set datum tags written before a part's tolerances are what the
// tolerances find, but only a tag of the tolerance's own part and only for a
// label some tag has, and only above release 40.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

const std::string kAssembly =
    std::string(FIXTURES_DIR) + "/gtols/tag_labels/tolerances_naming_datum_a_in_two_parts.asm";

class GtolDatumTagsRun : public WholeRunTest {
protected:
    // The "Associations" of the one tolerance of the part `part`.
    static std::string ToleranceAssociations(const TiXmlDocument& description, const std::string& part)
    {
        for (const TiXmlElement* c = description.RootElement()->FirstChildElement("Component"); c != nullptr;
             c = c->NextSiblingElement("Component")) {
            if (AttributeOf(c, "name") == part) {
                const TiXmlElement* gtols = c->FirstChildElement("Gtols");
                const TiXmlElement* gtol = gtols == nullptr ? nullptr : gtols->FirstChildElement("Gtol");
                return Printed(gtol == nullptr ? nullptr : gtol->FirstChildElement("Associations"));
            }
        }
        return "no Component " + part;
    }
};

// The tagged plate is described first, so its tag A is known when the other
// plate's tolerance names A.
TEST_F(GtolDatumTagsRun, AToleranceFindsTheTagOfItsOwnPartOnly)
{
    struct Case {
        int release;
        const char* taggedPlate;  // its tolerance names A and D; only A has a tag
        const char* untaggedPlate;
    } cases[] = {
        {41,
         "<Associations>\n"
         "  <Association name=\"TAG_A\" id=\"1\" type=\"SET_DATUM_TAG\" ownerName=\"tagged_plate\" ownerId=\"71\" "
         "ownerType=\"PART\" />\n"
         "</Associations>\n",
         "<Associations />\n"},
        {40, "<Associations />\n", "<Associations />\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        run.SessionSettings("{\"release\": " + std::to_string(c.release) + "}");
        auto result = run.Run(Concat(Arguments({{"-i", kAssembly}, {"-o", "two_parts.stp"}}), {"-gdtLevel", "All"}));
        EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
        TiXmlDocument description = Description("two_parts.xml");
        ASSERT_NE(description.RootElement(), nullptr);
        EXPECT_EQ(ToleranceAssociations(description, "tagged_plate"), c.taggedPlate);
        EXPECT_EQ(ToleranceAssociations(description, "untagged_plate"), c.untaggedPlate);
    }
}

}  // namespace
