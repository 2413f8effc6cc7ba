// The caller tool: how it shows records and decodes exit codes, its own
// command line, and a run of the translator through it.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/translation_run.h"
#include "tools/caller/record_printer.h"

namespace {

std::string Printed(const std::vector<std::string>& chunks)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    {
        RecordPrinter printer(out);
        for (const auto& chunk : chunks) {
            printer.Feed(chunk);
        }
        printer.Finish();
    }
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

TEST(RecordPrinter, ShowsScopesAsIndentationAndLevelsByName)
{
    EXPECT_EQ(Printed({"1\nOpened Log Pipe\nscope\nTraverseModel\n2\nStart\n3\nfirst\nsecond\nendScope\n4\nbad\n"}),
              "[DETAIL] Opened Log Pipe\nTraverseModel\n  [INFO] Start\n  [WARNING] first\n      second\n"
              "[ERROR] bad\n");
}

TEST(RecordPrinter, RecordsSplitAcrossReadsArePrintedWhole)
{
    EXPECT_EQ(Printed({"2", "\nStar", "ted Creo", "\n"}), "[INFO] Started Creo\n");
}

TEST(ExitCodes, LowEightBitsAreDecodedToTheDocumentedCodes)
{
    struct Case {
        int status, code;
    } cases[] = {{0, 0}, {9, 777}, {10, 778}, {231, 999}, {255, -1}, {245, -11}, {252, -4}, {1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DocumentedExitCode(c.status), c.code) << c.status;
    }
}

TEST(CallerRun, RelaysRecordsAndTheExitCodeOfAFailedStart)
{
    TranslationRun run;
    auto result = run.Run({"-i", std::string(EXAMPLES_DIR) + "/bracket.prt", "-o", "out/bracket.stp", "-e",
                           "/no/such/parametric.exe", "-p", "/opt/creo", "-appVersion", "4.6.6.27031"});
    EXPECT_EQ(result.records.rfind("1\nOpened Log Pipe\n", 0), 0u) << result.records;
    EXPECT_NE(result.records.find("4\nError occurred while starting Pro/Engineer: -1\n"), std::string::npos);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_EQ(result.processStatus, 255);
}

// The caller opens the pipe before the translator reads the user's
// arguments, so the warning about an option it does not know (here a
// misspelt one and its value) reaches the user.
TEST(CallerRun, ShowsTheWarningsAboutAnUnknownOption)
{
    TranslationRun run;
    auto result = run.RunAsIs({CALLER_PATH, TRANSLATOR_PATH, "-attriblevel", "All", "-i",
                               std::string(EXAMPLES_DIR) + "/bracket.prt", "-o", "bracket.stp", "-e",
                               std::string(EXAMPLES_DIR) + "/creo/parametric.exe", "-p", "/opt/creo", "-appVersion",
                               "4.6.6.27031"});
    const std::string warned = "[DETAIL] Opened Log Pipe\n"
                               "[WARNING] Unrecognized option -attriblevel\n"
                               "[WARNING] Unrecognized option All\n"
                               "[INFO] PATH=";
    EXPECT_EQ(result.records.substr(0, warned.size()), warned) << result.records;
    EXPECT_EQ(result.processStatus, 0) << result.callerErrors;
}

// The caller's own command line: help on request, usage when it has no
// translator to start or an option it does not know.
TEST(CallerRun, PrintsItsUsageOnHelpAndOnAWrongCommandLine)
{
    const std::string usageLine = "usage: nimbus-caller [--raw] [--pipe NAME] TRANSLATOR [ARGUMENTS...]\n";
    TranslationRun help;
    auto helped = help.RunAsIs({CALLER_PATH, "--help"});
    EXPECT_EQ(helped.processStatus, 0);
    EXPECT_EQ(helped.records.rfind(usageLine, 0), 0u) << helped.records;
    EXPECT_NE(helped.records.find("  --pipe NAME "), std::string::npos) << helped.records;
    EXPECT_EQ(helped.callerErrors, "");

    struct Case {
        std::vector<std::string> arguments;
        std::string complaint;  // printed before the usage
    } cases[] = {
        {{}, ""},
        {{"--raw"}, ""},
        {{"--raw", "--pipe"}, "nimbus-caller: unknown option or missing value: --pipe\n"},
        {{"--verbose", TRANSLATOR_PATH}, "nimbus-caller: unknown option or missing value: --verbose\n"},
    };
    for (const auto& c : cases) {
        TranslationRun run;
        std::vector<std::string> argv{CALLER_PATH};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        auto result = run.RunAsIs(argv);
        std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.processStatus, 2) << shown;
        EXPECT_EQ(result.records, "") << shown;
        EXPECT_EQ(result.callerErrors, c.complaint + helped.records) << shown;
    }
}

}  // namespace
