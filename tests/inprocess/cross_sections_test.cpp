// "XSec" and "XSecZones": the clip side from the clip option and the flip,
// the plane frames in metres, and the sections that get no element.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "ProXsec.h"
#include "core/status_check.h"
#include "tests/support/writer_test.h"
#include "writer/cross_sections.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CrossSections : public WriterTest {
protected:
    // Each test starts from the loaded sections part and a scale of 0.001 metres per model unit,
    // so the origins in the expected text are model positions times 0.001.
    void SetUp() override
    {
        WriterTest::SetUp();
        model = Load("cross_sections/sections.prt");
        metresPerModelUnit = 0.001;
    }

    // Settings reset the session, which loads the model afresh.
    void UseSettingsWithModel(const std::string& settings)
    {
        UseSettings(settings);
        // The reset leaves `model` pointing at the old session's model, so it is loaded again and
        // Section and Zone build items on the current one.
        model = Load("cross_sections/sections.prt");
    }

    // Both carry `model`, so they are only usable after SetUp or UseSettingsWithModel has loaded
    // it; an id with no section, such as 99, still builds an item.
    ProModelitem Section(int id) const { return {PRO_XSEC, id, model}; }
    ProModelitem Zone(int id) const { return {PRO_FEATURE, id, model}; }

    ProMdl model = nullptr;
};

// Every planar section below writes this same frame, so within a case only clipOpt changes the
// text.
constexpr const char* kPlaneFrame = R"(origin="0.1 0.2 0.3" e1="0 1 0" e2="0 0 1" e3="1 0 0")";

TEST_F(CrossSections, TheClipSideFollowsTheClipOptionAndTheFlip)
{
    // Section 1 maps option 1 to VIS_OPT_BACK and 2 to VIS_OPT_FRONT; section 2, the flipped one,
    // swaps them; option 0 and the unknown option 7 both give VIS_OPT_NONE.
    struct Case {
        int section;
        int clipOption;
        const char* clipOpt;
    } cases[] = {
        {1, 1, "VIS_OPT_BACK"},  {1, 2, "VIS_OPT_FRONT"}, {1, 0, "VIS_OPT_NONE"}, {1, 7, "VIS_OPT_NONE"},
        {2, 1, "VIS_OPT_FRONT"}, {2, 2, "VIS_OPT_BACK"},  {2, 0, "VIS_OPT_NONE"},
        // A flip that cannot be read counts as not flipped.
        {3, 1, "VIS_OPT_FRONT"}, {3, 2, "VIS_OPT_BACK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << ", clip option " << c.clipOption);
        // Cleared each pass so WrittenText holds only this case's element and not those of earlier
        // cases.
        pmi.Clear();
        WriteXsec(Section(c.section), c.clipOption);
        EXPECT_EQ(WrittenText(), std::string("<XSec clipOpt=\"") + c.clipOpt + "\" isZone=\"false\" " + kPlaneFrame +
                                     " />\n");
    }
    // No case logs anything, not even the unknown clip option 7.
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(CrossSections, AZoneHasOnePlaneElementPerPlaneThatIgnoresTheFlip)
{
    // Clip option 2 gives VIS_OPT_BACK on all three planes, while section 1 turned option 2 into
    // VIS_OPT_FRONT.
    WriteXsecZones(Zone(6), 2);
    EXPECT_EQ(WrittenText(), R"(<XSecZones>
  <XSecZone clipOpt="VIS_OPT_BACK" operation="0" origin="0 0 0.01" e1="1 0 0" e2="0 1 0" e3="0 0 1" />
  <XSecZone clipOpt="VIS_OPT_BACK" operation="1" origin="0 0 0.02" e1="1 0 0" e2="0 1 0" e3="0 0 -1" />
  <XSecZone clipOpt="VIS_OPT_BACK" operation="2" origin="0.005 0 0" e1="0 1 0" e2="0 0 1" e3="1 0 0" />
</XSecZones>
)");
}

TEST_F(CrossSections, SectionsWithoutAPlaneOrZoneWriteNothing)
{
    WriteXsec(Section(4), 1);  // lies on a cylinder: no element, no message
    WriteXsec(Section(5), 1);  // not planar: a warning
    WriteXsec(Section(99), 1);  // no such section
    WriteXsecZones(Zone(7), 1);  // its planes cannot be read
    WriteXsecZones(Zone(1), 1);  // a planar section has no zone planes
    EXPECT_EQ(WrittenText(), "");
    // Of the five calls, only the non-planar section logs; the cylinder section, the unknown id
    // and both zone cases stay silent.
    EXPECT_THAT(Records(), ElementsAre("3", "Cross section (OFFSET_SECTION) is not planar and unsupported", ""));
}

TEST_F(CrossSections, FailedCallsLeaveOutWhatNeededThem)
{
    struct Case {
        const char* settings;
        const char* written;
    } cases[] = {
        {R"({"faults": [{"call": "ProXsecPlaneGet", "status": -1}]})", ""},
        {R"({"faults": [{"call": "ProSurfaceTypeGet", "status": -1}]})", ""},
        {R"({"faults": [{"call": "ProSurfacedataGet", "status": -1}]})",
         "<XSec clipOpt=\"VIS_OPT_BACK\" isZone=\"false\" />\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Each case resets the session with its own fault, so a fault from one case never reaches
        // the next.
        UseSettingsWithModel(c.settings);
        // pmi is cleared after the settings change so only this case's element is compared.
        pmi.Clear();
        WriteXsec(Section(1), 1);
        // A failed plane or surface type read drops the whole element; a failed surface data read
        // keeps it with clipOpt and isZone but without the frame.
        EXPECT_EQ(WrittenText(), c.written);
    }
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(CrossSections, ACommErrorEndsTheRunUnderTheCallsName)
{
    struct Case {
        const char* call;
        const char* checkedName;
        bool zone;
    } cases[] = {
        {"ProXsecGet", "ProXsecGet", false},
        {"ProXsecPlaneGet", "ProXsecPlaneGet", false},
        {"ProSurfaceTypeGet", "ProSurfaceTypeGet", false},
        {"ProSurfacedataGet", "ProSurfaceDataGet", false},
        {"ProGeomitemdataFree", "ProGeomitemdataFree", false},
        {"ProFeatureZoneGet", "ProFeatureZoneGet", true},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Status -11 is the one that makes the write throw CommError, and each case logs "4" and a
        // message naming the call.
        UseSettingsWithModel(std::string(R"({"faults": [{"call": ")") + c.call + R"(", "status": -11}]})");
        if (c.zone) {
            EXPECT_THROW(WriteXsecZones(Zone(6), 1), CommError);
        } else {
            EXPECT_THROW(WriteXsec(Section(1), 1), CommError);
        }
        // Records are compared once at the end, so each case's two records must appear in case
        // order; the name is the checked text, which for ProSurfacedataGet is spelled
        // "ProSurfaceDataGet".
        expected.push_back("4");
        expected.push_back(std::string("Comm error status= from ") + c.checkedName + " -11");
    }
    EXPECT_EQ(Records(), expected);
}

}  // namespace
