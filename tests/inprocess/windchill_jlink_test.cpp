// The Windchill import through the J-Link task application.
#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "driver/windchill_import.h"
#include "tests/support/windchill_test_base.h"

namespace {

// Fixture for the J-Link import. Each test (and each case in a loop, which calls SetUp again)
// fixes the environment, then calls Describe to write a task application, then Import, then
// compares Finish() records and the journal against the helpers below.
class JlinkImportTest : public WindchillTestBase {
protected:
    void SetUp() override
    {
        WindchillTestBase::SetUp();
        windchill.WriteParameterFile("", "", "");  // not read on this road, only looked for
        // CLASSPATH and JRE_HOME are given known values and the three other variables are removed,
        // so Opening() can expect exactly these paths and "null" for each unset one.
        setenv("CLASSPATH", "/opt/jlink/classes", 1);
        setenv("JRE_HOME", "/opt/jre", 1);
        for (const char* name : {"JAVA_HOME", "PRO_COMM_MSG_EXE", "PRO_JAVA_COMMAND"}) {
            unsetenv(name);
        }
    }

    // The model file the task application brings, and its description.
    void Describe(const std::string& keys)
    {
        // Only bracket.prt is written here. The "model" key carries its path, which is why an
        // output naming any other model (such as "ghost") finds no file.
        std::string modelFile = windchill.WriteModel("bracket.prt").string();
        // The two-line "log" reappears in TaskLog() as two level-1 records, "line one" and "line
        // two".
        std::string json = R"({"model": ")" + modelFile + R"(", "log": "line one\nline two\n")";
        // The keys are appended after a comma only when there are some. Describe("") closes the
        // object straight after "log". Describe(R"("taskFailure": {"status": -5})") gives `{...,
        // "log": "...", "taskFailure": {"status": -5}}`. The returned path is kept in connector.
        connector = windchill.WriteTaskApplication(json + (keys.empty() ? "" : ", " + keys) + "}").string();
        // The import finds the task application through this variable. Opening() and the
        // ProJlinkApplicationStart journal line both expect connector.
        setenv("VELKOR_NIMBUS_WC_CONNECTOR", connector.c_str(), 1);
    }

    int Import()
    {
        // IsWindchillImport runs first and adds records of its own; ImportRecords strips them
        // before the import's records are compared.
        EXPECT_TRUE(IsWindchillImport(inputPath));
        // Returns the import's status; the imported handle, if any, is written to model.
        return ImportWithJlinkTask(inputPath, &model);
    }

    // The records after those of IsWindchillImport.
    static std::string ImportRecords(const std::string& records)
    {
        // The import's first record is level 2 and starts with "PATH env variable: ", so
        // everything before it belongs to IsWindchillImport. If it is not found, all records are
        // returned, so a failing comparison shows the full output.
        auto start = records.find("2\nPATH env variable: ");
        return start == std::string::npos ? records : records.substr(start);
    }

    std::string Opening() const
    {
        // PATH is read from the live environment, so this expectation follows whatever PATH the
        // test process has. The other variables are those set or removed in SetUp.
        return Record(2, "PATH env variable: " + StringOrNull(std::getenv("PATH")) +
                             "\nCLASSPATH env variable: /opt/jlink/classes\nJAVA_HOME env variable: null\n"
                             "JRE_HOME env variable: /opt/jre\nPRO_COMM_MSG_EXE env variable: null\n"
                             "PRO_JAVA_COMMAND env variable: null\nVELKOR_NIMBUS_WC_CONNECTOR env variable: " +
                             connector + "\nproefilePath: " + windchill.InputPath().string());
    }

    std::string TaskLog() const
    {
        // The task log is copied into a scope whose header names Execute_Task_Log.txt in the
        // staging folder, with one level-1 record per log line.
        return "scope\n------------------------- Contents of " +
               (windchill.StagingFolder() / "Execute_Task_Log.txt").string() +
               " file ----------------------------\n" + Record(1, "line one") + Record(1, "line two") + "endScope\n";
    }

    static std::string TaskRan()
    {
        // The three level-2 records written once the application has started and the task has been
        // invoked; failures before the task call show only the first of them.
        return Record(2, "JLink task application for Windchill import started.") +
               Record(2, "Invoking ProJlinkTaskExecute...") + Record(2, "ProJlinkTaskExecute DONE");
    }

    // Set by Describe; read by Opening() and by the journal expectations.
    std::string connector;
    // Null until an import fills it; the tests tell success from failure by checking it against
    // nullptr.
    ProMdl model = nullptr;
};

// Full success path: start the application with the connector, run the import task on the input
// path, initialise "bracket" as type 2, then stop the application.
TEST_F(JlinkImportTest, TheTaskBringsTheModelAndTheApplicationIsStopped)
{
    Describe("");
    EXPECT_EQ(Import(), PRO_TK_NO_ERROR);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, u"bracket");
    EXPECT_EQ(ImportRecords(Finish()),
              Opening() + TaskLog() + TaskRan() + Record(2, "ProJlinkTaskExecute success...") +
                  Record(2, "Imported model name : bracket\nImported model type : 2") +
                  Record(2, "JLink task for Windchill import executed successfully.") +
                  Record(2, "JLink task application for Windchill import stopped.") + Record(2, "JLink DONE..."));
    // ProJlinkApplicationStart carries the application name, the helper class, its start and stop
    // methods, and the connector path, in that order.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"ProJlinkApplicationStart VELKOR_WC_APP "
                                        "ext.tesmarin.kestrun.WCCreoSyncTaskHelper start stop " + connector,
                                        "ProJlinkTaskExecute VELKOR_WC_CONNECTOR_IMPORT path=" +
                                            windchill.InputPath().string(),
                                        "ProMdlInit bracket 2", "ProJlinkApplicationStop"}));
}

// A failed start still copies the task log in first; a failed task or stop
// ends the import with its status; a failed stop does so although the model
// is there. An input array that cannot be made ends it before the task runs.
TEST_F(JlinkImportTest, EachFailingStepEndsTheImportWithItsStatus)
{
    const std::string started = TaskRan();
    const std::string initialised = Record(2, "ProJlinkTaskExecute success...") +
                                    Record(2, "Imported model name : bracket\nImported model type : 2") +
                                    Record(2, "JLink task for Windchill import executed successfully.");
    // notStarted, taskFailed and notStopped are prefixes; each case appends its status, as in
    // notStarted + "-9".
    const std::string notStarted = "JLink task application for Windchill import could not be started.\nError code = ";
    const std::string taskFailed =
        "Execution of JLink task application for Windchill import resulted in an error.\nError code = ";
    const std::string notStopped = "JLink task application for Windchill import could not be stopped.\nError code = ";
    // settings defaults to "{}", so only the last two cases inject faults.
    struct Case {
        std::string keys;
        int status;
        // With an exception the failure record is followed by a level-4 "Exception message = ...";
        // without one, a "... = null" record follows. A failed stop records no such line.
        std::string records;  // after the opening record and the task log
        // True only for stop failures: the model was initialised before the stop failed.
        bool modelFilled;
        const char* settings = "{}";
    } cases[] = {
        {R"("startFailure": {"status": -1, "exception": "java.lang.ClassNotFoundException: Helper"})", -1,
         Record(4, notStarted + "-1") +
             Record(4, "Exception message = java.lang.ClassNotFoundException: Helper"),
         false},
        {R"("startFailure": {"status": -9})", -9,
         Record(4, notStarted + "-9") + Record(2, "start exception = null"), false},
        {R"("taskFailure": {"status": -1, "exception": "wt.util.WTException: workspace is locked"})", -1,
         started + Record(4, taskFailed + "-1") + Record(4, "Exception message = wt.util.WTException: workspace is locked") +
             Record(2, "JLink DONE..."),
         false},
        {R"("taskFailure": {"status": -5})", -5,
         started + Record(4, taskFailed + "-5") + Record(4, "taskExecuteException = null") + Record(2, "JLink DONE..."),
         false},
        {R"("stopFailure": {"status": -1, "exception": "java.lang.IllegalStateException: busy"})", -1,
         started + initialised + Record(3, notStopped + "-1") +
             Record(4, "Exception message = java.lang.IllegalStateException: busy") + Record(2, "JLink DONE..."),
         true},
        {R"("stopFailure": {"status": -6})", -6,
         started + initialised + Record(3, notStopped + "-6") + Record(2, "JLink DONE..."), true},
        // The first two arrays are those of IsWindchillImport.
        {"", -1,
         Record(2, "JLink task application for Windchill import started.") + Record(4, taskFailed + "-1") +
             Record(4, "taskExecuteException = null") + Record(2, "JLink DONE..."),
         false, R"({"faults": [{"call": "ExpandableArrayAllocate", "status": -1, "nth": 3}]})"},
        {"", -11,
         Record(2, "JLink task application for Windchill import started.") + Record(4, taskFailed + "-11") +
             Record(4, "taskExecuteException = null") + Record(2, "JLink DONE..."),
         false, R"({"faults": [{"call": "ExpandableArrayAllocate", "status": -11, "nth": 3}]})"},
    };
    // SetUp runs again per case so the files and environment are fresh. UseSettings comes before
    // Describe so the faults are active during the import.
    for (const auto& c : cases) {
        SetUp();
        UseSettings(c.settings);
        Describe(c.keys);
        EXPECT_EQ(Import(), c.status) << c.keys;
        EXPECT_EQ(ImportRecords(Finish()), Opening() + TaskLog() + c.records) << c.keys;
        EXPECT_EQ(model != nullptr, c.modelFilled) << c.keys;
    }
}

// What the task hands back decides; only a present, non-zero "status" with a
// wide "model" and an integer "type" lets the import go on.
TEST_F(JlinkImportTest, TheTaskOutputsDecideTheImport)
{
    // name and type are the outputs that, together with a positive or true status, let the import
    // continue.
    const std::string name = R"({"label": "model", "type": "wideText", "value": "bracket"})";
    const std::string type = R"({"label": "type", "type": "int", "value": 2})";
    struct Case {
        std::string outputs;
        // The text expected after "resulted in an error : ". It is the "error" output when that
        // output is text or wideText, and "null" when it is missing or has another type (an int
        // error of 12 gives "null").
        const char* errorText;  // null: the import succeeds
    } cases[] = {
        {R"({"label": "status", "type": "int", "value": 0}, {"label": "error", "type": "wideText", "value": "Zugriff verweigert \u00e4"})",
         "Zugriff verweigert \u00e4"},
        {R"({"label": "status", "type": "int", "value": 0}, {"label": "error", "type": "text", "value": "no access"})",
         "no access"},
        {R"({"label": "status", "type": "int", "value": 0}, {"label": "error", "type": "int", "value": 12})", "null"},
        {R"({"label": "status", "type": "int", "value": 0})", "null"},
        {R"({"label": "status", "type": "flag", "value": false})", "null"},
        {R"({"label": "status", "type": "text", "value": "1"}, )" + name + ", " + type, "null"},
        {name + ", " + type, "null"},  // no status
        {R"({"label": "status", "type": "int", "value": 1}, )" + type, "null"},   // no model
        {R"({"label": "status", "type": "int", "value": 1}, )" + name, "null"},  // no type
        {R"({"label": "status", "type": "int", "value": 1}, {"label": "model", "type": "text", "value": "bracket"}, )" +
             type,
         "null"},
        {R"({"label": "status", "type": "int", "value": 1}, )" + name + ", " + type, nullptr},
        {R"({"label": "status", "type": "flag", "value": true}, )" + name + ", " + type, nullptr},
    };
    // Each case wraps its outputs in an "outputs" array. A "status" of 0, false, a text "1", or a
    // missing status, model or type each fail; a "model" of type text also fails.
    for (const auto& c : cases) {
        SetUp();
        Describe(R"("outputs": [)" + c.outputs + "]");
        int status = Import();
        std::string records = Finish();
        if (c.errorText == nullptr) {
            EXPECT_EQ(status, PRO_TK_NO_ERROR) << c.outputs;
            EXPECT_NE(model, nullptr);
            continue;
        }
        // Every rejected output set returns -3, whatever the error text.
        EXPECT_EQ(status, -3) << c.outputs;
        std::string tail = Record(2, "ProJlinkTaskExecute success...") +
                           Record(4, std::string("Execution of JLink task application for Windchill import resulted "
                                                 "in an error : ") +
                                         c.errorText) +
                           Record(4, "err = -3") + Record(2, "JLink DONE...");
        EXPECT_TRUE(EndsWith(records, tail)) << c.outputs;
        // rfind with position 0 tests for a prefix: the task execution is the last journal line.
        EXPECT_EQ(Journal().back().rfind("ProJlinkTaskExecute", 0), 0u);  // neither ProMdlInit nor the stop
    }
}

TEST_F(JlinkImportTest, AModelThatCannotBeInitialisedLeavesTheApplicationRunning)
{
    struct Case {
        std::string keys;
        int status;
        const char* name;
    } cases[] = {
        {R"("outputs": [{"label": "status", "type": "int", "value": 1},
                        {"label": "model", "type": "wideText", "value": "ghost"},
                        {"label": "type", "type": "int", "value": 2}])",
         PRO_TK_E_NOT_FOUND, "ghost"},
        {"", -11, "bracket"},
    };
    for (const auto& c : cases) {
        SetUp();
        // Only the -11 case injects a ProMdlInit fault. The other case fails because its outputs
        // name "ghost", which Describe never wrote, so ProMdlInit returns PRO_TK_E_NOT_FOUND.
        if (c.status == -11) {
            UseSettings(R"({"faults": [{"call": "ProMdlInit", "status": -11}]})");
        }
        Describe(c.keys);
        EXPECT_EQ(Import(), c.status);
        // The failing status appears twice in the tail, in the initialisation message and in "err
        // = ".
        std::string status = std::to_string(c.status);
        std::string tail = Record(2, std::string("Imported model name : ") + c.name + "\nImported model type : 2") +
                           Record(4, "Imported model handle could not be initialized : " + status) +
                           Record(4, "err = " + status) + Record(2, "JLink DONE...");
        std::string records = Finish();
        EXPECT_TRUE(EndsWith(records, tail));
        // ProJlinkApplicationStop must never appear: an initialisation failure ends the import
        // before the stop.
        for (const auto& line : Journal()) {
            EXPECT_NE(line, "ProJlinkApplicationStop");
        }
    }
}

}  // namespace
