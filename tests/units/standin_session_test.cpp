// The stand-in session: model files, planned faults, session files and arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ProToolkit.h"
#include "platform/standin/session/session.h"
#include "tests/support/run_records.h"
#include "tests/support/temp_folder.h"
#include "tests/support/translation_run.h"
#include "windows.h"

namespace {

class StandinSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("STANDIN_SESSION");
        unsetenv("STANDIN_JOURNAL");
        standin::Session::Get().Reset();
    }

    void UseSettings(const std::string& json)
    {
        setenv("STANDIN_SESSION", folder.Write("session.json", json).c_str(), 1);
        standin::Session::Get().Reset();
    }

    int Load(const std::filesystem::path& file, ProMdl& model)
    {
        ProPath path = {};
        WstringFromString(path, file.string().c_str());
        return ProMdlFiletypeLoad(path, -1, 0, &model);
    }

    // The frames of each ProMdlDisplay call that `display` makes, innermost
    // first, as the call list gives them.
    template <typename Display>
    std::vector<std::vector<std::string>> DisplayStacks(Display&& display)
    {
        setenv("STANDIN_CALLS", (folder / "calls.txt").c_str(), 1);
        standin::Session::Get().Reset();
        ProMdl model = nullptr;
        EXPECT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", model), PRO_TK_NO_ERROR);
        display(model);
        unsetenv("STANDIN_CALLS");
        std::vector<std::vector<std::string>> stacks;
        std::istringstream lines(ReadFile(folder / "calls.txt"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string call;
            if (words >> call && call == "ProMdlDisplay") {
                stacks.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
            }
        }
        return stacks;
    }

    TempFolder folder;
};

TEST_F(StandinSessionTest, LoadsTheExamplePart)
{
    ProMdl model = nullptr;
    ASSERT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", model), PRO_TK_NO_ERROR);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, u"bracket");
    EXPECT_EQ(model->type, PRO_MDL_PART);

    ProMdl again = nullptr;
    ASSERT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", again), PRO_TK_NO_ERROR);
    EXPECT_EQ(again, model);
    EXPECT_EQ(ProMdlDisplay(model), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProMdlErase(model), PRO_TK_NO_ERROR);
}

TEST_F(StandinSessionTest, MissingModelFileIsNotFound)
{
    ProMdl model = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load(folder / "absent.prt", model), PRO_TK_E_NOT_FOUND);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no such file"), std::string::npos);
}

TEST_F(StandinSessionTest, PlannedFaultHitsTheNthCallOnly)
{
    UseSettings(R"({"faults": [{"call": "ProMdlDisplay", "status": -11, "nth": 2}]})");
    ProMdl model = nullptr;
    ASSERT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", model), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProMdlDisplay(model), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProMdlDisplay(model), PRO_TK_COMM_ERROR);
    EXPECT_EQ(ProMdlDisplay(model), PRO_TK_NO_ERROR);
}

TEST_F(StandinSessionTest, PlannedFaultWithoutNthHitsEveryCall)
{
    UseSettings(R"({"faults": [{"call": "ProMdlFiletypeLoad", "status": -4}]})");
    for (int i = 0; i < 3; ++i) {
        ProMdl model = nullptr;
        EXPECT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", model), PRO_TK_E_NOT_FOUND);
        EXPECT_EQ(model, nullptr);
    }
}

// Two places that make the same call; the comparison keeps each a call of its own.
[[gnu::noinline]] bool DisplayedHere(ProMdl model) { return ProMdlDisplay(model) == PRO_TK_NO_ERROR; }
[[gnu::noinline]] bool DisplayedThere(ProMdl model) { return ProMdlDisplay(model) == PRO_TK_NO_ERROR; }

// A function that keeps a frame of its own, whichever way it is called: it
// is never inlined, and GCC's noipa also keeps it from being merged with a
// twin of the same body. Clang knows no noipa and merges functions only when
// asked to (-fmerge-functions), so noinline is all it needs.
#if __has_cpp_attribute(gnu::noipa)
#define OWN_FRAME gnu::noipa
#else
#define OWN_FRAME gnu::noinline
#endif

// One place that makes the call, reached through two callers; the empty
// statement after each call keeps it from becoming a jump.
[[OWN_FRAME]] bool DisplayedInside(ProMdl model) { return ProMdlDisplay(model) == PRO_TK_NO_ERROR; }
[[OWN_FRAME]] bool DisplayedThroughOne(ProMdl model)
{
    bool displayed = DisplayedInside(model);
    asm volatile("");
    return displayed;
}
[[OWN_FRAME]] bool DisplayedThroughTwo(ProMdl model)
{
    bool displayed = DisplayedInside(model);
    asm volatile("");
    return displayed;
}

std::string Joined(const std::vector<std::string>& frames)
{
    std::string text;
    for (const std::string& frame : frames) {
        text += (text.empty() ? "" : " ") + frame;
    }
    return text;
}

TEST_F(StandinSessionTest, PlannedFaultAtASiteCountsTheCallsMadeThereOnly)
{
    auto stacks = DisplayStacks([](ProMdl model) {
        DisplayedHere(model);
        DisplayedThere(model);
    });
    ASSERT_EQ(stacks.size(), 2u);
    std::string here = stacks[0].at(0), there = stacks[1].at(0);
    ASSERT_NE(here, there);
    EXPECT_EQ(here.rfind("units_tests+0x", 0), 0u) << here;

    UseSettings(R"({"faults": [{"call": "ProMdlDisplay", "status": -11, "nth": 2, "site": ")" + there + R"("}]})");
    ProMdl model = nullptr;
    ASSERT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", model), PRO_TK_NO_ERROR);
    std::vector<bool> displayed = {DisplayedThere(model), DisplayedHere(model), DisplayedHere(model),
                                   DisplayedThere(model), DisplayedThere(model)};
    EXPECT_EQ(displayed, (std::vector<bool>{true, true, true, false, true}));
}

TEST_F(StandinSessionTest, PlannedFaultAtSeveralFramesCountsTheCallsWhoseStackStartsWithThem)
{
    auto stacks = DisplayStacks([](ProMdl model) {
        DisplayedThroughOne(model);
        DisplayedThroughTwo(model);
    });
    ASSERT_EQ(stacks.size(), 2u);
    ASSERT_GE(stacks[0].size(), 2u);
    ASSERT_GE(stacks[1].size(), 2u);
    std::vector<std::string> one = stacks[0], two = stacks[1];
    ASSERT_EQ(one[0], two[0]);
    ASSERT_NE(one[1], two[1]);

    struct Case {
        std::vector<std::string> site;
        std::vector<bool> displayed;  // through one, two, one, two, two
    } cases[] = {
        // One frame: every call from the shared place counts.
        {{one[0]}, {true, false, true, true, true}},
        // Two frames: only the calls through the second caller count.
        {{two[0], two[1]}, {true, true, true, false, true}},
        // Frames that no stack starts with match no call.
        {{two[1], two[0]}, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        UseSettings(R"({"faults": [{"call": "ProMdlDisplay", "status": -11, "nth": 2, "site": ")" + Joined(c.site) +
                    R"("}]})");
        ProMdl model = nullptr;
        ASSERT_EQ(Load(std::filesystem::path(EXAMPLES_DIR) / "bracket.prt", model), PRO_TK_NO_ERROR);
        std::vector<bool> displayed = {DisplayedThroughOne(model), DisplayedThroughTwo(model),
                                       DisplayedThroughOne(model), DisplayedThroughTwo(model),
                                       DisplayedThroughTwo(model)};
        EXPECT_EQ(displayed, c.displayed) << Joined(c.site);
    }
}

// Makes the call `depth` frames below its caller, each frame a function of its own.
[[OWN_FRAME]] bool DisplayedAtDepth(ProMdl model, int depth)
{
    bool displayed = depth <= 1 ? ProMdlDisplay(model) == PRO_TK_NO_ERROR : DisplayedAtDepth(model, depth - 1);
    asm volatile("");
    return displayed;
}

// The call list follows a stack to its end, however deep, so that a site can
// be followed out through every caller; a stack too deep to list says so.
TEST_F(StandinSessionTest, CallListNamesTheWholeStackAndMarksOneCutShort)
{
    constexpr int kDeeperThanListed = 300;
    auto stacks = DisplayStacks([](ProMdl model) {
        DisplayedAtDepth(model, 40);
        DisplayedAtDepth(model, kDeeperThanListed);
    });
    ASSERT_EQ(stacks.size(), 2u);
    const auto& whole = stacks[0];
    ASSERT_GT(whole.size(), 40u);
    // The same return address of the recursion, forty times in a row.
    EXPECT_EQ(std::count(whole.begin(), whole.end(), whole.at(1)), 39);
    EXPECT_NE(whole.back(), "...");
    // Out to the program's first frame, past the C library's.
    EXPECT_EQ(whole.back().rfind("units_tests+0x", 0), 0u) << Joined(whole);

    const auto& cut = stacks[1];
    ASSERT_EQ(cut.size(), 257u);
    EXPECT_EQ(cut.back(), "...");
    EXPECT_EQ(cut.at(255), cut.at(1));
}

// The array-building calls fail by plan like any other call; the session's
// own arrays, such as a folder listing, are built without them.
TEST_F(StandinSessionTest, PlannedFaultsReachTheArrayCallsButNotTheSessionsOwnArrays)
{
    UseSettings(R"({"faults": [{"call": "ExpandableArrayAllocate", "status": -1, "nth": 1},
                               {"call": "ExpandableArrayInsert", "status": -11}]})");
    ProArray files = nullptr;
    EXPECT_EQ(ExpandableArrayAllocate(0, sizeof(ProPath), 1, &files), PRO_TK_GENERAL_ERROR);
    EXPECT_EQ(files, nullptr);
    ASSERT_EQ(ExpandableArrayAllocate(0, sizeof(ProPath), 1, &files), PRO_TK_NO_ERROR);
    ProPath entry = {};
    EXPECT_EQ(ExpandableArrayInsert(&files, 0, 1, &entry), PRO_TK_COMM_ERROR);

    folder.Write("listed.prt", "{}");
    ProPath where = {};
    WstringFromString(where, folder.Path().string().c_str());
    EXPECT_EQ(ProFilesList(where, u"*.prt", PRO_FILE_LIST_MATCHING, &files, nullptr), PRO_TK_NO_ERROR);
    int size = 0;
    EXPECT_EQ(ProArraySizeGet(files, &size), PRO_TK_NO_ERROR);
    EXPECT_EQ(size, 1);
    ProArrayFree(&files);
}

TEST_F(StandinSessionTest, StartRefusesAMissingExecutableAndStillWritesTheSessionFiles)
{
    auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    int missing = ProEngineerStart("\"/no/such/parametric.exe\" -g:no_graphics -i:rpc_input", nullptr);
    std::string errors = ReadFile("std.err");
    int present = ProEngineerStart(("\"" + std::string(EXAMPLES_DIR) + "/creo/parametric.exe\" -i:rpc_input").c_str(),
                                   nullptr);
    bool files = std::filesystem::exists("trail.txt.1") && std::filesystem::exists("std.out");
    std::filesystem::current_path(here);

    EXPECT_EQ(missing, PRO_TK_GENERAL_ERROR);
    EXPECT_NE(errors.find("/no/such/parametric.exe"), std::string::npos);
    EXPECT_EQ(present, PRO_TK_NO_ERROR);
    EXPECT_TRUE(files);
}

TEST_F(StandinSessionTest, ReleaseAndRefusedOptionsComeFromTheSettings)
{
    UseSettings(R"({"release": 40, "refusedConfigOptions": {"step_out_material": -2}})");
    int release = 0;
    EXPECT_EQ(ProEngineerReleaseNumericversionGet(&release), PRO_TK_NO_ERROR);
    EXPECT_EQ(release, 40);

    ProName name = {};
    ProPath value = {};
    WstringFromString(value, "no");
    WstringFromString(name, "step_out_material");
    EXPECT_EQ(ProConfigoptSet(name, value), -2);
    WstringFromString(name, "step_out_suppl_geom");
    EXPECT_EQ(ProConfigoptSet(name, value), PRO_TK_NO_ERROR);
    EXPECT_EQ(standin::Session::Get().configOptions.at("step_out_suppl_geom"), "no");
    EXPECT_EQ(standin::Session::Get().configOptions.count("step_out_material"), 0u);
}

TEST(StandinText, ConversionsRespectTheBufferSize)
{
    ProName name;
    WstringFromString(name, std::string(40, 'x').c_str());
    EXPECT_EQ(WstringLength(name, PRO_NAME_SIZE), PRO_NAME_SIZE - 1);

    ProWchar pair[3] = {};
    WstringFromString(pair, "a\xF0\x9F\x98\x80");  // the pair would not fit whole
    EXPECT_EQ(std::u16string(pair), u"a");

    char narrow[4] = {};
    StringFromWstring(narrow, u"a\u20AC");  // the euro sign needs three more bytes
    EXPECT_STREQ(narrow, "a");
}

TEST(StandinText, WideCharToMultiByteAsksForTheSizeThenConverts)
{
    const WCHAR* text = u"A\u00C4\U0001F600";
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(size, 1 + 2 + 4 + 1);
    std::string buffer(static_cast<size_t>(size), 'x');
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer.data(), size, nullptr, nullptr), size);
    EXPECT_EQ(buffer, std::string("A\xC3\x84\xF0\x9F\x98\x80", 8));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer.data(), size - 1, nullptr, nullptr), 0);
}

TEST(StandinArrays, ExpandableArrayGrowsAndIsFreed)
{
    ProArray array = nullptr;
    ASSERT_EQ(ExpandableArrayAllocate(0, sizeof(int), 1, &array), PRO_TK_NO_ERROR);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(ExpandableArrayInsert(&array, 0, 1, &i), PRO_TK_NO_ERROR);
    }
    int size = 0;
    ASSERT_EQ(ProArraySizeGet(array, &size), PRO_TK_NO_ERROR);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(static_cast<int*>(array)[0], 9);
    EXPECT_EQ(static_cast<int*>(array)[9], 0);
    EXPECT_EQ(ExpandableArrayInsert(&array, 11, 1, &size), -2);
    EXPECT_EQ(ProArrayFree(&array), PRO_TK_NO_ERROR);
    EXPECT_EQ(array, nullptr);
    EXPECT_NE(ProArraySizeGet(nullptr, &size), PRO_TK_NO_ERROR);
}

}  // namespace

namespace {

TEST(StandinSettings, AMisspeltSettingsFileStopsTheRunWithItsReason)
{
    struct Case {
        const char* settings;
        const char* reason;
    } cases[] = {
        {R"({"faults": [{"call": "ProMdlDisplay", "statu": -4}]})", "at /faults/0/statu: unknown key"},
        {R"({"faults": [{"call": "ProMdlDisplay", "status": -4, "nth": 0}]})", "an nth of 1 or more"},
        {R"({"faults": [{"call": "ProMdlDisplay", "status": -4, "site": ""}]})", "a site that is not empty"},
        {R"({"relase": 40})", "at /relase: unknown key"},
    };
    for (const auto& c : cases) {
        TranslationRun run;
        run.SessionSettings(c.settings);
        auto result = run.Run(Arguments());
        EXPECT_EQ(result.exitCode, 70) << c.settings;
        EXPECT_NE(result.translatorErrors.find(c.reason), std::string::npos) << result.translatorErrors;
    }
}

}  // namespace
