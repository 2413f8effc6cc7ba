// What the stand-in does with model files it cannot use: component cycles,
// paths that are no model files, reasons that hold unprintable names, and
// planned faults of the calls that release memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ProToolkit.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/session/error_report.h"
#include "platform/standin/session/session.h"
#include "tests/support/standin_test.h"

namespace {

class StandinLoadFailures : public StandinTest {
protected:
    // Loads `file`; the status, the model, and what went to standard error.
    int Load(const std::filesystem::path& file, ProMdl& model, std::string& errors)
    {
        ProPath path = {};
        WstringFromString(path, file.string().c_str());
        testing::internal::CaptureStderr();
        int status = ProMdlFiletypeLoad(path, -1, 0, &model);
        errors = testing::internal::GetCapturedStderr();
        return status;
    }

    std::filesystem::path Fixture(const std::string& name) const
    {
        // Cycle fixtures are read from FIXTURES_DIR, where they are kept apart from the test's own
        // folder.
        return std::filesystem::path(FIXTURES_DIR) / "component_cycle" / name;
    }
};

TEST_F(StandinLoadFailures, AModelOnAComponentCycleIsRefusedWhenItLoads)
{
    struct Case {
        const char* file;
        const char* cycle;
    } cases[] = {
        {"contains_itself.asm", "contains_itself.asm -> contains_itself.asm"},
        {"outer.asm", "outer.asm -> inner.asm -> outer.asm"},
        {"inner.asm", "inner.asm -> outer.asm -> inner.asm"},
    };
    for (const Case& c : cases) {
        // The session is reset for each case, so every file is loaded afresh rather than found
        // from an earlier case.
        standin::Session::Get().Reset();
        ProMdl model = nullptr;
        std::string errors;
        EXPECT_EQ(Load(Fixture(c.file), model, errors), PRO_TK_GENERAL_ERROR) << c.file;
        EXPECT_EQ(model, nullptr);
        // The cycle is printed from the file that was loaded, so outer.asm and inner.asm give the
        // same loop starting at different places.
        EXPECT_EQ(errors, "standin: model file " + Fixture(c.file).string() + ": a component cycle: " + c.cycle + "\n");
    }
}

TEST_F(StandinLoadFailures, AnAssemblyAboveACycleLoadsAndOnlyTheCycleFails)
{
    ProMdl model = nullptr;
    std::string errors;
    // Only its own features are read when the assembly loads, so it loads cleanly although one of
    // its components is on a cycle.
    ASSERT_EQ(Load(Fixture("above_a_cycle.asm"), model, errors), PRO_TK_NO_ERROR);
    EXPECT_EQ(errors, "");
    struct Case {
        int featureId;
        int status;
        const char* errors;
    } cases[] = {
        {1, PRO_TK_NO_ERROR, ""},
        {2, PRO_TK_E_NOT_FOUND, "a component cycle: outer.asm -> inner.asm -> outer.asm\n"},
        {3, PRO_TK_NO_ERROR, ""},
    };
    for (const Case& c : cases) {
        ProAsmcomp component = {PRO_FEATURE, c.featureId, model};
        ProMdl componentModel = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ProAsmcompMdlGet(&component, &componentModel), c.status) << c.featureId;
        std::string reason = testing::internal::GetCapturedStderr();
        // Only the end is compared, because the reason comes after a "standin: model file" prefix
        // naming the file.
        EXPECT_TRUE(reason.ends_with(c.errors)) << reason;
    }
}

TEST_F(StandinLoadFailures, AComponentPathThatIsNoModelFileSaysWhatItIs)
{
    // Each path is named like a part but is something else: a folder, a FIFO made with mode 0600,
    // and a name of 304 characters.
    std::filesystem::create_directory(folder / "folder.prt");
    ASSERT_EQ(mkfifo((folder / "fifo.prt").c_str(), 0600), 0);
    std::string tooLong = std::string(300, 'a') + ".prt";
    folder.Write("top.asm", R"({"features": [
        {"id": 1, "type": 1000, "model": "missing.prt"},
        {"id": 2, "type": 1000, "model": "folder.prt"},
        {"id": 3, "type": 1000, "model": "fifo.prt"},
        {"id": 4, "type": 1000, "model": ")" + tooLong + R"("}]})");
    ProMdl top = nullptr;
    std::string errors;
    // The top assembly loads with no error although every component is unusable; each fails only
    // when it is asked for.
    ASSERT_EQ(Load(folder / "top.asm", top, errors), PRO_TK_NO_ERROR);
    struct Case {
        int featureId;
        std::string file;
        const char* reason;
    } cases[] = {
        {1, "missing.prt", "no such file"},
        {2, "folder.prt", "a folder, not a model file"},
        {3, "fifo.prt", "a FIFO, not a model file"},
        {4, tooLong, "cannot be read: File name too long"},
    };
    for (const Case& c : cases) {
        ProAsmcomp component = {PRO_FEATURE, c.featureId, top};
        ProMdl model = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ProAsmcompMdlGet(&component, &model), PRO_TK_E_NOT_FOUND) << c.file;
        // Each reason comes after the component's full path within the folder.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "standin: model file " + (folder / c.file).string() + ": " + c.reason + "\n");
    }
}

TEST_F(StandinLoadFailures, AComponentThatFailsToLoadIsReportedOnceHoweverOftenItIsAskedFor)
{
    // 1e999 does not fit in a double, so reading this part fails with a number overflow.
    auto part = folder.Write("huge.prt", R"({"appearance": [1e999, 0, 0]})");
    folder.Write("top.asm", R"({"features": [{"id": 1, "type": 1000, "model": "huge.prt"}]})");
    ProMdl top = nullptr;
    std::string errors;
    ASSERT_EQ(Load(folder / "top.asm", top, errors), PRO_TK_NO_ERROR);
    EXPECT_EQ(errors, "");
    const std::string reported = "standin: model file " + part.string() + ": number overflow parsing '1e999'\n";
    // The first request prints the reason and the second prints nothing, yet both fail with
    // PRO_TK_E_NOT_FOUND.
    for (const std::string& expected : {reported, std::string()}) {
        ProAsmcomp component = {PRO_FEATURE, 1, top};
        ProMdl model = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ProAsmcompMdlGet(&component, &model), PRO_TK_E_NOT_FOUND);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
        EXPECT_EQ(model, nullptr);
    }
    ProMdl again = nullptr;
    // Loading the part directly fails as well, and its reason is not printed a second time in the
    // same session.
    EXPECT_EQ(Load(part, again, errors), PRO_TK_GENERAL_ERROR);
    EXPECT_EQ(errors, "");
}

TEST_F(StandinLoadFailures, ReasonsShowUnprintableKeysAndNamesEscaped)
{
    struct Case {
        const char* name;
        const char* content;
        const char* shownName;
        const char* reason;
    } cases[] = {
        {"keys.prt", "{\"\\u001b[2J\\n\": 1}", "keys.prt", "at /\\x1b[2J\\n: unknown key"},
        {"bytes.prt", "{\"a\xff\": 1}", "bytes.prt", "ill-formed UTF-8 byte; last read: '\"a\\xff'"},
        {"bad\x1b\x01name.prt", "{}{", "bad\\x1b\\x01name.prt", "parse error at line 1, column 3"},
    };
    for (const Case& c : cases) {
        standin::Session::Get().Reset();
        auto file = folder.Write(c.name, c.content);
        ProMdl model = nullptr;
        std::string errors;
        EXPECT_EQ(Load(file, model, errors), PRO_TK_GENERAL_ERROR) << c.shownName;
        // The file name in the prefix is shown escaped, as are the keys in the reasons.
        std::string start = "standin: model file " + folder.Path().string() + "/" + c.shownName + ": ";
        EXPECT_TRUE(errors.starts_with(start)) << errors;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << errors;
        // None of the raw bytes may reach the output in any case.
        EXPECT_EQ(errors.find_first_of("\x01\x1b\xff"), std::string::npos) << errors;
    }
}

TEST(PrintableText, EscapesControlCharactersAndBytesThatAreNoUtf8)
{
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain text / with \\ and \"", "plain text / with \\ and \""},
        {"line\nfeed\ttab\rreturn", "line\\nfeed\\ttab\\rreturn"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc2\x85\xc2\x9b", "\\u0085\\u009b"},                  // C1 controls
        {"\xff\xfe", "\\xff\\xfe"},                              // never in UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                              // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                     // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},            // beyond U+10FFFF
        {"cut \xe2\x82", "cut \\xe2\\x82"},                      // sequence cut short
        {"\xe2\x82" "A", "\\xe2\\x82A"},                         // sequence broken off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standin::PrintableText(c.text), c.shown) << c.shown;
    }
}

TEST_F(StandinLoadFailures, APlannedFaultOfAReleaseStillReleases)
{
    // The fault applies to the first ProArrayFree call only, and it gives status -1.
    UseSettings(R"({"faults": [{"call": "ProArrayFree", "status": -1, "nth": 1}]})");
    ProArray array = standin::NewArray(std::vector<int>{1, 2, 3});
    // The planned status comes back as PRO_TK_GENERAL_ERROR, yet the array is still released and
    // the pointer set to null.
    EXPECT_EQ(ProArrayFree(&array), PRO_TK_GENERAL_ERROR);
    EXPECT_EQ(array, nullptr);  // freed; the leak checker of the sanitizer build sees no leak
    ProArray second = standin::NewArray(std::vector<int>{4});
    // The second call is not the one planned, so it succeeds.
    EXPECT_EQ(ProArrayFree(&second), PRO_TK_NO_ERROR);
    EXPECT_EQ(second, nullptr);
}

}  // namespace
