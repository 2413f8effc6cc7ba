// Whole runs over model files the stand-in cannot use, and a run whose
// standard error nobody reads: each ends in order, with the session ended.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

const std::string kCycles = std::string(FIXTURES_DIR) + "/component_cycle";
const std::string kAboveACycle = kCycles + "/above_a_cycle.asm";
const std::string kCycleRefused = "a component cycle: outer.asm -> inner.asm -> outer.asm\n";

class StandinLoadFailuresRunTest : public WholeRunTest {
protected:
    TranslationResult Translate(const std::string& model)
    {
        return run.Run(Arguments({{"-i", model}, {"-o", "model.stp"}}));
    }

    // The names of the components the description holds, in order.
    std::vector<std::string> DescribedComponents() const
    {
        std::vector<std::string> names;
        TiXmlDocument description = Description("model.xml");
        for (const TiXmlElement* component = description.RootElement() != nullptr
                                                 ? description.RootElement()->FirstChildElement("Component")
                                                 : nullptr;
             component != nullptr; component = component->NextSiblingElement("Component")) {
            names.push_back(AttributeOf(component, "name"));
        }
        return names;
    }
};

TEST_F(StandinLoadFailuresRunTest, AnAssemblyAboveAComponentCycleIsDescribedWithoutTheCycle)
{
    auto result = Translate(kAboveACycle);
    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
    // Each attempt to load the component says why it fails.
    EXPECT_TRUE(result.translatorErrors.starts_with("standin: model file " + kCycles + "/outer.asm: " + kCycleRefused))
        << result.translatorErrors;
    EXPECT_EQ(DescribedComponents(), (std::vector<std::string>{"above_a_cycle", "leaf"}));
}

TEST_F(StandinLoadFailuresRunTest, AModelThatContainsItselfFailsToLoad)
{
    const std::string model = kCycles + "/contains_itself.asm";
    auto result = Translate(model);
    EXPECT_EQ(result.exitCode, -1);  // the status of the failed load
    EXPECT_TRUE(EndsWith(result.records, Message(4, "*** Failed to retrieve model " + model + ", err=-1") +
                                             kExitHandler))
        << result.records;
    EXPECT_EQ(result.translatorErrors,
              "standin: model file " + model + ": a component cycle: contains_itself.asm -> contains_itself.asm\n");
    EXPECT_FALSE(Exists("model.xml"));
}

// The stand-in writes its reasons on standard error; with nobody reading it
// those writes fail, and the run goes on as if they had been read.
TEST_F(StandinLoadFailuresRunTest, AStandardErrorNobodyReadsFailsItsWritesQuietly)
{
    run.CloseStandardError();
    auto result = Translate(kAboveACycle);
    EXPECT_EQ(result.processStatus, 0);
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
    EXPECT_EQ(DescribedComponents(), (std::vector<std::string>{"above_a_cycle", "leaf"}));
    EXPECT_EQ(run.Journal().back(), "ProEngineerEnd");
}

}  // namespace
