// "Notes": the note's texts, placement, flags, references and envelopes, the
// conversion of notes without placement, and the visit filter by level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/model_data.h"
#include "tests/support/run_records.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/notes.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

class Notes : public WriterTest {
protected:
    // The "Note" named `name` of the written "Notes".
    const TiXmlElement* NoteNamed(const char* name) const
    {
        // The model may have written no "Notes" element; the loop then starts at null and the
        // helper returns null, so callers that dereference the result expect the note to exist.
        const TiXmlElement* notes = Written("Notes");
        for (const TiXmlElement* note = notes == nullptr ? nullptr : notes->FirstChildElement("Note"); note != nullptr;
             note = note->NextSiblingElement("Note")) {
            // Names are compared exactly, and the first "Note" with that name is returned, so a
            // repeated name would always find the earlier one.
            if (std::string(note->Attribute("name")) == name) {
                return note;
            }
        }
        return nullptr;
    }

    // The journal lines that change notes and states.
    std::vector<std::string> NoteChanges() const
    {
        std::vector<std::string> changes;
        for (const auto& line : Journal()) {
            // rfind(prefix, 0) == 0 tests whether the line starts with the prefix. No prefix
            // starts another, so each line is kept at most once and in journal order.
            for (const char* prefix : {"ProNote", "ProAnnotationplane", "ProCombstateAnnotationsAdd"}) {
                if (line.rfind(prefix, 0) == 0) {
                    changes.push_back(line);
                }
            }
        }
        return changes;
    }

    void SetUp() override
    {
        WriterTest::SetUp();
        // The visit filter passes every note at "All" (see TheVisitFilterByLevel), so each test
        // sees all notes of the model unless it changes the level.
        translationOptions.gdtLevel = "All";
    }
};

// The cases show that numberOfLinesOfText is the count of lines as the session gives them, while
// noteText joins lines with one newline: EMPTY_BETWEEN has 3 lines but only "A\nB", and a line
// that ends with its own newline does not add a second one.
TEST_F(Notes, TextLinesAreJoinedByNewlines)
{
    WriteNotes(Load("notes/note_texts.prt"));
    struct Case {
        const char* note;
        const char* count;
        const char* text;
    } cases[] = {
        {"THREE_LINES", "3", "A\nB\nC"},
        {"OWN_NEWLINE", "2", "A\nB"},
        {"EMPTY_BETWEEN", "3", "A\nB"},
        {"NO_LINES", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const TiXmlElement* note = NoteNamed(c.note);
        ASSERT_NE(note, nullptr);
        EXPECT_STREQ(note->Attribute("numberOfLinesOfText"), c.count);
        EXPECT_STREQ(note->Attribute("noteText"), c.text);
    }
    // The symbolic text is read on its own and can differ from noteText, as here. A note without
    // lines gets an empty attribute rather than none.
    EXPECT_STREQ(NoteNamed("THREE_LINES")->Attribute("symbolicNoteText"), "&a\nB");
    EXPECT_STREQ(NoteNamed("NO_LINES")->Attribute("symbolicNoteText"), "");
}

TEST_F(Notes, ANoteWithoutPlacementElementOrHeight)
{
    WriteNotes(Load("notes/note_texts.prt"));
    // Without placement the note has no planeType or compPath. Without a height it carries
    // textHeightStatus instead of textHeight. The Associations element is written even when it is
    // empty.
    EXPECT_EQ(Indented(NoteNamed("NO_LINES")), R"(<Note name="NO_LINES" id="4" type="NOTE" ownerName="note_texts" ownerId="30" ownerType="PART" numberOfLinesOfText="0" noteText="" symbolicNoteText="" isInactive="false" isShown="true" textHeightStatus="-4">
  <Associations />
</Note>
)");
    // The "Traverse Notes" scope opens before the first note's own visit scope.
    EXPECT_TRUE(HasRun(Records(), {"scope", "Traverse Notes", "scope", "Visit Note: THREE_LINES", "endScope"}));
}

TEST_F(Notes, EnvelopesOnlyWithQipAndOnlyForLinesThatHaveOne)
{
    ProMdl model = Load("notes/envelopes.prt");
    // At 0.001 metres per model unit, the expected envelope corners are given in metres.
    metresPerModelUnit = 0.001;
    WriteNotes(model);
    EXPECT_EQ(NoteNamed("THREE_LINES")->FirstChildElement("Envelopes"), nullptr);
    // The first write added its own "Notes". Clearing pmi lets NoteNamed find the notes of the
    // second write.
    pmi.Clear();
    translationOptions.qip = true;
    WriteNotes(model);
    EXPECT_EQ(Indented(NoteNamed("THREE_LINES")->FirstChildElement("Envelopes")), R"(<Envelopes>
  <Envelope lineNumber="0" p1="0 0 0" p2="0.01 0 0" p3="0.01 0.005 0" p4="0 0.005 0" />
  <Envelope lineNumber="2" p1="0 0.01 0" p2="0.01 0.01 0" p3="0.01 0.015 0" p4="0 0.015 0" />
</Envelopes>
)");
    EXPECT_EQ(Indented(NoteNamed("NO_LINES")->FirstChildElement("Envelopes")), "<Envelopes />\n");
}

// The same item through one path once, through two paths twice; a feature
// is followed by its surfaces; the last selection's path stays on the note.
TEST_F(Notes, ReferencesOfLeadersAndElementWithTheirComponentPaths)
{
    ProMdl model = Load("notes/references.asm");
    WriteNotes(model);
    EXPECT_EQ(Indented(NoteNamed("REFERRING")), R"(<Note name="REFERRING" id="1" type="NOTE" ownerName="references" ownerId="33" ownerType="ASSEMBLY" aeName="AE_REFERRING" numberOfLinesOfText="1" noteText="SEE" symbolicNoteText="" compPath="" planeType="ANNOTATIONPLANE_NAMED_VIEW" isInactive="false" isShown="true" textHeight="2.5">
  <AnnotationElem name="AE_REFERRING" id="30" type="ANNOTATION_ELEM" ownerName="references" ownerId="33" ownerType="ASSEMBLY">
    <Parameters myStatus="0">
      <Parameter paramName="CHECKED" paramType="PARAM_BOOLEAN" paramValue="true" />
    </Parameters>
  </AnnotationElem>
  <Associations>
    <Association name="SHANK_CUT" id="3" type="FEATURE" ownerName="bolt" ownerId="34" ownerType="PART" featureType="CUT" featureSubType="Extrude" compPath="2 " />
    <Association name="HEAD" id="7" type="SURFACE" ownerName="bolt" ownerId="34" ownerType="PART" isDatumPlane="false" />
    <Association name="SHANK" id="8" type="SURFACE" ownerName="bolt" ownerId="34" ownerType="PART" isDatumPlane="true" />
    <Association name="HEAD" id="7" type="SURFACE" ownerName="bolt" ownerId="34" ownerType="PART" isDatumPlane="false" />
    <Association name="HEAD" id="7" type="SURFACE" ownerName="bolt" ownerId="34" ownerType="PART" isDatumPlane="false" compPath="2 " />
    <Association name="TIP" id="9" type="SURFACE" ownerName="bolt" ownerId="34" ownerType="PART" isDatumPlane="false" compPath="2 " />
  </Associations>
</Note>
)");
    // A semantic annotation's element gives only its parameters; the text
    // height comes from the model's default.
    EXPECT_EQ(Indented(NoteNamed("DEFAULT_HEIGHT")), R"(<Note name="DEFAULT_HEIGHT" id="2" type="NOTE" ownerName="references" ownerId="33" ownerType="ASSEMBLY" numberOfLinesOfText="0" noteText="" symbolicNoteText="" isInactive="false" isShown="true" textHeight="3.5">
  <Parameters />
  <Associations />
</Note>
)");
}

TEST_F(Notes, ANoteWithoutPlacementIsConvertedAndListedTwiceInTheActiveState)
{
    ProMdl model = Load("notes/conversion.prt");
    // The three fields give the item type, its id and its owner. Activating the state gives the
    // conversion an active state to add the note to.
    ProCombstate main = {PRO_COMBINED_STATE, 1, model};
    ASSERT_EQ(ProCombstateActivate(&main), PRO_TK_NO_ERROR);
    WriteNotes(model);
    EXPECT_STREQ(NoteNamed("PLACED_HIDDEN")->Attribute("isShown"), "false");
    EXPECT_STREQ(NoteNamed("PLACED_HIDDEN")->Attribute("planeType"), "ANNOTATIONPLANE_REFERENCE");
    const TiXmlElement* converted = NoteNamed("LEGACY");
    EXPECT_STREQ(converted->Attribute("planeType"), "ANNOTATIONPLANE_FLATTOSCREEN_BY_SCREENPNT");
    EXPECT_STREQ(converted->Attribute("isInactive"), "true");
    EXPECT_STREQ(converted->Attribute("isShown"), "true");
    // The expected journal shows the order: the flat-to-screen plane is created, then the note is
    // placed on it, shown and added with last value 0. It is then placed again, displayed with -1
    // and added again with last value 1.
    EXPECT_THAT(NoteChanges(), ElementsAre("ProAnnotationplaneFlatToScreenCreate conversion 2",
                                           "ProNotePlacementSet conversion 2 plane 2", "ProNoteDisplay conversion 2 1",
                                           "ProCombstateAnnotationsAdd conversion MAIN 68 2 0",
                                           "ProNotePlacementSet conversion 2 plane 2", "ProNoteDisplay conversion 2 -1",
                                           "ProCombstateAnnotationsAdd conversion MAIN 68 2 1"));
    ProModelitem* annotations = nullptr;
    int* statuses = nullptr;
    // The session hands back two arrays. Two entries show that the note was listed once per
    // addition.
    ASSERT_EQ(ProCombstateAnnotationsGet(&main, &annotations, &statuses), PRO_TK_NO_ERROR);
    int count = 0;
    ProArraySizeGet(annotations, &count);
    EXPECT_EQ(count, 2);
    // ProArrayFree takes the address of a ProArray, so the returned pointers are copied into
    // ProArray variables first. Freeing both arrays keeps the session's live-array count balanced.
    ProArray a = annotations, s = statuses;
    ProArrayFree(&a);
    ProArrayFree(&s);
    auto records = Records();
    EXPECT_TRUE(HasRun(records, {"scope", "Visit Note: LEGACY", "scope", "ConvertNoteToFlatToScreen LEGACY",
                                 "endScope"}));
    // A note that already has a placement, such as PLACED_HIDDEN, is never converted.
    EXPECT_FALSE(HasRun(records, {"scope", "ConvertNoteToFlatToScreen PLACED_HIDDEN"}));
}

// The surfaces a collection gives are read no further than its array holds,
// whatever count comes with them.
TEST_F(Notes, ACollectionAddsNoMoreSurfacesThanItsArrayHolds)
{
    WriteNotes(Load("notes/collection_count_beyond_its_surfaces.prt"));
    std::vector<std::string> associated;
    const TiXmlElement* associations = NoteNamed("COUNTED")->FirstChildElement("Associations");
    for (const TiXmlElement* item = associations->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        associated.push_back(item->Attribute("name"));
    }
    // The collection's count is larger than its array, but only the two surfaces the array holds
    // are written, in array order.
    EXPECT_THAT(associated, ElementsAre("HEAD", "TIP"));
}

// A list for the active state that cannot be built leaves that addition out
// and the run going, whatever the status, and every array made is freed.
TEST_F(Notes, AStateListThatCannotBeBuiltLeavesItsAdditionOut)
{
    struct Case {
        const char* call;
        int nth;  // 1 and 2 build the lists of the conversion, 3 and 4 those of the showing
        int status;
    } cases[] = {
        {"ExpandableArrayAllocate", 1, -1}, {"ExpandableArrayAllocate", 2, -1}, {"ExpandableArrayAllocate", 3, -11},
        {"ExpandableArrayInsert", 1, -1},   {"ExpandableArrayInsert", 2, -11},  {"ExpandableArrayInsert", 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.nth) + " " + std::to_string(c.status));
        // The settings inject one fault: the nth call of the named function returns the given
        // status.
        UseSettings(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": )" +
                    std::to_string(c.status) + R"(, "nth": )" + std::to_string(c.nth) + "}]}");
        ProMdl model = Load("notes/conversion.prt");
        ProCombstate main = {PRO_COMBINED_STATE, 1, model};
        ASSERT_EQ(ProCombstateActivate(&main), PRO_TK_NO_ERROR);
        // The live-array count is taken before writing. The check after WriteNotes then shows that
        // every array made for the state lists was freed, even when a list failed.
        int arraysBefore = standin::LiveArrays();
        // Only journal lines written after this point count. Last takes the trailing lines, which
        // belong to this case's WriteNotes.
        size_t earlier = Journal().size();
        pmi.Clear();
        // Each case starts from an empty tree and fresh writer state. currentParent is pointed
        // back at pmi so the new "Notes" goes there.
        ResetWriterState();
        currentParent = &pmi;
        WriteNotes(model);
        EXPECT_EQ(standin::LiveArrays(), arraysBefore);
        std::vector<std::string> journal = Journal();
        std::vector<std::string> additions;
        for (const auto& line : Last(journal, journal.size() - earlier)) {
            if (line.rfind("ProCombstateAnnotationsAdd", 0) == 0) {
                additions.push_back(line);
            }
        }
        // Failing calls 1 or 2 drop the conversion's addition and leave the showing's addition,
        // whose last value is 1. Failing calls 3 or 4 do the opposite. A status of -11, which
        // throws CommError in other tests, still only drops that addition here.
        EXPECT_THAT(additions, ElementsAre(c.nth <= 2 ? "ProCombstateAnnotationsAdd conversion MAIN 68 2 1"
                                                      : "ProCombstateAnnotationsAdd conversion MAIN 68 2 0"));
    }
}

TEST_F(Notes, AConversionWithoutAnActiveStateOrPlaneAddsNothing)
{
    // Without "nth" the fault hits every call of that name, so no flat-to-screen plane can be
    // made.
    UseSettings(R"({"faults": [{"call": "ProAnnotationplaneFlatToScreenCreate", "status": -1}]})");
    ProMdl model = Load("notes/conversion.prt");
    // No combined state is activated, so no addition is journalled even though the note is
    // displayed.
    WriteNotes(model);
    // Without a plane the note is not placed; it is shown all the same.
    EXPECT_THAT(NoteChanges(), ElementsAre("ProNoteDisplay conversion 2 1", "ProNotePlacementSet conversion 2 plane 0",
                                           "ProNoteDisplay conversion 2 -1"));
    EXPECT_EQ(NoteNamed("LEGACY")->Attribute("planeType"), nullptr);
}

TEST_F(Notes, ANoteOfAVariantFeatureModelHasNoHeightNorAssociationsAndItsOwnGraphics)
{
    WriteNotes(Load("notes/variant.prt"));
    const TiXmlElement* note = NoteNamed("IN_VARIANT");
    // A note in a variant feature model gets neither textHeight nor Associations. It has its own
    // "Graphics" instead, with one text entity.
    EXPECT_EQ(note->Attribute("textHeight"), nullptr);
    EXPECT_EQ(note->FirstChildElement("Associations"), nullptr);
    EXPECT_EQ(Indented(note->FirstChildElement("Graphics")),
              "<Graphics numEntities=\"1\" numTexts=\"1\" numLines=\"0\" numOutlines=\"0\" numTriangles=\"0\">\n"
              "  <Text text=\"VARIANT\" />\n</Graphics>\n");
}

TEST_F(Notes, FailingTextAndPlacementCallsLeaveTheirPartsOut)
{
    // Only the first ProNoteTextGet fails, the REFERRING note's. Every ProNotePlacementGet fails.
    UseSettings(R"({"faults": [{"call": "ProNoteTextGet", "status": -1, "nth": 1},
                               {"call": "ProNotePlacementGet", "status": -1}]})");
    WriteNotes(Load("notes/references.asm"));
    const TiXmlElement* note = NoteNamed("REFERRING");
    EXPECT_STREQ(note->Attribute("numberOfLinesOfText"), "0");
    EXPECT_STREQ(note->Attribute("noteText"), "");
    EXPECT_EQ(note->Attribute("planeType"), nullptr);
    // The element's references still come.
    EXPECT_STREQ(note->Attribute("compPath"), "");
}

TEST_F(Notes, ACommunicationErrorInTheVisitEndsTheRunInOrder)
{
    // Status -11 from ProNoteTextGet turns into a thrown CommError rather than a skipped part.
    UseSettings(R"({"faults": [{"call": "ProNoteTextGet", "status": -11}]})");
    EXPECT_THROW(WriteNotes(Load("notes/note_texts.prt")), CommError);
    // After the error record, both scopes are closed in order ("endScope" twice) before the
    // exception leaves WriteNotes.
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse Notes", "scope", "Visit Note: THREE_LINES", "4",
                                       "Comm error status= from ProNoteTextGet -11", "endScope", "endScope"));
}

TEST_F(Notes, TheVisitFilterByLevel)
{
    ProMdl model = Load("notes/note_texts.prt");
    ProMdl other = Load("notes/bolt.prt");
    ProModelitem note = {PRO_NOTE, 1, model};
    ProModelitem dimension = {8, 1, model};
    ProModelitem otherNote = {PRO_NOTE, 5, other};
    // Registering the dimension in combinedStateAnnotations under its ItemKey lets
    // "DisplayedInViews" visit it even when this is not the top component.
    combinedStateAnnotations[ItemKey(dimension)] = {PRO_COMBINED_STATE, 1, model};
    struct Case {
        const char* level;
        bool top;
        const ProModelitem* item;
        // The cases give these rules. "All" visits everything. "TopLevel" skips a note of a
        // component that is not the top one. "DisplayedInViews" visits items that are listed in a
        // combined state, or that belong to the top component. The level is matched
        // case-sensitively, so "all" visits nothing, and neither does "None".
        bool visited;
    } cases[] = {
        {"All", false, &otherNote, true},
        {"TopLevel", true, &otherNote, true},
        {"TopLevel", false, &note, false},
        {"DisplayedInViews", true, &note, true},
        {"DisplayedInViews", true, &dimension, true},
        {"DisplayedInViews", false, &dimension, true},
        {"DisplayedInViews", false, &note, false},
        {"DisplayedInViews", true, &otherNote, true},
        {"all", true, &note, false},
        {"None", true, &note, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.top ? " top" : " other"));
        translationOptions.gdtLevel = c.level;
        // isTopComponent is shared writer state that the filter reads, so each case sets it before
        // calling.
        isTopComponent = c.top;
        VisitContext context;
        ProModelitem item = *c.item;
        // PRO_TK_NO_ERROR lets the visit go on into the item. PRO_TK_CONTINUE skips it.
        EXPECT_EQ(AnnotationVisitFilter(&item, AppDataOf(context)), c.visited ? PRO_TK_NO_ERROR : PRO_TK_CONTINUE);
    }
}

TEST_F(Notes, AModelWithoutNotesGetsAnEmptyElement)
{
    WriteNotes(Load("notes/bolt.prt"));
    // A model without notes still gets an empty "Notes" element.
    EXPECT_EQ(Indented(Written("Notes")), "<Notes />\n");
}

}  // namespace
