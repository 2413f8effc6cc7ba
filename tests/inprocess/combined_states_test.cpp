// "CombinedStates": each state activated and described, its references,
// view attributes and annotations, and the state recorded for each shown
// annotation, from which its graphics are collected later.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "platform/standin/model/model_data.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/annotation_lookups.h"
#include "writer/annotations/item_key.h"
#include "writer/combined_states.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds readers for the journal's activations and for the states recorded in
// combinedStateAnnotations.
class CombinedStates : public WriterTest {
protected:
    // The journal's activations, one state name each.
    std::vector<std::string> Activations() const
    {
        // Each matching journal line has the form "ProCombstateActivate <model> <state>".
        std::vector<std::string> names;
        for (const auto& line : Journal()) {
            const std::string prefix = "ProCombstateActivate ";
            if (line.rfind(prefix, 0) == 0) {
                // This keeps the text after the first space past the prefix, that is after the
                // model name. For example "ProCombstateActivate rep_part REP_STATE" gives
                // "REP_STATE".
                names.push_back(line.substr(line.find(' ', prefix.size()) + 1));
            }
        }
        return names;
    }

    // The id of the state recorded for the note of `model` with that id; 0 for none.
    static int RecordedState(ProMdl model, int noteId)
    {
        // The key is built from the note as an item of type PRO_NOTE, and the mapped state's id is
        // read.
        auto found = combinedStateAnnotations.find(ItemKey({PRO_NOTE, noteId, model}));
        return found == combinedStateAnnotations.end() ? 0 : found->second.id;
    }
};

// Having no states and having the state list fail give the same empty element. In both cases
// nothing is activated and all four lookup tables stay empty.
TEST_F(CombinedStates, AModelWithoutStatesOrWhoseListFailsGetsAnEmptyElement)
{
    struct Case {
        const char* fixture;
        const char* settings;
    } cases[] = {
        {"combined_states/no_states.prt", "{}"},
        {"combined_states/shown_notes.prt", R"({"faults": [{"call": "ProMdlCombstatesGet", "status": -1}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The settings are applied and pmi is cleared before the model is loaded, so each case
        // sees only its own faults and its own section.
        UseSettings(c.settings);
        pmi.Clear();
        ProMdl model = Load(c.fixture);
        WriteCombinedStates(model);
        EXPECT_EQ(Indented(Written("CombinedStates")), "<CombinedStates />\n");
        EXPECT_THAT(Activations(), IsEmpty());
        EXPECT_THAT(combinedStateAnnotations, IsEmpty());
        EXPECT_THAT(modelsShownInViews, IsEmpty());
        EXPECT_THAT(simpRepPartOwners, IsEmpty());
    }
    // Each case opens and closes its own "Traverse views" scope, so the pair appears twice.
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse views", "endScope", "scope", "Traverse views", "endScope"));
}

// A part's state and an assembly's state without references differ only in isSimpRep and in their
// owner.
TEST_F(CombinedStates, AStateWithoutReferencesHasItsFlagsOnly)
{
    struct Case {
        const char* fixture;
        const char* isSimpRep;  // a part's own state is no simplified-representation state
        const char* owner;
    } cases[] = {
        {"combined_states/bare_state.prt", "false", R"(ownerName="bare_state" ownerId="21" ownerType="PART")"},
        {"combined_states/bare_state.asm", "true", R"(ownerName="bare_state" ownerId="22" ownerType="ASSEMBLY")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        pmi.Clear();
        WriteCombinedStates(Load(c.fixture));
        EXPECT_EQ(Indented(Written("CombinedStates")),
                  std::string("<CombinedStates>\n  <CombinedState name=\"BARE\" id=\"1\" type=\"471\" ") + c.owner +
                      R"( isExplode="false" isXsec="false" isSimpRep=")" + c.isSimpRep +
                      R"(" isSuppGeomConstrainedByDetailTree="false">
    <CombstateAnnotations />
  </CombinedState>
</CombinedStates>
)");
    }
    // Each case activates its one state once, hence BARE twice.
    EXPECT_THAT(Activations(), ElementsAre("BARE", "BARE"));
    // Every message is preceded by its level, 1 here. The state's own "Get CombinedState" scope is
    // nested inside "Traverse views".
    EXPECT_TRUE(HasRun(Records(), {"scope", "Traverse views", "1", "Activated CombinedState", "1",
                                   "Got Data for CombinedState", "1", "Got SimpRep for View", "scope",
                                   "Get CombinedStateBARE", "endScope", "1", "Got CombinedState BARE", "endScope"}));
}

// With metresPerModelUnit at 0.001, a model unit is a millimetre. VIEWS is the one state with a
// view, cross sections, a simplified representation and a layer state.
TEST_F(CombinedStates, ReferencesByTypeWithViewsInMillimetres)
{
    ProMdl model = Load("combined_states/references.asm");
    metresPerModelUnit = 0.001;
    WriteCombinedStates(model);
    const std::string owner = R"(type="471" ownerName="references" ownerId="23" ownerType="ASSEMBLY")";
    EXPECT_EQ(Indented(Written("CombinedStates")), R"(<CombinedStates>
  <CombinedState name="VIEWS" id="1" )" + owner +
        R"( isExplode="false" isXsec="true" isSimpRep="true" isSuppGeomConstrainedByDetailTree="true" viewMatrix="1 0 0 0 0 1 0 0 0 0 1 0 0.1 0 0 1" windowMatrix="2 0 0 0 0 2 0 0 0 0 2 0 0 0 0 1" windowCenter="0.5 0.423 0">
    <CombstateRef refType="3" />
    <SimpRep name="USER_REP" id="8" type="SIMP_REP" ownerName="references" ownerId="23" ownerType="ASSEMBLY" simpRepType="PRO_SIMPREP_USER_DEFINED">
      <SolidFeatures />
    </SimpRep>
    <LayerState>
      <VisibleEntities />
    </LayerState>
    <CombstateAnnotations />
  </CombinedState>
  <CombinedState name="EXPLODED_WITH_STATE" id="2" )" + owner +
        R"( isExplode="true" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <CombstateAnnotations />
  </CombinedState>
  <CombinedState name="EXPLODED_ALONE" id="3" )" + owner +
        R"( isExplode="true" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <CombstateAnnotations />
  </CombinedState>
  <CombinedState name="NOT_EXPLODED" id="4" )" + owner +
        R"( isExplode="false" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false">
    <CombstateAnnotations />
  </CombinedState>
  <CombinedState name="ON_DEFAULT_REP" id="5" )" + owner +
        R"( isExplode="false" isXsec="false" isSimpRep="false" isSuppGeomConstrainedByDetailTree="false">
    <SimpRep name="DEFAULT_REP" id="10" type="SIMP_REP" ownerName="references" ownerId="23" ownerType="ASSEMBLY" simpRepType="PRO_SIMPREP_USER_DEFINED">
      <SolidFeatures />
    </SimpRep>
    <CombstateAnnotations />
  </CombinedState>
</CombinedStates>
)");
    // An exploded state without an explode state among its references is
    // activated again to read the one it makes active.
    EXPECT_THAT(Activations(), ElementsAre("VIEWS", "EXPLODED_WITH_STATE", "EXPLODED_ALONE", "EXPLODED_ALONE",
                                           "NOT_EXPLODED", "ON_DEFAULT_REP"));
    // One records list serves all four run checks below.
    auto records = Records();
    // For VIEWS the log shows the view, two cross sections, the features described in their own
    // scope, then the simplified representation, the hidden and visible items, the visible
    // entities, and the view again.
    EXPECT_TRUE(HasRun(records, {"scope", "Get CombinedStateVIEWS", "1", "Got View", "1", "Got XSec", "1",
                                 "Got XSec", "scope", "Describe features", "endScope", "1", "Got SimplifiedRep", "1",
                                 "Got HiddenItems", "1", "Got VisibleItems", "1", "Got VisibleEntities", "1",
                                 "Got View", "endScope"}));
    // Both exploded states log the level-3 "Ignored bogus explode" warning. Only the state with an
    // explode state among its references then logs "Got ExplodeState".
    EXPECT_TRUE(HasRun(records, {"scope", "Get CombinedStateEXPLODED_WITH_STATE", "3",
                                 "Ignored bogus explode on combinedState ", "1", "Got ExplodeState", "endScope"}));
    EXPECT_TRUE(HasRun(records, {"scope", "Get CombinedStateEXPLODED_ALONE", "3",
                                 "Ignored bogus explode on combinedState ", "endScope"}));
    // A state that is not exploded logs nothing inside its scope.
    EXPECT_TRUE(HasRun(records, {"scope", "Get CombinedStateNOT_EXPLODED", "endScope"}));
}

// The model has four states in this order: plain, exploded, plain, exploded. The exploded ones
// carry Graphics under their annotations, and the plain ones only list the annotations.
TEST_F(CombinedStates, EachShownAnnotationIsRecordedWithTheStateItsGraphicsComeFrom)
{
    ProMdl model = Load("combined_states/shown_notes.prt");
    WriteCombinedStates(model);
    const std::string note = R"(type="NOTE" ownerName="shown_notes" ownerId="24" ownerType="PART")";
    const TiXmlElement* states = Written("CombinedStates");
    ASSERT_NE(states, nullptr);
    const TiXmlElement* first = states->FirstChildElement("CombinedState");
    const TiXmlElement* exploded = first->NextSiblingElement("CombinedState");
    const TiXmlElement* second = exploded->NextSiblingElement("CombinedState");
    const TiXmlElement* explodedAgain = second->NextSiblingElement("CombinedState");
    // The first plain state lists all three annotations with their flags and no Graphics. Only
    // SHOWN_EVERYWHERE has an annotFeatId, and INACTIVE is listed although it is inactive.
    EXPECT_EQ(Indented(first->FirstChildElement("CombstateAnnotations")), R"(<CombstateAnnotations>
  <Annotation name="SHOWN_EVERYWHERE" id="10" )" + note + R"( statusFlag="0" isInactive="0" isShown="1" annotFeatId="40" />
  <Annotation name="INACTIVE" id="12" )" + note + R"( statusFlag="0" isInactive="1" isShown="1" />
  <Annotation name="HIDDEN" id="13" )" + note + R"( statusFlag="0" isInactive="0" isShown="0" />
</CombstateAnnotations>
)");
    // An exploded state writes the graphics it shows at once.
    EXPECT_EQ(Indented(exploded->FirstChildElement("CombstateAnnotations")), R"(<CombstateAnnotations>
  <Annotation name="SHOWN_EVERYWHERE" id="10" )" + note + R"( statusFlag="0" isInactive="0" isShown="1" annotFeatId="40">
    <Graphics numEntities="1" numTexts="1" numLines="0" numOutlines="0" numTriangles="0">
      <Text text="EXPLODED" />
    </Graphics>
  </Annotation>
  <Annotation name="ONLY_EXPLODED" id="11" )" + note + R"( statusFlag="1" isInactive="0" isShown="1">
    <Graphics numEntities="1" numTexts="0" numLines="1" numOutlines="0" numTriangles="0">
      <Line color="1 0 0" p1="0 0 0" p2="10 0 0" />
    </Graphics>
  </Annotation>
</CombstateAnnotations>
)");
    // The second plain state shows only SHOWN_EVERYWHERE.
    EXPECT_EQ(Indented(second->FirstChildElement("CombstateAnnotations")), R"(<CombstateAnnotations>
  <Annotation name="SHOWN_EVERYWHERE" id="10" )" + note + R"( statusFlag="0" isInactive="0" isShown="1" annotFeatId="40" />
</CombstateAnnotations>
)");
    // The second exploded state draws ONLY_EXPLODED as a triangle instead of the first's red line,
    // so graphics are read from whichever state is active.
    EXPECT_EQ(Indented(explodedAgain->FirstChildElement("CombstateAnnotations")), R"(<CombstateAnnotations>
  <Annotation name="ONLY_EXPLODED" id="11" )" + note + R"( statusFlag="0" isInactive="0" isShown="1">
    <Graphics numEntities="1" numTexts="0" numLines="0" numOutlines="0" numTriangles="1">
      <Triangle p1="0 0 0" p2="1 0 0" p3="0 1 0" />
    </Graphics>
  </Annotation>
</CombstateAnnotations>
)");
    // The last plain state that shows an annotation, else the first state.
    EXPECT_EQ(RecordedState(model, 10), 3);
    // Note 11, shown only in exploded states, is recorded with id 2. The inactive note 12 and the
    // hidden note 13 get no record.
    EXPECT_EQ(RecordedState(model, 11), 2);
    EXPECT_EQ(RecordedState(model, 12), 0);
    EXPECT_EQ(RecordedState(model, 13), 0);
    // The model's name appears once, not once per state.
    EXPECT_THAT(modelsShownInViews, ElementsAre("shown_notes"));
    // The last state stays active.
    EXPECT_EQ(model->activeCombinedStateId, 4);
}

// rep_part's only state is a simplified-representation state. Its annotations are recorded with
// it, and their graphics come from the separate owner model kept for that state.
TEST_F(CombinedStates, AnAnnotationOfASimplifiedRepresentationStateIsCollectedInThatState)
{
    ProMdl model = Load("combined_states/rep_part.prt");
    WriteCombinedStates(model);
    // count checks for key 1 without inserting it. The operator[] reads below would otherwise add
    // an entry.
    ASSERT_EQ(simpRepPartOwners.count(1), 1u);
    EXPECT_EQ(GetModelName(simpRepPartOwners[1]), "rep_part");
    // The owner shares the model's name but is a different handle.
    EXPECT_NE(simpRepPartOwners[1], model);
    EXPECT_EQ(RecordedState(model, 10), 1);
    EXPECT_EQ(RecordedState(model, 11), 1);
    const TiXmlElement* state = Written("CombinedStates")->FirstChildElement("CombinedState");
    EXPECT_STREQ(state->Attribute("isSimpRep"), "true");
    EXPECT_EQ(Indented(state->FirstChildElement("CombstateAnnotations")->FirstChildElement("Annotation")
                           ->FirstChildElement("Graphics")),
              "<Graphics numEntities=\"1\" numTexts=\"1\" numLines=\"0\" numOutlines=\"0\" numTriangles=\"0\">\n"
              "  <Text text=\"REP STATE\" />\n</Graphics>\n");

    // Two annotations in a row recorded with the same state: one activation;
    // a retry in the default state makes the next one activate it again.
    defaultCombinedState = {PRO_COMBINED_STATE, 2, model};
    // Only the activations made after this point are compared.
    size_t before = Activations().size();
    TiXmlElement notes("Notes");
    // The graphics go into a local Notes element. currentParent is pointed back at pmi afterwards,
    // so no later write reaches the destroyed element.
    currentParent = &notes;
    // Note 10 is written again last, after the default state's retry, to show that REP_STATE has
    // to be activated once more.
    for (int id : {10, 11, 10}) {
        WriteGraphicsInCombinedState({PRO_NOTE, id, model});
    }
    currentParent = &pmi;
    auto activations = Activations();
    EXPECT_THAT(std::vector<std::string>(activations.begin() + before, activations.end()),
                ElementsAre("REP_STATE", "DEFAULT", "REP_STATE"));
    EXPECT_EQ(Indented(&notes), R"(<Notes>
  <Graphics numEntities="1" numTexts="1" numLines="0" numOutlines="0" numTriangles="0">
    <Text text="REP STATE" />
  </Graphics>
  <Graphics numEntities="1" numTexts="1" numLines="0" numOutlines="0" numTriangles="0">
    <Text text="DEFAULT STATE" />
  </Graphics>
  <Graphics numEntities="1" numTexts="1" numLines="0" numOutlines="0" numTriangles="0">
    <Text text="REP STATE" />
  </Graphics>
</Notes>
)");
    // The IN_REP annotation is found in REP_STATE through the SimpRepPartOwner. For IN_DEFAULT the
    // log shows the activation message and no found line.
    auto records = Records();
    const std::vector<std::string> found = {"1", "Found Annotation \"IN_REP\" in view \"REP_STATE\" with SimpRepPartOwner"};
    EXPECT_TRUE(HasRun(records, {"1", "Activating CombinedState REP_STATE for annot IN_REP", "1", "Activated", found[0],
                                 found[1]}));
    EXPECT_TRUE(HasRun(records, {"1", "Activating CombinedState REP_STATE for annot IN_DEFAULT", "1", "Activated"}));
}

// A failing ProCombstateDataGet drops the four flags and the references but keeps the empty
// annotation list. A failing ProCombstateAnnotationsGet keeps the flags but writes no
// CombstateAnnotations child at all.
TEST_F(CombinedStates, FailuresLeaveOutWhatNeededTheFailedCall)
{
    struct Case {
        const char* fault;
        const char* wanted;
    } cases[] = {
        // No data: no flags and no references; the annotations still come.
        {R"({"call": "ProCombstateDataGet", "status": -1})", R"(<CombinedStates>
  <CombinedState name="BARE" id="1" type="471" ownerName="bare_state" ownerId="22" ownerType="ASSEMBLY">
    <CombstateAnnotations />
  </CombinedState>
</CombinedStates>
)"},
        {R"({"call": "ProCombstateAnnotationsGet", "status": -1})", R"(<CombinedStates>
  <CombinedState name="BARE" id="1" type="471" ownerName="bare_state" ownerId="22" ownerType="ASSEMBLY" isExplode="false" isXsec="false" isSimpRep="true" isSuppGeomConstrainedByDetailTree="false" />
</CombinedStates>
)"},
    };
    // Both cases use the same assembly fixture, loaded again after each case's faults are set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        UseSettings(std::string(R"({"faults": [)") + c.fault + "]}");
        pmi.Clear();
        WriteCombinedStates(Load("combined_states/bare_state.asm"));
        EXPECT_EQ(Indented(Written("CombinedStates")), c.wanted);
    }
    EXPECT_TRUE(HasRun(Records(), {"1", "Got SimpRep for View", "1", "Got CombinedState ", "endScope"}));
}

// ProViewMatrixGet fails on every call, while only the first activation fails, with -3. That
// failure is logged at level 3 with its status, and logging goes on with "Activated
// CombinedState".
TEST_F(CombinedStates, AFailedViewMatrixLeavesItOutAndAFailedActivationIsReported)
{
    UseSettings(R"({"faults": [{"call": "ProViewMatrixGet", "status": -1},
                               {"call": "ProCombstateActivate", "status": -3, "nth": 1}]})");
    WriteCombinedStates(Load("combined_states/references.asm"));
    const TiXmlElement* views = Written("CombinedStates")->FirstChildElement("CombinedState");
    // An attribute that was never set reads as null.
    EXPECT_EQ(views->Attribute("viewMatrix"), nullptr);
    // The state did not become active, so the window shows none.
    EXPECT_STREQ(views->Attribute("windowMatrix"), "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1");
    EXPECT_TRUE(HasRun(Records(), {"3", "Failed to activate combined state VIEWS err=-3", "1",
                                   "Activated CombinedState"}));
}

// A -11 from ProCombstateDataGet throws CommError after the level-4 message. The open scope is
// still closed, so endScope is the very last record.
TEST_F(CombinedStates, ACommunicationErrorEndsThePassInOrder)
{
    UseSettings(R"({"faults": [{"call": "ProCombstateDataGet", "status": -11}]})");
    EXPECT_THROW(WriteCombinedStates(Load("combined_states/bare_state.asm")), CommError);
    auto records = Records();
    EXPECT_TRUE(HasRun(records, {"1", "Got Data for CombinedState", "4",
                                 "Comm error status= from ProCombstateDataGet -11", "endScope"}));
    EXPECT_EQ(records.back(), "endScope");
}

TEST_F(CombinedStates, AFeatureIsSetDatumTaggedThroughATagsReferenceOrItsElement)
{
    ProMdl model = Load("combined_states/datum_tags.prt");
    // State 1 holds the set datum tags, and state 2 has notes only.
    ProCombstate tags = {PRO_COMBINED_STATE, 1, model};
    ProCombstate notesOnly = {PRO_COMBINED_STATE, 2, model};
    struct Case {
        int feature;
        const ProCombstate* state;
        bool tagged;
    } cases[] = {
        {10, &tags, true},        // tag A makes a datum of the feature's surface
        {20, &tags, true},        // tag B's element refers to the feature itself
        {30, &tags, false},
        {10, &notesOnly, false},
    };
    // The call writes attributes on currentParent, so a scratch element takes them. pmi is
    // restored afterwards.
    TiXmlElement visibleItems("VisibleItems");
    currentParent = &visibleItems;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feature);
        EXPECT_EQ(IsFeatureSetDatumTagged({PRO_FEATURE, c.feature, model}, *c.state), c.tagged);
    }
    // The tags looked at leave their text height and path on the element
    // that is current.
    EXPECT_STREQ(visibleItems.Attribute("textHeightStatus"), "-4");
    EXPECT_STREQ(visibleItems.Attribute("compPath"), "");
    currentParent = &pmi;

    // With the state's annotation list failing, feature 10 is no longer tagged, even in the tags
    // state.
    UseSettings(R"({"faults": [{"call": "ProCombstateAnnotationsGet", "status": -1}]})");
    model = Load("combined_states/datum_tags.prt");
    EXPECT_FALSE(IsFeatureSetDatumTagged({PRO_FEATURE, 10, model}, {PRO_COMBINED_STATE, 1, model}));
}

}  // namespace
