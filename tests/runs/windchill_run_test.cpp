// Whole runs that bring the model from Windchill, through the caller and its
// pipe: from a staging folder to a translated model, or to the failure code.
// The import's own records are checked in-process; here the run's outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/family_table_fixture.h"
#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"
#include "tests/support/windchill_fixture.h"

namespace {

// Only this value is checked: the credentials road puts it in the environment and the records echo
// it back, while the user name and password arrive on standard input.
const std::string kCredentialsFile = "C:\\jobs\\credentials.txt";

// Each test gets its own server, account and staging folder from this constructor, so cases rerun
// inside one test share them.
class WindchillRunTest : public WholeRunTest {
protected:
    // A server whose workspace "Design" holds the example part, and the
    // staging folder's parameter file naming it.
    WindchillRunTest()
    {
        // The account's password is made fresh for each fixture by NewPassword, so the leak test
        // can search every output for its parts.
        windchill.AddAccount("wcuser", password);
        windchill.AddWorkspaceModel("Design", "bracket.prt", ReadFile(kPart));
        // The parameter file names workspace, model and server; its presence is what makes the run
        // treat the input as an import, and removing it turns the decision record to 0.
        windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    }

    // Picks the credentials road: the variable is set to the file name, and `input` goes to
    // standard input as the user name line, the password line and any later dialog answers.
    void UseCredentials(const std::string& input)
    {
        run.SetEnv("VELKOR_WC_CREDENTIALS_INPUT_FILE", kCredentialsFile);
        run.StandardInput(input);
    }

    // The task application brings the example part; `keys` say more.
    void UseTaskApplication(const std::string& keys = "")
    {
        // The task application is handed a copy of the part written in its own place and reports
        // it as the model; its log text is the two lines that TaskLog expects back.
        std::string model = windchill.WriteModel("bracket.prt", ReadFile(kPart)).string();
        std::string json = R"({"model": ")" + model + R"(", "log": "Connector started\nWorkspace Design\n")";
        // Extra `keys` are spliced in as further JSON members before the closing brace. For
        // example, "stopFailure": {"status": -6} yields {"model": ..., "log": ..., "stopFailure":
        // {"status": -6}}; with no keys the object closes right after log.
        connector = windchill.WriteTaskApplication(json + (keys.empty() ? "" : ", " + keys) + "}").string();
        // The connector path is kept so that ByTask and the task road's journal expectations can
        // name it.
        run.SetEnv("VELKOR_NIMBUS_WC_CONNECTOR", connector);
    }

    // Only the staging folder's input path is given; no output is named, and the tests look for
    // bracket.xml.
    TranslationResult Run() { return run.Run(Arguments({{"-i", windchill.InputPath().string()}})); }

    // The first records of the import, from the decision to the road taken.
    std::string Acquiring(const std::string& credentials, const std::string& connectorValue,
                          const std::string& road) const
    {
        // An unset variable shows as "null" in the second record, so each road's records show
        // which variable was missing.
        return Message(2, "Is this Windchill import ?  1") +
               Message(2, "Import from Windchill\nVELKOR_WC_CONNECTION_INPUT_FILE_ENV_NAME : " + credentials +
                              "\nVELKOR_NIMBUS_WC_CONNECTOR env variable: " + connectorValue) +
               Message(2, road);
    }

    std::string ByCredentials() const
    {
        return Acquiring(kCredentialsFile, "null",
                         "Windchill login credentials input file environment varibale set\n"
                         "Translator will directly import model from workspace");
    }

    std::string ByTask() const
    {
        return Acquiring("null", connector,
                         "Windchill Connector path for Jlink application is set\n"
                         "Translator will import model from workspace via Jlink application");
    }

    std::string TaskLog() const
    {
        // The task's log lines come back one record each, built with Message(1, ...), inside a
        // scope naming Execute_Task_Log.txt in the staging folder.
        return FileScope((windchill.StagingFolder() / "Execute_Task_Log.txt").string(),
                         Message(1, "Connector started") + Message(1, "Workspace Design"));
    }

    static std::string Failed(int status)
    {
        // Every failed import must end its records with this: the status in the failure record,
        // then the exit handler's text.
        return Message(4, "*** Failed to retrieve model from Windchill, err=" + std::to_string(status)) +
               kExitHandler;
    }

    static bool Has(const std::string& records, const std::string& part)
    {
        return records.find(part) != std::string::npos;
    }

    WindchillFixture windchill;
    std::string password = WindchillFixture::NewPassword();
    std::string connector;
};

// The imported model is displayed, described and erased like a loaded one.
const std::vector<std::string> kTranslated = {"ProMdlDisplay bracket", "ProMdlErase bracket", "ProEngineerEnd"};
// After the import's DONE record the traversal scope opens, which shows that the imported model
// goes on to be described.
const std::string kDone = Message(2, "Import from Windchill DONE") + "scope\nTraverseModel\n";

TEST_F(WindchillRunTest, CredentialsRoadTranslatesTheWorkspaceModel)
{
    UseCredentials("wcuser\n" + password + "\n");
    auto result = Run();

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    // rfind at position 0 matches only at the start, so the records must open with the Started
    // record for the input path.
    EXPECT_EQ(result.records.rfind(Started(windchill.InputPath().string()), 0), 0u) << result.records;
    EXPECT_TRUE(Has(result.records, ByCredentials() + "2\nproefilePath: ")) << result.records;
    EXPECT_TRUE(Has(result.records, kDone)) << result.records;
    // No file load happens on the import road; the model comes from the workspace.
    EXPECT_FALSE(Has(result.records, "ProMdlFiletypeLoad"));
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
    // The session logs in as wcuser, registers the server on workspace Design, activates it and
    // retrieves the model by name, all before the usual display and erase.
    EXPECT_EQ(run.Journal(), Concat(kStartJournal, Concat({"ProBrowserAuthenticate wcuser",
                                                           "ProServerRegister VELKOR " + windchill.ServerUrl() +
                                                               " Design",
                                                           "ProServerActivate VELKOR",
                                                           "ProMdlnameRetrieve bracket.prt 2"},
                                                          kTranslated)));
    EXPECT_TRUE(Exists("bracket.xml"));
}

TEST_F(WindchillRunTest, JlinkRoadTranslatesTheModelTheTaskBrings)
{
    UseTaskApplication();
    auto result = Run();

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    // On the task road the text after the road record goes on to the PATH variable, where the
    // credentials road goes to proefilePath.
    EXPECT_TRUE(Has(result.records, ByTask() + "2\nPATH env variable: ")) << result.records;
    EXPECT_TRUE(Has(result.records, TaskLog())) << result.records;
    EXPECT_TRUE(Has(result.records, Message(2, "JLink DONE...") + kDone)) << result.records;
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
    // The task application is started with the connector path and runs the import task on the
    // input path. It is stopped after ProMdlInit and before the model is displayed.
    EXPECT_EQ(run.Journal(),
              Concat(kStartJournal, Concat({"ProJlinkApplicationStart VELKOR_WC_APP "
                                            "ext.tesmarin.kestrun.WCCreoSyncTaskHelper start stop " + connector,
                                            "ProJlinkTaskExecute VELKOR_WC_CONNECTOR_IMPORT path=" +
                                                windchill.InputPath().string(),
                                            "ProMdlInit bracket 2", "ProJlinkApplicationStop"},
                                           kTranslated)));
    EXPECT_TRUE(Exists("bracket.xml"));
}

TEST_F(WindchillRunTest, BothVariablesTakeTheCredentialsRoad)
{
    UseTaskApplication();
    UseCredentials("wcuser\n" + password + "\n");
    auto result = Run();

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    // With both variables set, the second record shows both values, yet the road taken is the
    // credentials one and the task application is never mentioned.
    EXPECT_TRUE(Has(result.records, Acquiring(kCredentialsFile, connector,
                                              "Windchill login credentials input file environment varibale set\n"
                                              "Translator will directly import model from workspace")))
        << result.records;
    EXPECT_FALSE(Has(result.records, "Jlink application is set"));
    EXPECT_TRUE(Exists("bracket.xml"));
}

// With a variable set but no parameter file beside it, the input file is loaded.
TEST_F(WindchillRunTest, WithoutTheParameterFileTheInputFileIsLoaded)
{
    // Without the parameter file, the input path must hold a real part, so the example is copied
    // there; the decision record then reads 0 and the file load follows.
    std::filesystem::remove(windchill.StagingFolder() / "VELKOR_WC.TXT");
    std::filesystem::copy_file(kPart, windchill.InputPath());
    UseCredentials("wcuser\n" + password + "\n");
    auto result = Run();

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    EXPECT_TRUE(Has(result.records, Message(2, "Is this Windchill import ?  0") +
                                        Message(2, "ProMdlFiletypeLoad file: \"" + windchill.InputPath().string() +
                                                       "\"")))
        << result.records;
    EXPECT_FALSE(Has(result.records, "Import from Windchill"));
    EXPECT_EQ(run.Journal(), Concat(kStartJournal, {"ProMdlFiletypeLoad bracket", "ProMdlDisplay bracket",
                                                    "ProMdlErase bracket", "ProEngineerEnd"}));
    EXPECT_TRUE(Exists("bracket.xml"));
}

// Standard input holds the credentials and then the dialog's actions.
TEST_F(WindchillRunTest, UserPicksAnInstanceOfTheImportedGeneric)
{
    // The generic and its instances go into the workspace, and the parameter file is rewritten to
    // name the generic instead of the bracket.
    for (const char* file : {"bolt.prt", "bolt_m6.prt", "bolt_m8.prt", "bolt_long.prt", "bolt_long_upper.prt",
                             "bolt_special.prt"}) {
        windchill.AddWorkspaceModel("Design", file, ReadFile(kFamilyTableFixtures + file));
    }
    windchill.WriteParameterFile("Design", "bolt.prt", windchill.ServerUrl());
    // After the two credential lines come 3 and ok, the dialog's answers; the empty
    // -familyInstanceName below leaves the choice to them, and the instance chosen is Long.
    UseCredentials("wcuser\n" + password + "\n3\nok\n");
    auto result = run.Run(Concat(Arguments({{"-i", windchill.InputPath().string()}}), {"-familyInstanceName", ""}));

    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    EXPECT_TRUE(Has(result.records, Message(1, "Chose instance Long") + "endScope\n" + "scope\nTraverseModel\n"))
        << result.records;
    // The last five journal lines are the generic retrieved, instance Long retrieved as bolt_long,
    // then that instance displayed and erased, and the session ended.
    EXPECT_EQ(Last(run.Journal(), 5),
              (std::vector<std::string>{"ProMdlnameRetrieve bolt.prt 2", "ProFaminstanceRetrieve Long bolt_long",
                                        "ProMdlDisplay bolt_long", "ProMdlErase bolt_long", "ProEngineerEnd"}));
    EXPECT_TRUE(Exists("bracket.xml"));
}

// Each failing step of either road ends the run with its status as the exit
// code, after the session has been ended in order; nothing is described.
TEST_F(WindchillRunTest, FailedImportEndsTheRunWithItsStatus)
{
    // Each case picks one road and one failing step; status is both that step's result and the
    // expected exit code.
    struct Case {
        const char* what;
        bool credentials;
        std::string input;     // standard input on the credentials road
        std::string taskKeys;  // the task application on the J-Link road
        // Session-settings JSON; a faults entry makes the named call return the given status, and
        // {} injects none.
        std::string settings;
        int status;
        std::string before;  // records somewhere before the failure record
        std::vector<std::string> journalEnd;
    } cases[] = {
        {"empty password line", true, "wcuser\n\n", "", "{}", -1,
         Message(4, "Input file " + kCredentialsFile + " does not contain valid values"),
         {"ProConfigoptSet display_thick_cables yes", "ProEngineerEnd"}},
        {"wrong password", true, "wcuser\n" + WindchillFixture::NewPassword() + "\n", "", "{}", -17,
         Message(4, "ProServerRegister error -17"),
         {"ProServerRegister VELKOR " + windchill.ServerUrl() + " Design failed -17", "ProEngineerEnd"}},
        {"J-Link start failure", false, "", R"("startFailure": {"status": -1, "exception": "no class"})", "{}", -1,
         TaskLog() + Message(4, "JLink task application for Windchill import could not be started.\nError code = -1"),
         {"ProEngineerEnd"}},
        {"task reports failure", false, "",
         R"("outputs": [{"label": "status", "type": "int", "value": 0},
                        {"label": "error", "type": "wideText", "value": "workspace is locked"}])",
         "{}", -3, Message(4, "err = -3"), {"ProEngineerEnd"}},
        {"ProMdlInit fails", false, "", "", R"({"faults": [{"call": "ProMdlInit", "status": -4}]})", -4,
         Message(4, "Imported model handle could not be initialized : -4"),
         {"fault ProMdlInit -4", "ProEngineerEnd"}},
        {"stop fails", false, "", R"("stopFailure": {"status": -6})", "{}", -6,
         Message(3, "JLink task application for Windchill import could not be stopped.\nError code = -6"),
         {"ProMdlInit bracket 2", "ProJlinkApplicationStop", "ProEngineerEnd"}},
    };
    // Both variables are unset first so that only this case's road applies, because the fixture
    // and its run carry over from the previous case.
    for (const auto& c : cases) {
        run.UnsetEnv("VELKOR_WC_CREDENTIALS_INPUT_FILE");
        run.UnsetEnv("VELKOR_NIMBUS_WC_CONNECTOR");
        if (c.credentials) {
            UseCredentials(c.input);
        } else {
            UseTaskApplication(c.taskKeys);
        }
        run.SessionSettings(c.settings);
        auto result = Run();

        EXPECT_EQ(result.exitCode, c.status) << c.what;
        EXPECT_TRUE(Has(result.records, c.credentials ? ByCredentials() : ByTask())) << c.what;
        // `before` need only occur somewhere in the records; the ending is checked separately.
        size_t before = result.records.find(c.before);
        EXPECT_NE(before, std::string::npos) << c.what << "\n" << result.records;
        EXPECT_TRUE(EndsWith(result.records, Failed(c.status))) << c.what << "\n" << result.records;
        // Only the tail of the journal is compared: the steps that close the session after the
        // failure, ending on ProEngineerEnd in every case.
        EXPECT_EQ(Last(run.Journal(), c.journalEnd.size()), c.journalEnd) << c.what;
        EXPECT_FALSE(Exists("bracket.xml")) << c.what;
    }
}

// Neither the records nor any file the session writes shows the password,
// whether the import works, the server refuses it or it is too long.
TEST_F(WindchillRunTest, NoPartOfThePasswordLeavesTheRun)
{
    // Three runs: the right login, a user the server refuses, and the password with twelve more
    // characters after it.
    std::vector<std::string> inputs = {
        "wcuser\n" + password + "\n",
        "intruder\n" + password + "\n",
        "wcuser\n" + password + WindchillFixture::NewPassword(12) + "\n",
    };
    std::string everything;
    for (const auto& input : inputs) {
        UseCredentials(input);
        auto result = Run();
        // Every stream and work file from every run is pooled, so a leak in any run or file fails
        // the single check below.
        everything += result.records + result.translatorErrors + result.callerErrors;
        for (const char* file : {"trail.txt.1", "std.out", "std.err", "journal.txt"}) {
            everything += ReadFile(run.WorkFolder() / file);
        }
    }
    EXPECT_TRUE(Has(everything, "User Name = wcuser\n"));
    // The refused login still ends with the -17 failure tail, so that run wrote all its records
    // before the search.
    EXPECT_TRUE(Has(everything, Failed(-17)));  // the refused login ran to its end
    // An empty list from SecretPartsIn is the pass.
    EXPECT_EQ(SecretPartsIn(everything, password), std::vector<std::string>{});
}

}  // namespace
