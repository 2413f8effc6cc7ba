// "AssemblyOccurrences": the displayed occurrences with their paths and the
// colour rule, after the top assembly's components were unhidden.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "platform/standin/model/model_data.h"
#include "tests/support/writer_test.h"
#include "writer/assembly_occurrences.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// Occurrences prints the written section indented, so whole texts can be compared.
class AssemblyOccurrences : public WriterTest {
protected:
    std::string Occurrences() const { return Indented(Written("AssemblyOccurrences")); }
};

// The gearbox's four displayed occurrences have paths 10 to 13. The shaft appears twice, and only
// its occurrence at 12 carries a Color.
TEST_F(AssemblyOccurrences, HiddenComponentsAreUnhiddenAndShown)
{
    ProMdl gearbox = Load("examples/gearbox.asm");
    describedModels = {gearbox};
    DescribeAssemblyOccurrences(gearbox);
    EXPECT_EQ(Occurrences(), R"(<AssemblyOccurrences>
  <AsmComp compPath="10 " name="housing" id="2" type="PART" ownerName="housing" ownerId="2" ownerType="PART" />
  <AsmComp compPath="11 " name="shaft" id="3" type="PART" ownerName="shaft" ownerId="3" ownerType="PART" />
  <AsmComp compPath="12 " name="shaft" id="3" type="PART" ownerName="shaft" ownerId="3" ownerType="PART">
    <Color r="0.900000" g="0.200000" b="0.100000" />
  </AsmComp>
  <AsmComp compPath="13 " name="cover" id="4" type="PART" ownerName="cover" ownerId="4" ownerType="PART" />
</AssemblyOccurrences>
)");
    // Every component feature of the top assembly, not only the hidden one.
    std::vector<std::string> journal = Journal();
    // An unhide is needed for each of features 10 to 15, including the ones that give no displayed
    // occurrence.
    EXPECT_TRUE(HasRun(journal, {"ProModelitemUnhide gearbox 10", "ProModelitemUnhide gearbox 11",
                                 "ProModelitemUnhide gearbox 12", "ProModelitemUnhide gearbox 13",
                                 "ProModelitemUnhide gearbox 14", "ProModelitemUnhide gearbox 15"}));
    // The fifth feature of the fixture ends up unhidden in the model's own data, not only in the
    // journal.
    EXPECT_FALSE(gearbox->features[4].hidden);
}

// Occurrences 1 and 2 get no Color element, and occurrence 3 gets one with green 0.5011. A nested
// occurrence prints its path as each id followed by a space, as in "6 7 ".
TEST_F(AssemblyOccurrences, ColorsDifferingByMoreThanOneThousandthAreWritten)
{
    ProMdl painted = Load("occurrence_colors/painted.asm");
    describedModels = {painted};
    DescribeAssemblyOccurrences(painted);
    const std::string grey = R"(name="grey" id="62" type="PART" ownerName="grey" ownerId="62" ownerType="PART")";
    const std::string bare = R"(name="bare" id="63" type="PART" ownerName="bare" ownerId="63" ownerType="PART")";
    EXPECT_EQ(Occurrences(), R"(<AssemblyOccurrences>
  <AsmComp compPath="1 " )" + grey + R"( />
  <AsmComp compPath="2 " )" + grey + R"( />
  <AsmComp compPath="3 " )" + grey + R"(>
    <Color r="0.500000" g="0.501100" b="0.500000" />
  </AsmComp>
  <AsmComp compPath="4 " )" + bare + R"(>
    <Color r="0.100000" g="0.200000" b="0.300000" />
  </AsmComp>
  <AsmComp compPath="5 " )" + bare + R"( />
  <AsmComp compPath="6 " name="sub" id="61" type="ASSEMBLY" ownerName="sub" ownerId="61" ownerType="ASSEMBLY" />
  <AsmComp compPath="6 7 " )" + grey + R"(>
    <Color r="1.000000" g="0.000000" b="0.000000" />
  </AsmComp>
</AssemblyOccurrences>
)");
}

// With the second ProAsmcomppathMdlGet failing, the second occurrence keeps its compPath and has
// no name, id, type or owner.
TEST_F(AssemblyOccurrences, AnOccurrenceWhoseModelCannotBeGotHasItsPathOnly)
{
    UseSettings(R"({"faults": [{"call": "ProAsmcomppathMdlGet", "status": -1, "nth": 2}]})");
    ProMdl painted = Load("occurrence_colors/painted.asm");
    describedModels = {painted};
    DescribeAssemblyOccurrences(painted);
    const TiXmlElement* second = Written("AssemblyOccurrences")->FirstChildElement()->NextSiblingElement();
    EXPECT_EQ(PrintedXml(*second), R"(<AsmComp compPath="2 " />)");
}

// A status of -11 from the second ProFeatureTypeGet throws CommError out of the pass. The log gets
// a level-4 message with the call and the status.
TEST_F(AssemblyOccurrences, ACommErrorWhileUnhidingEndsBeforeTheSectionIsWritten)
{
    UseSettings(R"({"faults": [{"call": "ProFeatureTypeGet", "status": -11, "nth": 2}]})");
    ProMdl painted = Load("occurrence_colors/painted.asm");
    describedModels = {painted};
    EXPECT_THROW(DescribeAssemblyOccurrences(painted), CommError);
    // No section element exists when the pass ends by the exception.
    EXPECT_EQ(Written("AssemblyOccurrences"), nullptr);
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProFeatureTypeGet -11"));
    // Only the first feature is unhidden before the second type read fails, and nothing is called
    // after it.
    EXPECT_THAT(Journal(), ElementsAre("ProMdlFiletypeLoad painted", "ProModelitemUnhide painted 1",
                                       "fault ProFeatureTypeGet -11"));
}

}  // namespace
