// The preparations before the walk: the default combined state, the named
// simplified representation and the unexplode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "platform/standin/model/model_data.h"
#include "tests/support/writer_test.h"
#include "writer/model_preparations.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the preparation steps. Records() holds the entries the code under test writes, and
// Journal() the session's log of calls, including the fault lines.
class ModelPreparations : public WriterTest {
protected:
    // The journal lines after loading, which are the preparations' own.
    std::vector<std::string> Changes() const
    {
        std::vector<std::string> changes;
        for (const auto& line : Journal()) {
            // rfind at position 0 tests for a prefix. Lines beginning with "ProMdlFiletypeLoad"
            // come from Load and are dropped. A line like "ProCombstateActivate two_defaults
            // SECOND" is kept.
            if (line.rfind("ProMdlFiletypeLoad", 0) != 0) {
                changes.push_back(line);
            }
        }
        return changes;
    }
};

TEST_F(ModelPreparations, NoCombinedStatesActivatesNothing)
{
    // With no combined states, nothing is activated, the status is PRO_TK_NO_ERROR, and
    // defaultCombinedState keeps a null owner.
    ProMdl model = Load("preparations/no_states.asm");
    EXPECT_EQ(ActivateDefaultView(model), PRO_TK_NO_ERROR);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "endScope"));
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_EQ(defaultCombinedState.owner, nullptr);
}

TEST_F(ModelPreparations, OnlyTheFirstOfTwoDefaultsIsActivatedAndRecorded)
{
    // Both states report as default. Only the first found, SECOND with id 2, is activated and
    // stored as defaultCombinedState with the model as owner. The model's active combined state
    // becomes 2.
    ProMdl model = Load("preparations/two_defaults.asm");
    EXPECT_EQ(ActivateDefaultView(model), PRO_TK_NO_ERROR);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "1", "Activate combinedState SECOND", "endScope"));
    EXPECT_THAT(Changes(), ElementsAre("ProCombstateActivate two_defaults SECOND"));
    EXPECT_EQ(defaultCombinedState.id, 2);
    EXPECT_EQ(defaultCombinedState.owner, model);
    EXPECT_EQ(defaultCombinedState.type, PRO_COMBINED_STATE);
    EXPECT_EQ(model->activeCombinedStateId, 2);
}

TEST_F(ModelPreparations, AFailedDefaultTestOnTheLastStateMakesItTheDefault)
{
    // The default test fails on the last state. The error is logged and that state is then
    // activated as the default.
    ProMdl model = Load("preparations/last_test_fails.asm");
    EXPECT_EQ(ActivateDefaultView(model), PRO_TK_NO_ERROR);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "3",
                                       "Errored checking if combined state is default err=-1", "1",
                                       "Activate combinedState LAST", "endScope"));
    EXPECT_THAT(Changes(), ElementsAre("ProCombstateActivate last_test_fails LAST"));
    EXPECT_EQ(defaultCombinedState.id, 2);
}

TEST_F(ModelPreparations, AFailedDefaultTestOnAnotherStateSkipsIt)
{
    // When the failing test is on a state that is not last, the state is logged and skipped. No
    // later default was found here, so nothing is activated.
    ProMdl model = Load("preparations/first_test_fails.asm");
    // The result is the status of the last default test.
    EXPECT_EQ(ActivateDefaultView(model), PRO_TK_NO_ERROR);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "3",
                                       "Errored checking if combined state is default err=-1", "endScope"));
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_EQ(defaultCombinedState.owner, nullptr);
}

TEST_F(ModelPreparations, FailuresAroundTheActivation)
{
    // ProCombstateDataGet fails, so the activation record has an empty name. The activation's -3
    // is logged and returned, after defaultCombinedState was already set.
    UseSettings(R"({"faults": [{"call": "ProCombstateDataGet", "status": -1},
                               {"call": "ProCombstateActivate", "status": -3}]})");
    ProMdl model = Load("preparations/two_defaults.asm");
    EXPECT_EQ(ActivateDefaultView(model), -3);
    // The state was recorded before the activation failed; its name could not be read.
    EXPECT_EQ(defaultCombinedState.id, 2);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "1", "Activate combinedState ", "3",
                                       "Failed to activate err=-3", "endScope"));
}

TEST_F(ModelPreparations, NoListOfStatesGivesItsStatus)
{
    // If the list of states cannot be got, its status is returned and only the scope entries are
    // recorded.
    UseSettings(R"({"faults": [{"call": "ProMdlCombstatesGet", "status": -4}]})");
    ProMdl model = Load("preparations/two_defaults.asm");
    EXPECT_EQ(ActivateDefaultView(model), -4);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "endScope"));
}

TEST_F(ModelPreparations, ACommErrorEndsTheActivationInOrder)
{
    // The -11 status throws CommError. endScope is still recorded after the comm error entry, so
    // the scope is closed while the exception leaves.
    UseSettings(R"({"faults": [{"call": "ProCombstateDataGet", "status": -11}]})");
    ProMdl model = Load("preparations/two_defaults.asm");
    EXPECT_THROW(ActivateDefaultView(model), CommError);
    EXPECT_THAT(Records(), ElementsAre("scope", "ActivateDefaultView", "4",
                                       "Comm error status= from ProCombstateDataGet -11", "endScope"));
    EXPECT_THAT(Changes(), ElementsAre("fault ProCombstateDataGet -11"));
}

// Representation names match in any letter case; each match is activated
// in turn and logged with the name as the caller gave it.
TEST_F(ModelPreparations, RepresentationNamesMatchInAnyLetterCase)
{
    // reps.asm holds "Light" and "LIGHT". Each is activated in list order, so the last one, id 3,
    // stays active.
    ProMdl model = Load("preparations/reps.asm");
    ActivateSimplifiedRep(model, "light");
    EXPECT_THAT(Records(), ElementsAre("1", "Activate simplified rep: light", "1", "Activate simplified rep: light"));
    EXPECT_THAT(Changes(), ElementsAre("ProSimprepActivate reps Light", "ProSimprepActivate reps LIGHT"));
    EXPECT_EQ(model->activeSimprepId, 3);
}

TEST_F(ModelPreparations, RepresentationNamesThatMatchNothing)
{
    ProMdl model = Load("preparations/reps.asm");
    // Neither the empty name nor a name with a trailing blank matches. Each gets its own warning,
    // and the active representation stays at -1.
    ActivateSimplifiedRep(model, "");
    ActivateSimplifiedRep(model, "Light ");
    EXPECT_THAT(Records(), ElementsAre("3", "Warning: Specified simplified rep name not found: ", "3",
                                       "Warning: Specified simplified rep name not found: Light "));
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_EQ(model->activeSimprepId, -1);
}

TEST_F(ModelPreparations, TheDefaultEnvelopeIsRetrievedWhenNoRepresentationHasItsName)
{
    ProMdl model = Load("preparations/reps.asm");
    // No representation of reps.asm is named like this. The name matches "Default Envelope Rep" in
    // any letter case, so the envelope model reps_envelope is retrieved instead of a
    // representation being activated.
    ActivateSimplifiedRep(model, "default ENVELOPE rep");
    EXPECT_THAT(Records(), ElementsAre("1", "Activate Default Envelope Rep"));
    EXPECT_THAT(Changes(), ElementsAre("ProSimprepMdlnameRetrieve reps 6 -> reps_envelope"));
}

TEST_F(ModelPreparations, ARepresentationNamedDefaultEnvelopeRepIsActivatedInstead)
{
    // Here a representation with that name exists, so it is activated like any other and nothing
    // is retrieved.
    ProMdl model = Load("preparations/envelope_rep.asm");
    ActivateSimplifiedRep(model, "Default Envelope Rep");
    EXPECT_THAT(Records(), ElementsAre("1", "Activate simplified rep: Default Envelope Rep"));
    EXPECT_THAT(Changes(), ElementsAre("ProSimprepActivate envelope_rep DEFAULT ENVELOPE REP"));
}

TEST_F(ModelPreparations, ADefaultEnvelopeThatCannotBeRetrievedIsWarnedAbout)
{
    ProMdl model = Load("preparations/no_envelope.prt");
    // When the envelope retrieve finds nothing, the same not-found warning is written as for an
    // unmatched name.
    ActivateSimplifiedRep(model, "Default Envelope Rep");
    EXPECT_THAT(Records(), ElementsAre("3", "Warning: Specified simplified rep name not found: Default Envelope Rep"));
    EXPECT_THAT(Changes(), ElementsAre("ProSimprepMdlnameRetrieve no_envelope 6 not found"));
}

// A failed activation still counts as found; it is warned about.
TEST_F(ModelPreparations, AFailedActivationIsWarnedAbout)
{
    // The activation record comes first, then the failure with its status.
    UseSettings(R"({"faults": [{"call": "ProSimprepActivate", "status": -1}]})");
    ProMdl model = Load("preparations/reps.asm");
    ActivateSimplifiedRep(model, "MASTER REP");
    EXPECT_THAT(Records(), ElementsAre("1", "Activate simplified rep: MASTER REP", "3",
                                       "Failed to activate simplified rep MASTER REP err=-1"));
}

TEST_F(ModelPreparations, ACommErrorInTheNameFilterEndsTheVisit)
{
    // nth 2 makes only the second name read fail. The first representation was read without a
    // match, and the throw leaves the visit before anything is recorded.
    UseSettings(R"({"faults": [{"call": "ProModelitemNameGet", "status": -11, "nth": 2}]})");
    ProMdl model = Load("preparations/reps.asm");
    EXPECT_THROW(ActivateSimplifiedRep(model, "LIGHT"), CommError);
    // The second representation was never activated, nor the third looked at.
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProModelitemNameGet -11"));
    EXPECT_THAT(Changes(), ElementsAre("fault ProModelitemNameGet -11"));
}

TEST_F(ModelPreparations, UnexplodeAnAssembly)
{
    ProMdl model = Load("preparations/reps.asm");
    // For an assembly, ProAssemblyUnexplode is called and the model is no longer exploded.
    EXPECT_EQ(Unexplode(model), PRO_TK_NO_ERROR);
    EXPECT_FALSE(model->exploded);
    EXPECT_THAT(Records(), ElementsAre("1", "Unexplode"));
    EXPECT_THAT(Changes(), ElementsAre("ProAssemblyUnexplode reps"));
}

TEST_F(ModelPreparations, UnexplodeAPartDoesNothing)
{
    // A part is detected from its model item and left alone, with no record and no call.
    ProMdl model = Load("preparations/no_envelope.prt");
    EXPECT_EQ(Unexplode(model), PRO_TK_NO_ERROR);
    EXPECT_THAT(Records(), IsEmpty());
    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(ModelPreparations, UnexplodeFailures)
{
    // The first call is made to fail at ProMdlToModelitem and returns -1 without unexploding. The
    // second call reaches ProAssemblyUnexplode, whose -11 throws and leaves the model exploded.
    UseSettings(R"({"faults": [{"call": "ProMdlToModelitem", "status": -1, "nth": 1},
                               {"call": "ProAssemblyUnexplode", "status": -11}]})");
    ProMdl model = Load("preparations/reps.asm");
    // A model whose item cannot be got counts as no assembly.
    EXPECT_EQ(Unexplode(model), -1);
    EXPECT_THROW(Unexplode(model), CommError);
    EXPECT_THAT(Records(), ElementsAre("1", "Unexplode", "4", "Comm error status= from ProAssemblyUnexplode -11"));
    EXPECT_TRUE(model->exploded);
}

}  // namespace
