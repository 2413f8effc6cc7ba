// The STEP export and the feature-information file against the stand-in
// session: the options in order, the configuration query, the write and its
// failures, with the records they leave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "driver/step_export.h"
#include "platform/standin/session/session.h"
#include "tests/support/served_log.h"
#include "tests/support/temp_folder.h"
#include "writer/feature_info_file.h"

namespace {

// The ten configuration options in the order WriteStepFile sets them, as they appear in the
// journal; the tests compare whole sequences, so a change of order breaks them.
const std::vector<std::string> kStepOptions = {
    "ProConfigoptSet export_profiles_step creo4_profile_ap203_is.dep_step",
    "ProConfigoptSet intf_profile_dir .",
    "ProConfigoptSet step_out_material_as_product no",
    "ProConfigoptSet step_out_material no",
    "ProConfigoptSet export_3d_force_default_naming no",
    "ProConfigoptSet step_appearance_layers_groups yes",
    "ProConfigoptSet step_export_dwg_views no",
    "ProConfigoptSet step_out_asm_val_prop no",
    "ProConfigoptSet step_out_suppl_geom no",
    "ProConfigoptSet intf3d_out_parameters none",
};
// Journal line of the configuration query when the session answers yes.
const std::string kQuery = "ProOutputAssemblyConfigurationIsSupported 1 1 yes";

// a is taken by value, so the caller's vector is left as it was and the joined copy is returned.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class StepExportTest : public ::testing::Test {
protected:
    // Points the journal at the temporary folder, drops any session file from an earlier test and
    // resets the session so no loaded model or fault carries over.
    void SetUp() override
    {
        setenv("STANDIN_JOURNAL", (folder / "journal.txt").c_str(), 1);
        unsetenv("STANDIN_SESSION");
        standin::Session::Get().Reset();
    }

    void TearDown() override
    {
        // Both variables are removed and the session reset again, so the next test's session does
        // not read from this test's folder.
        unsetenv("STANDIN_JOURNAL");
        unsetenv("STANDIN_SESSION");
        standin::Session::Get().Reset();
    }

    // Settings first, then a model loaded from `file` (the journal starts after the load).
    ProMdl Load(const std::string& settings, const std::filesystem::path& file)
    {
        // The settings file is written and its path set before the reset, so the session starts
        // from these settings and the load below already runs under them.
        setenv("STANDIN_SESSION", folder.Write("session.json", settings).c_str(), 1);
        standin::Session::Get().Reset();
        ProPath path = {};
        WstringFromString(path, file.string().c_str());
        ProMdl model = nullptr;
        EXPECT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR);
        std::filesystem::remove(folder / "journal.txt");
        return model;
    }

    ProMdl LoadBracket(const std::string& settings = "{}")
    {
        return Load(settings, std::filesystem::path(EXAMPLES_DIR) / "bracket.prt");
    }

    std::vector<std::string> Journal() const
    {
        std::vector<std::string> lines;
        // Reading line by line drops the final newline, so a journal of n calls gives exactly n
        // entries.
        std::istringstream in(ReadFile(folder / "journal.txt"));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::string Records() { return log.Records(); }

    std::string StepPath() const { return (folder / "bracket.stp").string(); }

    TempFolder folder;
    ServedLog log;
};

TEST_F(StepExportTest, SetsTheTenOptionsInOrderThenAsksThenWrites)
{
    // The journal must be exactly the options, then the query, then the write naming the model and
    // the output path; a successful export leaves no record.
    ProMdl model = LoadBracket();
    EXPECT_EQ(WriteStepFile(model, StepPath()), PRO_TK_NO_ERROR);
    EXPECT_EQ(Journal(), Concat(kStepOptions, {kQuery, "ProIntf3DFileWriteWithDefaultProfile bracket " + StepPath()}));
    EXPECT_EQ(Records(), "");

    std::string step = ReadFile(StepPath());
    EXPECT_EQ(step.rfind("ISO-10303-21;\nHEADER;\n", 0), 0u) << step;
    EXPECT_NE(step.find("FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));\nENDSEC;\nDATA;\n"), std::string::npos) << step;
    EXPECT_NE(step.find("PRODUCT('bracket','bracket',"), std::string::npos) << step;
    // 26 is the length of the closing text: "ENDSEC;\n" is 8 characters and "END-ISO-10303-21;\n"
    // is 18.
    EXPECT_EQ(step.substr(step.size() - 26), "ENDSEC;\nEND-ISO-10303-21;\n");
}

// When the session says the configuration is unsupported, the export stops after the query, logs
// err=0 and still returns PRO_TK_NO_ERROR without writing a file.
TEST_F(StepExportTest, UnsupportedConfigurationWritesNothingAndReturnsZero)
{
    ProMdl model = LoadBracket(R"({"assemblyConfigurationSupported": false})");
    EXPECT_EQ(WriteStepFile(model, StepPath()), PRO_TK_NO_ERROR);
    EXPECT_EQ(Journal(), Concat(kStepOptions, {"ProOutputAssemblyConfigurationIsSupported 1 1 no"}));
    EXPECT_EQ(Records(), "4\nUSER Assembly configuration is not supported, err=0\n");
    EXPECT_FALSE(std::filesystem::exists(StepPath()));
}

// A failing query is logged with the same message as an unsupported one but with its status, -4
// here, which is also returned as PRO_TK_E_NOT_FOUND; nothing is written.
TEST_F(StepExportTest, FailedQueryReturnsItsStatus)
{
    ProMdl model = LoadBracket(R"({"faults": [{"call": "ProOutputAssemblyConfigurationIsSupported", "status": -4}]})");
    EXPECT_EQ(WriteStepFile(model, StepPath()), PRO_TK_E_NOT_FOUND);
    EXPECT_EQ(Records(), "4\nUSER Assembly configuration is not supported, err=-4\n");
    EXPECT_FALSE(std::filesystem::exists(StepPath()));
}

// A refused option is only logged with its name and status; the remaining options, the query and
// the write still run.
TEST_F(StepExportTest, RefusedOptionIsLoggedAndTheExportGoesOn)
{
    ProMdl model = LoadBracket(R"({"refusedConfigOptions": {"step_out_material": -2}})");
    EXPECT_EQ(WriteStepFile(model, StepPath()), PRO_TK_NO_ERROR);
    EXPECT_EQ(Records(), "4\n*** ProConfigoptSet Failed step_out_material, err=-2\n");
    EXPECT_TRUE(std::filesystem::exists(StepPath()));
}

// Refusing export_profiles_step is logged like any other option; the write call is still made, the
// session refuses it, and that refusal's status is what WriteStepFile returns.
TEST_F(StepExportTest, WithoutItsProfileTheSessionRefusesTheWrite)
{
    ProMdl model = LoadBracket(R"({"refusedConfigOptions": {"export_profiles_step": -1}})");
    EXPECT_EQ(WriteStepFile(model, StepPath()), PRO_TK_E_NOT_FOUND);
    EXPECT_EQ(Journal().back(),
              "ProIntf3DFileWriteWithDefaultProfile bracket " + StepPath() + " refused: no export profile");
    EXPECT_EQ(Records(), "4\n*** ProConfigoptSet Failed export_profiles_step, err=-1\n");
    EXPECT_FALSE(std::filesystem::exists(StepPath()));
}

TEST_F(StepExportTest, OutputPathTooLongForTheSessionIsRefusedNotCut)
{
    ProMdl model = LoadBracket();
    // The folder path plus 260 letters and ".stp" is longer than 259 characters; the journal ends
    // at the query, so the length is checked after the query and before the write, and the path is
    // logged whole rather than shortened.
    std::string longPath = (folder / (std::string(260, 'a') + ".stp")).string();
    EXPECT_EQ(WriteStepFile(model, longPath), PRO_TK_GENERAL_ERROR);
    EXPECT_EQ(Journal(), Concat(kStepOptions, {kQuery}));
    EXPECT_EQ(Records(), "4\nOutput path longer than 259 characters: " + longPath + "\n");
}

TEST_F(StepExportTest, LostSessionEndsTheRunFromEitherCall)
{
    // Each call is given -11 in turn on a freshly loaded model; both throw CommError, and the two
    // record pairs accumulate in loop order.
    for (const char* call : {"ProOutputAssemblyConfigurationIsSupported", "ProIntf3DFileWriteWithDefaultProfile"}) {
        ProMdl model = LoadBracket(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        EXPECT_THROW(WriteStepFile(model, StepPath()), CommError) << call;
    }
    EXPECT_EQ(Records(), "4\nComm error status= from ProOutputAssemblyConfigurationIsSupported -11\n"
                         "4\nComm error status= from ProIntf3DFileWriteWithDefaultProfile -11\n");
}

// The session writes featureinfo.txt into the current folder, so this fixture moves into the
// temporary folder for each test and moves back before the base TearDown runs.
class FeatureInfoTest : public StepExportTest {
protected:
    void SetUp() override
    {
        StepExportTest::SetUp();
        here = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(here);
        StepExportTest::TearDown();
    }

    ProMdl LoadTwoFeatures(const std::string& settings = "{}")
    {
        // Two features, ids 1 and 7 with statuses 0 and 2, give the two data lines expected below.
        auto file = folder.Write("two_features.prt", R"({"features": [
            {"id": 1, "name": "RIGHT", "typeName": "DATUM PLANE", "status": 0},
            {"id": 7, "name": "EXTRUDE_1", "typeName": "PROTRUSION", "status": 2}]})");
        return Load(settings, file);
    }

    std::filesystem::path here;
};

TEST_F(FeatureInfoTest, SessionWritesTheFileInTheCurrentFolder)
{
    ProMdl model = LoadTwoFeatures();
    EXPECT_EQ(WriteFeatureInfoToFiles(model), PRO_TK_NO_ERROR);
    // One header line with the model name, then one tab-separated line per feature: id, type name,
    // name and status.
    EXPECT_EQ(ReadFile(folder / "featureinfo.txt"),
              "Feature information of two_features\n"
              "1\tDATUM PLANE\tRIGHT\tstatus 0\n"
              "7\tPROTRUSION\tEXTRUDE_1\tstatus 2\n");
    EXPECT_EQ(Journal(), std::vector<std::string>{"ProOutputFileMdlnameWrite two_features featureinfo.txt"});
    EXPECT_EQ(Records(), "");
}

TEST_F(FeatureInfoTest, FailureIsLoggedAndReturned)
{
    // nth picks which call fails: the first write returns -1, the second -11.
    ProMdl model = LoadTwoFeatures(R"({"faults": [{"call": "ProOutputFileMdlnameWrite", "status": -1, "nth": 1},
                                                  {"call": "ProOutputFileMdlnameWrite", "status": -11, "nth": 2}]})");
    // The ordinary failure is logged and returned as PRO_TK_GENERAL_ERROR, while the lost session
    // throws CommError; neither leaves the file behind.
    EXPECT_EQ(WriteFeatureInfoToFiles(model), PRO_TK_GENERAL_ERROR);
    EXPECT_THROW(WriteFeatureInfoToFiles(model), CommError);
    EXPECT_EQ(Records(),
              "4\nWriteFeatureInfoToFiles, err=-1\n4\nComm error status= from ProOutputFileMdlnameWrite -11\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "featureinfo.txt"));
}

}  // namespace
