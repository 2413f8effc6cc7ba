// "SetDatumTags": the tag's attachment, datum reference, plane, references
// and associations, and the labels kept for the geometric tolerances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/set_datum_tags.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// Fixture that reads the written SetDatumTags section and the label list kept for the geometric
// tolerances.
class SetDatumTags : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        // With the level "All" no tag is filtered out.
        translationOptions.gdtLevel = "All";
    }

    // Finds the SetDatumTag element of the given name in the written section.
    const TiXmlElement* Tag(const char* name) const { return ItemNamed(Written("SetDatumTags"), "SetDatumTag", name); }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        // Each entry is written as "label type id", so "A 220 1" is label A with type 220 and id
        // 1.
        for (const auto& [label, tag] : setDatumTagLabels) {
            labels.push_back(label + " " + std::to_string(tag.type) + " " + std::to_string(tag.id));
        }
        return labels;
    }
};

TEST_F(SetDatumTags, ATagWithItsReferencePlaneAndAssociations)
{
    WriteSetDatumTags(Load("set_datum_tags/datum_tags.prt"));
    // The reference attributes come from the datum plane, and the annotation plane is written
    // before the associations.
    EXPECT_EQ(Indented(Tag("TAG_A")), R"(<SetDatumTag name="TAG_A" id="1" type="SET_DATUM_TAG" ownerName="datum_tags" ownerId="40" ownerType="PART" compPath="" referenceName="DTM_A_PLANE" referenceId="7" referenceType="SURFACE" referenceOwnerName="datum_tags" referenceOwnerType="PART" referenceIsDatumPlane="true" textHeight="3.5">
  <AnnotationPlane name="" id="1" type="10001" ownerName="datum_tags" ownerId="40" ownerType="PART" />
  <Associations>
    <Association name="DTM_A_PLANE" id="7" type="SURFACE" ownerName="datum_tags" ownerId="40" ownerType="PART" isDatumPlane="true" />
    <Association name="FACE_B" id="8" type="SURFACE" ownerName="datum_tags" ownerId="40" ownerType="PART" isDatumPlane="false" />
  </Associations>
</SetDatumTag>
)");
}

// A tag that needs conversion is written without a label entry or record; a
// tag whose label, reference and plane cannot be read is written without
// them and logs the label's status.
TEST_F(SetDatumTags, OnlyReadableLabelsAreKept)
{
    WriteSetDatumTags(Load("set_datum_tags/datum_tags.prt"));
    // Only TAG_A's label is kept. TAG_B still has its reference, and TAG_C is written with the
    // status of its text-height read and an empty Associations.
    EXPECT_THAT(Labels(), ElementsAre("A 220 1"));
    EXPECT_STREQ(Tag("TAG_B")->Attribute("referenceName"), "FACE_B");
    EXPECT_EQ(Indented(Tag("TAG_C")), R"(<SetDatumTag name="TAG_C" id="3" type="SET_DATUM_TAG" ownerName="datum_tags" ownerId="40" ownerType="PART" textHeightStatus="-4">
  <Associations />
</SetDatumTag>
)");
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse SetDatumTags", "1", "ProSetdatumtagLabel returned -4.",
                                       "endScope"));
}

// The list grows over every model of the run: a second model adds its tags
// behind the first one's.
TEST_F(SetDatumTags, LabelsOfEveryModelStayInWritingOrder)
{
    ProMdl model = Load("set_datum_tags/datum_tags.prt");
    WriteSetDatumTags(model);
    WriteSetDatumTags(model);
    // The list is not cleared between calls, so writing the same model twice repeats its entry.
    EXPECT_THAT(Labels(), ElementsAre("A 220 1", "A 220 1"));
}

TEST_F(SetDatumTags, AModelWithoutTagsOrAFilteredOneStillGetsTheSectionInsideItsScope)
{
    struct Case {
        const char* level;
        const char* model;
    } cases[] = {{"All", "notes/note_texts.prt"}, {"None", "set_datum_tags/datum_tags.prt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Clearing pmi before each pass makes this pass's section the only one found.
        pmi.Clear();
        translationOptions.gdtLevel = c.level;
        WriteSetDatumTags(Load(c.model));
        // The level "None" keeps out every tag but not the empty section.
        EXPECT_EQ(Indented(Written("SetDatumTags")), "<SetDatumTags />\n");
    }
    EXPECT_TRUE(HasRun(Records(), {"scope", "Traverse SetDatumTags", "endScope"}));
}

TEST_F(SetDatumTags, FailedReferenceAndPlaneCallsLeaveTheirPartsOut)
{
    UseSettings(R"({"faults": [{"call": "ProSetdatumtagReferenceGet", "status": -1},
                               {"call": "ProSetdatumtagPlaneGet", "status": -1},
                               {"call": "ProSetdatumtagAttachmentGet", "status": -1},
                               {"call": "ProSetdatumtagReferencesGet", "status": -1}]})");
    // With these reads failing, TAG_A loses compPath, its reference attributes, its
    // AnnotationPlane and its associations, yet it keeps its text height and its label.
    WriteSetDatumTags(Load("set_datum_tags/datum_tags.prt"));
    EXPECT_EQ(Indented(Tag("TAG_A")), R"(<SetDatumTag name="TAG_A" id="1" type="SET_DATUM_TAG" ownerName="datum_tags" ownerId="40" ownerType="PART" textHeight="3.5">
  <Associations />
</SetDatumTag>
)");
    EXPECT_THAT(Labels(), ElementsAre("A 220 1"));
}

TEST_F(SetDatumTags, ACommunicationErrorEndsTheRunInOrder)
{
    UseSettings(R"({"faults": [{"call": "ProSetdatumtagPlaneGet", "status": -11}]})");
    EXPECT_THROW(WriteSetDatumTags(Load("set_datum_tags/datum_tags.prt")), CommError);
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse SetDatumTags", "4",
                                       "Comm error status= from ProSetdatumtagPlaneGet -11", "endScope"));
    // The error ends the run before any label is kept.
    EXPECT_TRUE(setDatumTagLabels.empty());
}

// A lost session in a checked call ends the run under the call name text of
// that call; the label and reference queries are not checked.
TEST_F(SetDatumTags, ACommunicationErrorNamesTheCheckedCall)
{
    struct Case {
        const char* call;
        const char* error;  // empty: the run goes on
    } cases[] = {
        {"ProSolidSetdatumtagVisit", "Comm error status= from ProSetdatumtagVisitAction -11"},
        {"ProSetdatumtagAttachmentGet", "Comm error status= from ProSetdatumtagAttachmentGet -11"},
        {"ProSetdatumtagReferenceGet", "Comm error status= from ProSetdatumtagReferenceGet -11"},
        {"ProSetdatumtagPlaneGet", "Comm error status= from ProSetdatumtagPlaneGet -11"},
        {"ProAnnotationNeedsConversion", "Comm error status= from ProAnnotationNeedsConversion -11"},
        {"ProSetdatumtagLabelGet", ""},
        {"ProSetdatumtagReferencesGet", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // CommErrorWhen gives the session error's record text, or an empty string when the run
        // goes on. A failed visit is named by its visit action.
        EXPECT_EQ(CommErrorWhen(c.call, [&] { WriteSetDatumTags(Load("set_datum_tags/datum_tags.prt")); }), c.error);
    }
}

}  // namespace
