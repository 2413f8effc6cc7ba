// Whole runs of the translator through the caller and its pipe: the records
// the caller receives, the exit code, the session's journal and the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

// No members of its own; every helper comes from WholeRunTest.
class TranslationRunTest : public WholeRunTest {};

TEST_F(TranslationRunTest, ExampleRunWritesTheDescriptionFrameAndEndsInOrder)
{
    // The release set here shows up in the start header and as creoInstallVersionCode in the
    // written description.
    run.SessionSettings(R"({"release": 110})");
    auto result = run.Run(Arguments());

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    std::string expected = StartedAndLoaded(kPart, 110) + Message(2, "ProMdlFiletypeLoad DONE") +
                           Scope("TraverseModel", Message(2, "Start TraverseModel") + kPartComponent);
    ASSERT_EQ(result.records.substr(0, expected.size()), expected);
    // "Finished translation in {} seconds." with a number, then the exit handler.
    std::string end = result.records.substr(expected.size());
    const std::string finished = "2\nFinished translation in ";
    const std::string seconds = " seconds.\n" + kExitHandler;
    ASSERT_EQ(end.substr(0, finished.size()), finished) << end;
    // Requires at least one character between the two fixed texts, so the length arithmetic below
    // cannot go below zero.
    ASSERT_GT(end.size(), finished.size() + seconds.size()) << end;
    EXPECT_EQ(end.substr(end.size() - seconds.size()), seconds) << end;
    // The duration is whatever lies between "Finished translation in " and " seconds."; for
    // "0.25", stod reads 0.25 and sets used to 4, so equal lengths prove the whole text is one
    // number.
    std::string number = end.substr(finished.size(), end.size() - finished.size() - seconds.size());
    size_t used = 0;
    EXPECT_GE(std::stod(number, &used), 0.0) << number;
    EXPECT_EQ(used, number.size()) << number;
    // Without supplemental geometry the journal holds only start, load, display, erase and end.
    EXPECT_EQ(run.Journal(), Concat(kStartJournal, {"ProMdlFiletypeLoad bracket", "ProMdlDisplay bracket",
                                                    "ProMdlErase bracket", "ProEngineerEnd"}));
    std::string xml = ReadFile(run.WorkFolder() / "bracket.xml");
    EXPECT_EQ(xml.rfind("<!--XML dump from Quellbridge-->\n<PMI creoInstallVersionCode=\"110\"", 0), 0u) << xml;
    // The bracket has no cosmetic text, so no STEP file is exported.
    EXPECT_FALSE(Exists("bracket.stp"));
}

TEST_F(TranslationRunTest, GraphicsLeaveTwoBlanksInTheStartCommand)
{
    // An empty value drops "-g:no_graphics" from the start command but leaves the blanks around
    // it, giving two spaces before "-i:rpc_input" (compare the command built in the failed-start
    // test).
    run.SetEnv("VELKOR_RUN_CREO_GRAPHICS", "");
    auto result = run.Run(Arguments());
    std::string command = "\"" + kExecutable + "\"  -i:rpc_input";
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.records.find(Header(kPart, command)), std::string::npos) << result.records;
    EXPECT_EQ(run.Journal().front(), "ProEngineerStart " + command);
}

TEST_F(TranslationRunTest, MissingOrUnusableRequiredOptionGivesTheUsageText)
{
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    } cases[] = {
        {"no -i", Without(Arguments(), "-i")},
        {"empty -o", Arguments({{"-o", ""}})},
        {"no -e", Without(Arguments(), "-e")},
        {"no -p", Without(Arguments(), "-p")},
        {"-e with a double quote", Arguments({{"-e", kExecutable + "\" -x \"y"}})},
        {"-p with a control character", Arguments({{"-p", "/opt/creo\n-x"}})},
        {"-e with delete", Arguments({{"-e", kExecutable + "\x7F"}})},
    };
    for (const auto& c : cases) {
        auto result = run.Run(c.arguments);
        // The reported exit code and the process status differ: 777 comes with status 9.
        EXPECT_EQ(result.exitCode, 777) << c.what;
        EXPECT_EQ(result.processStatus, 9) << c.what;
        // The pipe is already open, so the usage text reaches it; the session never starts and the
        // journal stays empty.
        EXPECT_EQ(result.records, kOpened + kUsage) << c.what;
        EXPECT_TRUE(run.Journal().empty()) << c.what;
    }
}

TEST_F(TranslationRunTest, WithoutThePipeNothingIsReportedAndTheCodeIs777)
{
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    } cases[] = {
        {"no arguments at all", {}},
        {"no -logpipe", Arguments()},
        {"-logpipe last, without its value", Concat(Arguments(), {"-logpipe"})},
    };
    for (const auto& c : cases) {
        auto result = run.RunWithoutCaller(c.arguments);
        EXPECT_EQ(result.exitCode, 777) << c.what;
        EXPECT_EQ(result.processStatus, 9) << c.what;
        EXPECT_TRUE(run.Journal().empty()) << c.what;
        // An empty standard error shows the run ended in order, not by abort.
        EXPECT_EQ(result.translatorErrors, "") << c.what;  // ended in order, not by abort
    }
}

TEST_F(TranslationRunTest, PipeThatCannotBeOpenedEndsWith777BeforeTheSession)
{
    // The pipe that is served comes too late.
    auto result =
        run.RunServingPipe("log", Concat(Concat({"-logpipe", "no-such-pipe"}, Arguments()), {"-logpipe", "log"}));
    EXPECT_EQ(result.exitCode, 777);
    EXPECT_EQ(result.records, "");
    EXPECT_EQ(result.translatorErrors, "");
    EXPECT_TRUE(run.Journal().empty());
}

TEST_F(TranslationRunTest, InputPathLongerThanAWidePathIsRefusedBeforeTheSession)
{
    // 8 characters of "/models/", 248 of 'a' and 4 of ".prt" make 260.
    std::string longPath = "/models/" + std::string(248, 'a') + ".prt";  // 260 characters
    auto result = run.Run(Arguments({{"-i", longPath}}));
    EXPECT_EQ(result.exitCode, 777);
    EXPECT_EQ(result.records, kOpened + Message(4, "Input path longer than 259 characters: " + longPath));
    EXPECT_TRUE(run.Journal().empty());

    // Dropping the leading slash leaves 259 characters: the path is accepted, the session starts
    // and the load fails with -4.
    std::string longest = longPath.substr(1);  // 259 characters: accepted, then not found
    result = run.Run(Arguments({{"-i", longest}}));
    EXPECT_EQ(result.exitCode, -4);
    EXPECT_NE(result.records.find(Message(4, "*** Failed to retrieve model " + longest + ", err=-4")),
              std::string::npos);
}

TEST_F(TranslationRunTest, VersionMismatchEndsWith778AfterThePathRecord)
{
    // The given version differs from the translator's 4.6.6.27031 in its last digit, which ends
    // the run with 778 and status 10 right after the path record.
    auto result = run.Run(Arguments({{"-appVersion", "4.6.6.27030"}}));
    EXPECT_EQ(result.exitCode, 778);
    EXPECT_EQ(result.processStatus, 10);
    EXPECT_EQ(result.records, kOpened + kPathRecord +
                                  Message(4, "Mismatch in installed versions:  NimbusQuellbridge version 4.6.6.27031, "
                                             "Velkor Nimbus Workstation version 4.6.6.27030"));
    EXPECT_TRUE(run.Journal().empty());

    // With no "-appVersion" at all the versions mismatch as well.
    result = run.Run(Without(Arguments(), "-appVersion"));
    EXPECT_EQ(result.exitCode, 778);
}

TEST_F(TranslationRunTest, UnsetPathStandsAsTheEmptyText)
{
    run.UnsetEnv("PATH");
    auto result = run.Run(Arguments({{"-appVersion", "0"}}));
    EXPECT_EQ(result.exitCode, 778);
    // The fourth record line shows PATH built from the install path's folder and ";" alone, the
    // unset PATH adding nothing.
    EXPECT_EQ(RecordLines(result.records).at(3), "PATH=/opt/creo\\x86e_win64\\obj;");
}

TEST_F(TranslationRunTest, FailedSessionStartCopiesTheSessionFilesAtLevel4)
{
    std::string missing = "/no/such/parametric.exe";
    std::string command = "\"" + missing + "\" -g:no_graphics -i:rpc_input";
    auto result = run.Run(Arguments({{"-e", missing}}));
    EXPECT_EQ(result.exitCode, -1);
    std::string header = Header(kPart, command);
    // The header is built for kExecutable; its first occurrence is swapped for the missing path.
    header.replace(header.find(kExecutable), kExecutable.size(), missing);
    EXPECT_EQ(result.records,
              kOpened + kPathRecord + header + Message(4, "Error occurred while starting Pro/Engineer: -1") +
                  Message(4, "ProEngineerStart GENERAL ERROR") +
                  FileScope("trail.txt.1", Message(4, "!trail file version No. 1") + Message(4, "!stand-in session") +
                                               Message(4, "!command: " + command)) +
                  FileScope("std.out") +
                  FileScope("std.err", Message(4, "cannot start the session: no executable \"" + missing + "\"")));
    // Only the start is journalled: a session that never started gets no ProEngineerEnd.
    EXPECT_EQ(run.Journal(), std::vector<std::string>{"ProEngineerStart " + command});  // no exit handler

    run.SessionSettings(R"({"faults": [{"call": "ProEngineerStart", "status": -4}]})");
    result = run.Run(Arguments());
    EXPECT_EQ(result.exitCode, -4);
    // With -4 the start error is followed straight by the file scopes, without the GENERAL ERROR
    // line seen for -1 and without calling ProEngineerEnd.
    EXPECT_NE(result.records.find(Message(4, "Error occurred while starting Pro/Engineer: -4") + "scope\n"),
              std::string::npos);
    EXPECT_EQ(result.records.find("GENERAL ERROR"), std::string::npos);
    EXPECT_EQ(result.records.find("Calling ProEngineerEnd"), std::string::npos);
}

TEST_F(TranslationRunTest, FailuresAfterTheStartEndWithTheStatusAndTheExitHandler)
{
    struct Case {
        const char* what;
        std::string settings;
        std::vector<std::string> arguments;
        int exitCode;
        std::string lastRecords;
        std::vector<std::string> journalEnd;
    } cases[] = {
        {"model not found", "{}", Arguments({{"-i", "absent.prt"}}), -4,
         Message(2, "ProMdlFiletypeLoad file: \"absent.prt\"") +
             Message(4, "*** Failed to retrieve model absent.prt, err=-4"),
         {"ProConfigoptSet display_thick_cables yes", "ProEngineerEnd"}},
        {"display fails", R"({"faults": [{"call": "ProMdlDisplay", "status": -4}]})", Arguments(), -4,
         Message(2, "ProMdlFiletypeLoad DONE") + Message(4, "*** Failed to display model, err=-4"),
         {"ProMdlFiletypeLoad bracket", "fault ProMdlDisplay -4", "ProEngineerEnd"}},
        {"session lost at the display", R"({"faults": [{"call": "ProMdlDisplay", "status": -11}]})", Arguments(), -11,
         Message(2, "ProMdlFiletypeLoad DONE") + Message(4, "*** Failed to display model, err=-11"),
         {"ProMdlFiletypeLoad bracket", "fault ProMdlDisplay -11", "ProEngineerEnd"}},
    };
    for (const auto& c : cases) {
        run.SessionSettings(c.settings);
        auto result = run.Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
        std::string end = c.lastRecords + kExitHandler;
        // Guards the substr below against records shorter than the expected tail.
        ASSERT_GE(result.records.size(), end.size()) << c.what;
        EXPECT_EQ(result.records.substr(result.records.size() - end.size()), end) << c.what;
        EXPECT_EQ(Last(run.Journal(), c.journalEnd.size()), c.journalEnd) << c.what;
        // Every failure after the start leaves no description.
        EXPECT_FALSE(Exists("bracket.xml")) << c.what;
    }
}

TEST_F(TranslationRunTest, UnrecognisedArgumentsAreLoggedOnlyOnceThePipeIsOpen)
{
    // "-before" comes before any pipe is open and is dropped unreported; after the first "-logpipe
    // log", "-meshOnly", "1" and "-v" are each reported as a separate unrecognised option.
    std::vector<std::string> arguments = Concat({"-before", "-logpipe", "log", "-meshOnly", "1", "-v"}, Arguments());
    auto result = run.RunServingPipe("log", Concat(arguments, {"-logpipe", "log"}));
    EXPECT_EQ(result.exitCode, 0);
    // The second "-logpipe log" at the end opens the pipe again.
    std::string expected = kOpened + Message(3, "Unrecognized option -meshOnly") + Message(3, "Unrecognized option 1") +
                           Message(3, "Unrecognized option -v") + kOpened + kPathRecord;
    EXPECT_EQ(result.records.substr(0, expected.size()), expected);
    EXPECT_EQ(result.records.find("-before"), std::string::npos);
}

TEST_F(TranslationRunTest, QipTakesNoValue)
{
    // "-qip" takes no value, so the "-i" right after it is still read as an option and the model
    // loads.
    auto result = run.Run(Concat({"-qip"}, Arguments()));  // "-qip" "-i" path ...
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.records.find(Message(2, "ProMdlFiletypeLoad DONE")), std::string::npos);
}

TEST_F(TranslationRunTest, MeshValueWithoutANumberEndsWith777AndItsText)
{
    // The caller serves a pipe named "log", so the "-logpipe log" in the arguments opens it.
    run.PipeName("log");
    struct Case {
        const char* value;
        const char* text;
    } cases[] = {{"abc", "invalid stof argument"}, {"1e39", "stof argument out of range"}};
    for (const auto& c : cases) {
        auto result = run.Run(Concat({"-logpipe", "log", "-meshChordHeightInMm", c.value}, Arguments()));
        EXPECT_EQ(result.exitCode, 777) << c.value;
        // The caller's own "-logpipe log" opened the pipe first, this one a second time.
        EXPECT_EQ(result.records, kOpened + kOpened + Message(4, c.text)) << c.value;
        EXPECT_EQ(result.translatorErrors, "") << c.value;
        EXPECT_TRUE(run.Journal().empty()) << c.value;
    }
    // Before the pipe is open nothing can be reported.
    auto result =
        run.RunServingPipe("log", Concat(Concat({"-meshAngleControl", "x"}, Arguments()), {"-logpipe", "log"}));
    EXPECT_EQ(result.exitCode, 777);
    EXPECT_EQ(result.records, "");
}

TEST_F(TranslationRunTest, XmlPathIsTheOutputPathLessFourCharactersPlusXml)
{
    std::filesystem::create_directory(run.WorkFolder() / "sub");
    struct Case {
        const char* output;
        const char* xml;
    } cases[] = {{"sub/model.stp", "sub/model.xml"}, {"abc", "abc.xml"}};
    for (const auto& c : cases) {
        auto result = run.Run(Arguments({{"-o", c.output}}));
        EXPECT_EQ(result.exitCode, 0) << c.output;
        EXPECT_TRUE(Exists(c.xml)) << c.output;
        // Removed so that a later case cannot pass on a file left by an earlier one.
        std::filesystem::remove(run.WorkFolder() / c.xml);
    }
}

TEST_F(TranslationRunTest, LongOutputPathStillGetsItsDescription)
{
    // A 301-character folder, longer than the 259 allowed for the input path; the output path is
    // not held to that limit.
    std::string folder = std::string(150, 'f') + "/" + std::string(150, 'g');
    std::filesystem::create_directories(run.WorkFolder() / folder);
    auto result = run.Run(Arguments({{"-o", folder + "/bracket.stp"}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(Exists(folder + "/bracket.xml"));
}

TEST_F(TranslationRunTest, FailedSaveEndsWithMinusOneWithoutStepExport)
{
    // The folder "missing" does not exist, so saving the description fails with -1 and no STEP
    // export follows, even with "-suppGeomLevel All".
    auto result = run.Run(Concat(Arguments({{"-o", "missing/bracket.stp"}}), {"-suppGeomLevel", "All"}));
    EXPECT_EQ(result.exitCode, -1);
    std::string end = Scope("TraverseModel", Message(2, "Start TraverseModel") + kPartComponentWithSuppGeom +
                                                 Message(4, "Failed to save XML file missing/bracket.xml")) +
                      kExitHandler;
    ASSERT_GE(result.records.size(), end.size());
    EXPECT_EQ(result.records.substr(result.records.size() - end.size()), end);
    // No ProMdlErase: after the failed save the run goes from the display straight to the session
    // end.
    EXPECT_EQ(run.Journal(), Concat(kStartJournal, {"ProMdlFiletypeLoad bracket", "ProMdlDisplay bracket",
                                                    "ProEngineerEnd"}));
}

TEST_F(TranslationRunTest, NoStepExportWithoutCosmeticTextAtAnyLevel)
{
    // The bracket has no cosmetic text, so no supplemental geometry level leads to an export.
    for (const char* level : {"None", "All", "TopLevel"}) {
        auto result = run.Run(Concat(Arguments(), {"-suppGeomLevel", level, "-gdtLevel", "All"}));
        EXPECT_EQ(result.exitCode, 0) << level;
        EXPECT_EQ(result.records.find("Export iIntermediate File"), std::string::npos) << level;
        EXPECT_EQ(run.Journal(), Concat(kStartJournal, {"ProMdlFiletypeLoad bracket", "ProMdlDisplay bracket",
                                                        "ProMdlErase bracket", "ProEngineerEnd"}))
            << level;
        EXPECT_FALSE(Exists("bracket.stp")) << level;
    }
}

}  // namespace
