// "Graphics": the entity kinds with their colours and counts, and the retry
// in the default combined state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ProToolkit.h"
#include "platform/standin/calls/arrays.h"
#include "tests/support/writer_test.h"
#include "writer/annotations/annotation_graphics.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

class AnnotationGraphics : public WriterTest {};

TEST_F(AnnotationGraphics, EveryEntityKindWithItsColourAndTheCounts)
{
    ProMdl model = Load("notes/graphics.prt");
    metresPerModelUnit = 0.001;
    WriteAnnotationGraphics({PRO_NOTE, 1, model}, false);
    // The line with a coordinate that is not a number is left out but
    // counted; so is the outline that cannot be read; type 9 counts only in
    // "numEntities".
    EXPECT_EQ(Indented(Written("Graphics")), R"(<Graphics numEntities="7" numTexts="1" numLines="2" numOutlines="2" numTriangles="1">
  <Text text="TEXT" />
  <Line color="0.5 0.25 1" p1="0 0 0" p2="1 0 0" />
  <Triangle p1="0 0 0" p2="1 0 0" p3="0 1 0" />
  <Outline color="1 1 1">
    <Points v0="0 0 0" v1="1 0 0" />
    <Points v0="0 1 0" />
  </Outline>
</Graphics>
)");
    EXPECT_THAT(Records(),
                ElementsAre("3", "Graphic line entity for annotation \"DRAWN\" skipped for non-numeric coordinates"));
}

TEST_F(AnnotationGraphics, EntitiesThatCannotBeCollectedLeaveAnEmptyElement)
{
    ProMdl model = Load("notes/graphics.prt");
    WriteAnnotationGraphics({PRO_NOTE, 2, model}, false);
    // With the retry but no default state recorded, nothing is activated.
    WriteAnnotationGraphics({PRO_NOTE, 2, model}, true);
    EXPECT_EQ(Indented(&pmi), "<PMI>\n  <Graphics />\n  <Graphics />\n</PMI>\n");
    for (const auto& line : Journal()) {
        EXPECT_EQ(line.rfind("ProCombstateActivate", 0), std::string::npos) << line;
    }
}

TEST_F(AnnotationGraphics, EveryArrayIsFreedWhicheverSizeCannotBeRead)
{
    // The outline's polylines too, when the size of their list cannot be read.
    auto faultsFired = [this] {
        std::vector<std::string> journal = Journal();
        return std::count(journal.begin(), journal.end(), "fault ProArraySizeGet -1");
    };
    bool outlineListFailed = false;
    for (int nth = 1; nth < 100; ++nth) {
        UseSettings(R"({"faults": [{"call": "ProArraySizeGet", "status": -1, "nth": )" + std::to_string(nth) + "}]}");
        ProMdl model = Load("notes/graphics.prt");
        auto faultsBefore = faultsFired();
        int arraysBefore = standin::LiveArrays();
        WriteAnnotationGraphics({PRO_NOTE, 1, model}, false);
        EXPECT_EQ(standin::LiveArrays(), arraysBefore) << "with size read " << nth << " failing";
        // The outline whose list could not be sized is written without points.
        const TiXmlElement* outline = pmi.LastChild("Graphics")->FirstChildElement("Outline");
        outlineListFailed = outlineListFailed || (outline != nullptr && outline->FirstChildElement() == nullptr);
        if (faultsFired() == faultsBefore) {
            EXPECT_TRUE(outlineListFailed) << "no failing size read reached the outline's list";
            return;
        }
    }
    ADD_FAILURE() << "the size reads never ended";
}

}  // namespace
