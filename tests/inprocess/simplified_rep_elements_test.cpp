// "SimplifiedRep" with its items, actions and nested substitutes, and the
// "SimpRep" fallback for a representation without data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "tests/support/writer_test.h"
#include "writer/simplified_rep_elements.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts from the gear_train assembly loaded in SetUp, and then picks the representation
// under test by its id.
class SimplifiedRepElements : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        LoadTrain();
    }

    // The fault tests call this again after UseSettings, so the assembly is reloaded once the new
    // settings are in place.
    void LoadTrain() { train = Load("simplified_reps/gear_train.asm"); }

    // The representation is owned by train, and train is also passed as the model that component
    // paths start from; the fallback case below passes nullptr there instead.
    void Write(int simprepId) { WriteSimplifiedRep(train, ProSimprep{PRO_SIMP_REP, simprepId, train}); }

    ProMdl train = nullptr;
};

TEST_F(SimplifiedRepElements, ItemsWithTheirActionsAndNestedSubstitutes)
{
    // Representation 8 covers each item road: an included component, a substitute by another
    // simplified representation written nested, a substitute by a part's representation written as
    // SimpRep with its features, and component 99, whose item carries no compName.
    Write(8);
    EXPECT_EQ(WrittenText(), R"(<SimplifiedRep name="SERVICE" defaultAction="SIMPREP_EXCLUDE">
  <SimplifiedRepItem compPath="11 " compName="shaft" action="SIMPREP_INCLUDE" />
  <SimplifiedRepItem compPath="12 " compName="gear" action="SIMPREP_SUBSTITUTE">
    <SimplifiedRep name="TOOTHLESS" defaultAction="SIMPREP_INCLUDE">
      <SimplifiedRepItem compPath="" compName="gear" action="SIMPREP_REVERSE" />
    </SimplifiedRep>
  </SimplifiedRepItem>
  <SimplifiedRepItem compPath="12 " compName="gear" action="SIMPREP_SUBSTITUTE">
    <SimpRep name="GEAR_LIGHT" id="6" type="SIMP_REP" ownerName="gear" ownerId="42" ownerType="PART" simpRepType="PRO_SIMPREP_LIGHT_GRAPH_REP">
      <SolidFeatures>
        <Feature name="TOOTH" id="21" type="FEATURE" ownerName="gear" ownerId="42" ownerType="PART" featureType="PROTRUSION" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
      </SolidFeatures>
    </SimpRep>
  </SimplifiedRepItem>
  <SimplifiedRepItem compPath="99 " action="SIMPREP_SUBSTITUTE" />
</SimplifiedRep>
)");
}

// Each representation here has no data of its own, so the written text depends only on its type,
// as the three cases show.
TEST_F(SimplifiedRepElements, WithoutDataTheTypeDecidesTheFallback)
{
    struct Case {
        int simprep;
        const char* written;
    } cases[] = {
        // Retrieved in the representation: the retrieved model's features.
        {9, R"(<SimpRep name="LIGHT" id="9" type="SIMP_REP" ownerName="gear_train" ownerId="40" ownerType="ASSEMBLY" simpRepType="PRO_SIMPREP_GRAPH_REP">
  <SolidFeatures>
    <Feature name="ENVELOPE" id="31" type="FEATURE" ownerName="light_train" ownerId="43" ownerType="ASSEMBLY" featureType="PROTRUSION" featureSubType="" publicVisible="true" featStatus="PRO_FEAT_ACTIVE" />
  </SolidFeatures>
</SimpRep>
)"},
        // The retrieval fails: no features.
        {13, R"(<SimpRep name="GEOMETRY" id="13" type="SIMP_REP" ownerName="gear_train" ownerId="40" ownerType="ASSEMBLY" simpRepType="PRO_SIMPREP_GEOM_REP" />
)"},
        // The master representation without data: nothing.
        {10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simprep);
        // Cleared per case so WrittenText compares only what this case wrote.
        pmi.Clear();
        Write(c.simprep);
        EXPECT_EQ(WrittenText(), c.written);
    }
}

// Each case makes some getters fail; the expectations show the defined value written in place of
// what could not be read, and that a missing name or type skips the retrieval entirely.
TEST_F(SimplifiedRepElements, FailedGettersGiveDefinedValues)
{
    struct Case {
        const char* settings;
        int simprep;
        const char* written;
    } cases[] = {
        // A type that cannot be read counts as the master representation.
        {R"({"faults": [{"call": "ProSimprepTypeGet", "status": -1}]})", 9, ""},
        // Without the representation's name there is no retrieval.
        {R"({"faults": [{"call": "ProModelitemNameGet", "status": -1}]})", 9,
         R"(<SimpRep name="" id="9" type="SIMP_REP" ownerName="gear_train" ownerId="40" ownerType="ASSEMBLY" simpRepType="PRO_SIMPREP_GRAPH_REP" />
)"},
        {R"({"faults": [{"call": "ProSimprepdataNameGet", "status": -1}, {"call": "ProSimprepdataDefltGet", "status": -1}]})",
         5, R"(<SimplifiedRep name="" defaultAction="unknown">
  <SimplifiedRepItem compPath="" action="SIMPREP_REVERSE" />
</SimplifiedRep>
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        UseSettings(c.settings);
        LoadTrain();
        pmi.Clear();
        // Here the gear's representation 5 is written with a null model, which is why its expected
        // item has an empty compPath and no compName.
        if (c.simprep == 5) {
            // The gear's own representation, read without a model to start paths from.
            ProMdl gear = Load("simplified_reps/gear.prt");
            WriteSimplifiedRep(nullptr, ProSimprep{PRO_SIMP_REP, 5, gear});
        } else {
            Write(c.simprep);
        }
        EXPECT_EQ(WrittenText(), c.written);
    }
}

// Status -11 is the lost-session status: each getter that returns it makes Write throw CommError
// and leaves a record pair of "4" and the call's name with the status.
TEST_F(SimplifiedRepElements, ACommErrorEndsTheRunUnderTheCallsName)
{
    const char* calls[] = {"ProSimprepdataGet", "ProSimprepdataNameGet", "ProSimprepdataDefltGet"};
    std::vector<std::string> expected;
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        LoadTrain();
        EXPECT_THROW(Write(8), CommError);
        expected.push_back("4");
        expected.push_back(std::string("Comm error status= from ") + call + " -11");
    }
    // Records are never cleared inside the loop, so the expected list holds the three pairs in the
    // order of the calls, six entries in all.
    EXPECT_EQ(Records(), expected);
}

}  // namespace
