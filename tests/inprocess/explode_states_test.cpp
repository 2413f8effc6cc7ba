// "ExplodeState": each moved component where it sits unexploded, then
// exploded; the assembly is left exploded in that state, and a state that
// cannot be activated is passed over with a warning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "platform/standin/model/model_data.h"
#include "tests/support/writer_test.h"
#include "writer/explode_states.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ExplodeStates : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        LoadPump();
    }

    void LoadPump()
    {
        pump = Load("explode_states/pump.asm");
        metresPerModelUnit = 0.001;
    }

    // Builds the explode-state handle from the kind PRO_EXPLD_STATE, the state id and the pump as
    // owner, then writes it through the shared writer state that WrittenText, Journal and Records
    // read back.
    void Write(int explodeStateId) { WriteExplodeState(pump, ProExpldstate{PRO_EXPLD_STATE, explodeStateId, pump}); }

    ProMdl pump = nullptr;
};

TEST_F(ExplodeStates, ComponentsUnexplodedThenExplodedAndTheAssemblyLeftExploded)
{
    // Id 7 is the state the pump names SERVICE.
    Write(7);
    EXPECT_EQ(WrittenText(), R"(<ExplodeState name="SERVICE">
  <ProAssemblyUnexplode compSize="2">
    <CompPath compPath="12 " transformation="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0.05 1" />
    <CompPath compPath="11 " transformation="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1" />
  </ProAssemblyUnexplode>
  <ProAssemblyExplode compSize="2">
    <CompPath compPath="12 " transformation="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0.2 1" />
    <CompPath compPath="11 " transformation="1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1" />
  </ProAssemblyExplode>
</ExplodeState>
)");
    // SERVICE is activated twice: once before the unexplode and again before the explode.
    EXPECT_THAT(Journal(), ElementsAre("ProMdlFiletypeLoad pump", "ProExpldstateActivate pump SERVICE",
                                       "ProAssemblyUnexplode pump", "ProExpldstateActivate pump SERVICE",
                                       "ProAssemblyExplode pump"));
    // After the explode the pump stays exploded, with state 7 still the active one.
    EXPECT_TRUE(pump->exploded);
    EXPECT_EQ(pump->activeExplodeStateId, 7);
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(ExplodeStates, AStateThatCannotBeActivatedIsPassedOverWithAWarning)
{
    // Starting exploded shows that a skipped state neither unexplodes nor explodes the assembly.
    pump->exploded = true;
    Write(8);
    // Neither unexploded nor exploded: the assembly stays as it was.
    EXPECT_TRUE(pump->exploded);
    EXPECT_THAT(Journal(), ElementsAre("ProMdlFiletypeLoad pump"));
    Write(7);  // the next state is written as usual
    // The document holds only SERVICE, so state 8 wrote no element at all.
    EXPECT_EQ(pmi.FirstChildElement()->Attribute("name"), std::string("SERVICE"));
    EXPECT_EQ(pmi.FirstChildElement()->NextSiblingElement(), nullptr);
    // Each record is a level followed by its text; the warning gives the state's name, STUCK.
    EXPECT_THAT(Records(), ElementsAre("3", "Ignored bogus explode on combinedState STUCK"));
}

TEST_F(ExplodeStates, FailedGettersLeaveOutWhatNeededThem)
{
    // State 9, UNREADABLE, still writes both blocks, each with a component count of 0.
    Write(9);  // the components cannot be read
    // With the transform getter failing, each CompPath is written without its transformation
    // attribute.
    UseSettings(R"({"faults": [{"call": "ProAsmcomppathTrfGet", "status": -1}]})");
    // UseSettings resets the session, so the pump is loaded again under the new settings before it
    // is written.
    LoadPump();
    Write(7);
    EXPECT_EQ(WrittenText(), R"(<ExplodeState name="UNREADABLE">
  <ProAssemblyUnexplode compSize="0" />
  <ProAssemblyExplode compSize="0" />
</ExplodeState>
<ExplodeState name="SERVICE">
  <ProAssemblyUnexplode compSize="2">
    <CompPath compPath="12 " />
    <CompPath compPath="11 " />
  </ProAssemblyUnexplode>
  <ProAssemblyExplode compSize="2">
    <CompPath compPath="12 " />
    <CompPath compPath="11 " />
  </ProAssemblyExplode>
</ExplodeState>
)");
}

TEST_F(ExplodeStates, ACommErrorEndsTheRunUnderTheCallsName)
{
    // An nth of 0 adds no "nth" key to the fault, so the call fails at its first use; "nth": 2 on
    // ProExpldstateActivate makes the second activation fail, the one just before the explode.
    struct Case {
        const char* call;
        int nth;
    } cases[] = {
        {"ProExpldstateNameGet", 0},
        {"ProAssemblyUnexplode", 0},
        {"ProExpldstateActivate", 2},
        {"ProAssemblyExplode", 0},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        std::string nth = c.nth > 0 ? ", \"nth\": " + std::to_string(c.nth) : "";
        // Status -11 is the one these tests pair with CommError.
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -11)" + nth + "}]}");
        LoadPump();
        EXPECT_THROW(Write(7), CommError);
        expected.push_back("4");
        // Each case adds a level-4 record and a message naming the call and the status.
        expected.push_back(std::string("Comm error status= from ") + c.call + " -11");
    }
    // Records collects across every case, so all four error pairs must appear in the order of the
    // cases.
    EXPECT_EQ(Records(), expected);
}

}  // namespace
