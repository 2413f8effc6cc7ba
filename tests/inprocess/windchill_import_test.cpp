// Deciding on a Windchill import, and the import through a workspace login.
#include <gtest/gtest.h>

#include <fstream>

#include "core/text_helpers.h"
#include "driver/windchill_import.h"
#include "driver/windchill_support.h"
#include "platform/standin/calls/arrays.h"
#include "tests/support/windchill_test_base.h"

namespace {

// This path is placed in VELKOR_WC_CREDENTIALS_INPUT_FILE and quoted back in the records. In these
// tests the login lines themselves come from standard input through Import.
const char* const kCredentialsFile = "C:\\jobs\\credentials.txt";

class WindchillDecisionTest : public WindchillTestBase {};

TEST_F(WindchillDecisionTest, NativeModeWithoutTheVariablesParsesNothing)
{
    // A parse would show as this fault in the journal.
    UseSettings(R"({"faults": [{"call": "ProFileMdlnameParse", "status": -5}]})");
    // A parameter file is present, so the false result comes only from both variables being unset.
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    EXPECT_FALSE(IsWindchillImport(inputPath));
    // Both variables are recorded as null, followed by the native-mode record. Nothing else is
    // recorded, and the empty journal shows that the path was never parsed.
    EXPECT_EQ(Finish(), Record(2, "VELKOR_NIMBUS_WC_CONNECTOR env variable: null\n"
                                  "VELKOR_WC_CREDENTIAL_INPUT_FILE_ENV_NAME : null") +
                            Record(2, "Reference Integration module is not configured to work in Windchill managed "
                                      "mode\nTranslation will be done for input file in native mode"));
    EXPECT_EQ(JournalText(), "");
}

TEST_F(WindchillDecisionTest, ModeRecordsThenTheFolderTest)
{
    // A mode record follows the variables' record only when exactly one variable is set. With both
    // set there is none.
    const std::string connectorOnly =
        Record(2, "Windchill Connector path for Jlink application is set\n"
                  "Jlink application will be downloading creo model\n"
                  "Jlink application is deprecated and will soon be not supported\n"
                  "Please review instructions for configuring reference Integration module without Jlink");
    const std::string credentialsOnly =
        Record(2, "Windchill login credentials input file environment variable set\n"
                  "Reference Integration module is configured to run without Jlink\n"
                  "Translator will directly try to import model via workspace without Jlink connector");
    struct Case {
        const char* connector;
        const char* credentials;
        std::string modeRecord;
    } cases[] = {
        {"/opt/connector.json", nullptr, connectorOnly},
        {nullptr, kCredentialsFile, credentialsOnly},
        {"/opt/connector.json", kCredentialsFile, ""},  // both: no mode record
    };
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    for (const auto& c : cases) {
        // SetUp runs again for each case, so every case starts as a new test would.
        SetUp();
        // Both branches of ?: return int, so the expression compiles. It either sets the variable
        // or removes it.
        c.connector ? setenv("VELKOR_NIMBUS_WC_CONNECTOR", c.connector, 1) : unsetenv("VELKOR_NIMBUS_WC_CONNECTOR");
        c.credentials ? setenv("VELKOR_WC_CREDENTIALS_INPUT_FILE", c.credentials, 1)
                      : unsetenv("VELKOR_WC_CREDENTIALS_INPUT_FILE");
        EXPECT_TRUE(IsWindchillImport(inputPath));
        EXPECT_EQ(Finish(), Record(2, std::string("VELKOR_NIMBUS_WC_CONNECTOR env variable: ") +
                                          (c.connector ? c.connector : "null") +
                                          "\nVELKOR_WC_CREDENTIAL_INPUT_FILE_ENV_NAME : " +
                                          (c.credentials ? c.credentials : "null")) +
                                c.modeRecord + Record(2, "Successfully parsed ProFileMdlnameParse...") +
                                Record(2, "No error from ProFilesList...\nn_files = 1") +
                                Record(2, "Windchill import parameter file found in the staging directory.") +
                                Record(2, "Is this Windchill import ?  1"));
        // IsWindchillImport also stores the staging folder in the wide string stagingFolder.
        EXPECT_EQ(WidePathToUtf8(stagingFolder), windchill.StagingFolder().string());
    }
}

// Only a listing that finds exactly one parameter file gives true. Finding zero or two files gives
// "Expected only 1 file!".
TEST_F(WindchillDecisionTest, ExactlyOneParameterFileMakesAnImport)
{
    struct Case {
        std::vector<std::string> files;
        int listed;
        bool result;
    } cases[] = {
        {{}, 0, false},
        {{"VELKOR_WC.TXT"}, 1, true},
        {{"VELKOR_WC.TXT", "velkor_wc.txt"}, 2, false},  // the listing ignores letter case
        {{"VELKOR_WC.TXT.bak"}, 0, false},
    };
    for (const auto& c : cases) {
        SetUp();
        WindchillFixture staging;
        for (const auto& name : c.files) {
            // The folder is made only when there are files. With no files it does not exist, yet
            // the listing still reports n_files = 0 without an error.
            std::filesystem::create_directories(staging.StagingFolder());
            std::ofstream(staging.StagingFolder() / name) << "parameters\n";
        }
        // The input path is pointed at this case's own staging fixture.
        WstringFromString(inputPath, staging.InputPath().c_str());
        // The credentials variable is set so the decision gets past the mode check to the listing.
        setenv("VELKOR_WC_CREDENTIALS_INPUT_FILE", kCredentialsFile, 1);
        EXPECT_EQ(IsWindchillImport(inputPath), c.result) << c.listed;
        std::string records = Finish();
        // The check uses find, so only these three consecutive records are checked, not the ones
        // before them.
        EXPECT_NE(records.find(Record(2, "No error from ProFilesList...\nn_files = " + std::to_string(c.listed)) +
                               Record(2, c.result ? "Windchill import parameter file found in the staging directory."
                                                  : "Expected only 1 file!") +
                               Record(2, std::string("Is this Windchill import ?  ") + (c.result ? "1" : "0"))),
                  std::string::npos)
            << records;
    }
}

// Each failure gives false and leaves the number of live arrays where it was. This shows that the
// arrays made for the listing are released on every way out.
TEST_F(WindchillDecisionTest, FailedParseOrListingIsNoImport)
{
    struct Case {
        const char* settings;
        const char* path;  // instead of the fixture's input path
        std::string tail;
    } cases[] = {
        {R"({"faults": [{"call": "ProFileMdlnameParse", "status": -2}]})", nullptr,
         Record(2, "The specified input file name was invalid")},
        {"{}", "/staging/folder/", Record(2, "The specified input file name was invalid")},
        {R"({"faults": [{"call": "ProFileMdlnameParse", "status": -1}]})", nullptr,
         Record(2, "ProFilenameParse error -1") + Record(2, "Is this Windchill import ?  0")},
        {R"({"faults": [{"call": "ProFilesList", "status": -4}]})", nullptr,
         Record(2, "Successfully parsed ProFileMdlnameParse...") + Record(2, "ProFilesList error -4") +
             Record(2, "Is this Windchill import ?  0")},
        // Without either array there is no listing; a lost session lets the run go on here.
        {R"({"faults": [{"call": "ExpandableArrayAllocate", "status": -1, "nth": 1}]})", nullptr,
         Record(2, "Successfully parsed ProFileMdlnameParse...") + Record(2, "ProFilesList error -1") +
             Record(2, "Is this Windchill import ?  0")},
        {R"({"faults": [{"call": "ExpandableArrayAllocate", "status": -11, "nth": 2}]})", nullptr,
         Record(2, "Successfully parsed ProFileMdlnameParse...") + Record(2, "ProFilesList error -11") +
             Record(2, "Is this Windchill import ?  0")},
    };
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    for (const auto& c : cases) {
        SetUp();
        UseSettings(c.settings);
        if (c.path != nullptr) {
            // A path ending in "/" is recorded as an invalid input file name, the same as parse
            // status -2. Nothing is recorded after that.
            WstringFromString(inputPath, c.path);
        }
        // With the connector variable set, the mode check passes and the parse is reached.
        setenv("VELKOR_NIMBUS_WC_CONNECTOR", "/opt/connector.json", 1);
        int arraysBefore = standin::LiveArrays();
        EXPECT_FALSE(IsWindchillImport(inputPath));
        EXPECT_EQ(standin::LiveArrays(), arraysBefore) << c.settings;
        std::string records = Finish();
        EXPECT_TRUE(EndsWith(records, c.tail)) << records;
    }
}

TEST(TrimRight, CutsTheSetFromTheEndOnly)
{
    struct Case {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"Design\r", "Design"},  {"Design \t\r\n\f\v", "Design"}, {" \t Design", " \t Design"},
        {"a b \r c\r\n", "a b \r c"}, {" \r\n\t", ""},              {"", ""},
    };
    for (const auto& c : cases) {
        // Only a trailing run of characters from the set is removed. Such characters at the start
        // or in the middle stay, so "a b \r c\r\n" becomes "a b \r c". A string made only of set
        // characters becomes empty.
        EXPECT_EQ(TrimRight(c.text, " \t\n\r\f\v"), c.trimmed) << c.text;
    }
    // Repeated trailing characters are all removed, so "path///" becomes "path".
    EXPECT_EQ(TrimRight("path///", "/"), "path");
}

// The credentials road, from a staging folder with its parameter file to the
// model retrieved from the server's workspace.
class CredentialsImportTest : public WindchillTestBase {
protected:
    void SetUp() override
    {
        WindchillTestBase::SetUp();
        // Because the variable is set in SetUp, the SetUp calls repeated inside a test set it
        // again.
        setenv("VELKOR_WC_CREDENTIALS_INPUT_FILE", kCredentialsFile, 1);
    }

    // A server with the account and the workspace "Design" holding bracket.prt.
    void MakeServer()
    {
        // The password is new for each fixture, so every test logs in with its own secret.
        windchill.AddAccount("wcuser", password);
        windchill.AddWorkspaceModel("Design", "bracket.prt");
    }

    // IsWindchillImport, then the import with `input` on standard input.
    int Import(const std::string& input)
    {
        // The decision runs before the import, so its records come first. ImportRecords cuts them
        // off.
        EXPECT_TRUE(IsWindchillImport(inputPath));
        StandardInputFrom standardInput(input);
        // The two input lines are the user name and then the password.
        return ImportWithCredentials(inputPath, &model);
    }

    // The records after those of IsWindchillImport.
    static std::string ImportRecords(const std::string& records)
    {
        // The import's records begin with the level-2 "proefilePath: " record. If it is missing,
        // the whole text is returned, so a comparison against it fails visibly.
        auto start = records.find("2\nproefilePath: ");
        return start == std::string::npos ? records : records.substr(start);
    }

    std::string Opening() const
    {
        return Record(2, "proefilePath: " + windchill.InputPath().string() +
                             "\nVELKOR_WC_CONNECTION_INPUT_FILE_ENV_NAME : " + kCredentialsFile);
    }

    static std::string CredentialsRead()
    {
        return Record(2, std::string("Input file read from environment variable VELKOR_WC_CREDENTIALS_INPUT_FILE\n") +
                             "Successfully read login credentials from " + kCredentialsFile);
    }

    bool Called(const std::string& prefix) const
    {
        for (const auto& line : Journal()) {
            // A prefix test: rfind with position 0 matches only at the start of the line.
            if (line.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    std::string password = WindchillFixture::NewPassword();
    // The imported model is written here, and it stays nullptr when an import is refused.
    ProMdl model = nullptr;
};

TEST_F(CredentialsImportTest, RetrievesTheModelFromTheWorkspace)
{
    MakeServer();
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    EXPECT_EQ(Import("wcuser\n" + password + "\n"), PRO_TK_NO_ERROR);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, u"bracket");
    EXPECT_EQ(ImportRecords(Finish()),
              Opening() + CredentialsRead() +
                  Record(2, "User Name = wcuser\nWorkspace Name = Design\nModel Name = bracket.prt\nURL = " +
                                windchill.ServerUrl()) +
                  Record(2, "Successfully authenticated browser") + Record(2, "Successfully registered server") +
                  Record(2, "Successfully activated server") +
                  Record(2, "Successfully retrieved model from server\nImporting model successfully completed..."));
    // The server calls run in this order: authenticate, register with the workspace, activate,
    // then retrieve. The retrieve call carries the model type, which is PRO_MDL_PART for ".prt",
    // as the next test shows.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ProBrowserAuthenticate wcuser",
                                                   "ProServerRegister VELKOR " + windchill.ServerUrl() + " Design",
                                                   "ProServerActivate VELKOR", "ProMdlnameRetrieve bracket.prt 2"}));
}

TEST_F(CredentialsImportTest, WindowsLineEndsAreTrimmedFromFileAndInput)
{
    MakeServer();
    // The workspace has a trailing space and tab, and the file lines end in "\r\n". After
    // trimming, the user name is "wcuser" and the workspace is "Design".
    windchill.WriteParameterFile("Design \t", "bracket.prt", windchill.ServerUrl(), "\r\n");
    EXPECT_EQ(Import("wcuser\r\n" + password + "\r\n"), PRO_TK_NO_ERROR);
    EXPECT_NE(Finish().find(Record(2, "User Name = wcuser\nWorkspace Name = Design\nModel Name = bracket.prt\nURL = " +
                                          windchill.ServerUrl())),
              std::string::npos);
}

// The type comes from the last three characters, compared case-sensitively. "BIG.ASM", "notes.txt"
// and "pr" therefore all default to part, and they are not found because the server holds only
// "big.asm" as an assembly.
TEST_F(CredentialsImportTest, ModelTypeComesFromTheLastThreeCharacters)
{
    struct Case {
        const char* name;
        int type;
        int status;
    } cases[] = {
        {"bracket.prt", PRO_MDL_PART, PRO_TK_NO_ERROR},
        {"big.asm", PRO_MDL_ASSEMBLY, PRO_TK_NO_ERROR},
        {"BIG.ASM", PRO_MDL_PART, PRO_TK_E_NOT_FOUND},  // compared case-sensitively: not found as a part
        {"sheet.drw", PRO_MDL_DRAWING, PRO_TK_NO_ERROR},
        {"notes.txt", PRO_MDL_PART, PRO_TK_E_NOT_FOUND},
        {"pr", PRO_MDL_PART, PRO_TK_E_NOT_FOUND},
    };
    MakeServer();
    windchill.AddWorkspaceModel("Design", "big.asm");
    windchill.AddWorkspaceModel("Design", "sheet.drw");
    for (const auto& c : cases) {
        SetUp();
        windchill.WriteParameterFile("Design", c.name, windchill.ServerUrl());
        EXPECT_EQ(Import("wcuser\n" + password + "\n"), c.status) << c.name;
        // The retrieve call is the last journal line even when the model is not found.
        EXPECT_EQ(Journal().back(), std::string("ProMdlnameRetrieve ") + c.name + " " + std::to_string(c.type));
        Finish();
    }
}

TEST_F(CredentialsImportTest, InvalidInputLinesEndTheImportBeforeAnyServerCall)
{
    // This is 31 characters, the most a user name may have.
    std::string longest(31, 'u');
    std::string greek31;
    for (int i = 0; i < 31; ++i) {
        // "λ" is two bytes, so 31 of them are 62 bytes yet still pass. The limit counts
        // characters, not bytes.
        greek31 += "λ";
    }
    struct Case {
        std::string input;
        bool valid;
    } cases[] = {
        {"wcuser\n\n", false},                            // empty password
        {"\n" + password + "\n", false},                  // empty user name
        {"wcuser\n", false},                              // no second line
        {"", false},                                      // nothing at all
        {longest + "u\n" + password + "\n", false},       // 32 characters
        {"wcuser\n" + greek31 + "λ\n", false},            // 32 characters in 64 bytes
        {std::string("wc\0user\n", 8) + password + "\n", false},  // a zero byte would cut the name
        {longest + "\n" + password + "\n", true},
        {"wcuser\n" + greek31 + "\n", true},
    };
    // Both accounts exist, so the two valid cases authenticate. Every refused case returns
    // PRO_TK_GENERAL_ERROR with one level-4 record and no authenticate call.
    windchill.AddAccount(longest, password);
    windchill.AddAccount("wcuser", greek31);
    windchill.AddWorkspaceModel("Design", "bracket.prt");
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    for (const auto& c : cases) {
        SetUp();
        int status = Import(c.input);
        std::string records = ImportRecords(Finish());
        if (c.valid) {
            EXPECT_EQ(status, PRO_TK_NO_ERROR) << records;
        } else {
            EXPECT_EQ(status, PRO_TK_GENERAL_ERROR);
            EXPECT_EQ(records, Opening() + Record(4, std::string("Input file ") + kCredentialsFile +
                                                         " does not contain valid values"));
            EXPECT_FALSE(Called("ProBrowserAuthenticate"));
        }
    }
}

// Each parameter may have at most 511 characters. 512 'w' are refused. So is a model name of 508
// 'm' plus ".prt", which makes 512.
TEST_F(CredentialsImportTest, OverlongParametersAreRefusedBeforeAnyServerCall)
{
    std::string greek300;
    for (int i = 0; i < 300; ++i) {
        greek300 += "λ";
    }
    const std::string url = windchill.ServerUrl();
    struct Case {
        std::string workspace, modelName, url;
        const char* refused;  // the field named, or null when it passes
    } cases[] = {
        {std::string(512, 'w'), "bracket.prt", url, "Workspace Name"},
        {"Design", std::string(508, 'm') + ".prt", url, "Model Name"},
        {"Design", "bracket.prt", url + "/" + std::string(511 - url.size(), 'x'), "URL"},
        {std::string(511, 'w'), "bracket.prt", url, nullptr},
        {"Design", greek300 + ".prt", url, nullptr},  // 600 bytes, 304 characters
    };
    MakeServer();
    for (const auto& c : cases) {
        SetUp();
        windchill.WriteParameterFile(c.workspace, c.modelName, c.url);
        int status = Import("wcuser\n" + password + "\n");
        std::string records = Finish();
        if (c.refused != nullptr) {
            EXPECT_EQ(status, PRO_TK_GENERAL_ERROR);
            std::string tail = Record(4, std::string("Windchill parameter ") + c.refused + " longer than 511 characters");
            EXPECT_TRUE(EndsWith(records, tail)) << records;
            EXPECT_FALSE(Called("ProBrowserAuthenticate"));
        } else {
            // Names that pass the length check still reach ProServerRegister. The import then
            // fails on the server side.
            EXPECT_NE(status, PRO_TK_NO_ERROR);
            EXPECT_EQ(records.find("Windchill parameter"), std::string::npos);
            EXPECT_TRUE(Called("ProServerRegister"));
        }
    }
}

// A wrong password and an unknown user both get through authentication and are refused at
// ProServerRegister with -17. An unknown workspace is refused at registration, and a missing model
// at retrieval. The other two cases set the status with settings.
TEST_F(CredentialsImportTest, ServerRefusalsEndTheImportWithTheirStatus)
{
    struct Case {
        std::string input;
        std::string workspace, modelName;
        const char* settings;
        int status;
        const char* record;
    } cases[] = {
        {"wcuser\n" + WindchillFixture::NewPassword() + "\n", "Design", "bracket.prt", "{}", -17,
         "ProServerRegister error -17"},
        {"nobody\n" + password + "\n", "Design", "bracket.prt", "{}", -17, "ProServerRegister error -17"},
        {"wcuser\n" + password + "\n", "Elsewhere", "bracket.prt", "{}", PRO_TK_E_NOT_FOUND,
         "ProServerRegister error -4"},
        {"wcuser\n" + password + "\n", "Design", "missing.prt", "{}", PRO_TK_E_NOT_FOUND,
         "ProMdlnameRetrieve error -4"},
        {"wcuser\n" + password + "\n", "Design", "bracket.prt",
         R"({"faults": [{"call": "ProBrowserAuthenticate", "status": -1}]})", -1, "ProBrowserAuthenticate error -1"},
        {"wcuser\n" + password + "\n", "Design", "bracket.prt",
         R"({"faults": [{"call": "ProServerActivate", "status": -9}]})", -9, "ProServerActivate error -9"},
    };
    MakeServer();
    for (const auto& c : cases) {
        SetUp();
        UseSettings(c.settings);
        windchill.WriteParameterFile(c.workspace, c.modelName, windchill.ServerUrl());
        EXPECT_EQ(Import(c.input), c.status) << c.record;
        // A refused import leaves the model null.
        EXPECT_EQ(model, nullptr);
        std::string records = Finish();
        std::string tail = Record(4, c.record);
        EXPECT_TRUE(EndsWith(records, tail)) << records;
    }
}

// The second listing fails, or one of its arrays cannot be made (the first
// two arrays are those of IsWindchillImport).
TEST_F(CredentialsImportTest, AnUnlistableParameterFileLeavesTheValuesEmpty)
{
    struct Case {
        const char* fault;
        int status;
    } cases[] = {
        {R"({"call": "ProFilesList", "status": -4, "nth": 2})", -4},
        {R"({"call": "ExpandableArrayAllocate", "status": -1, "nth": 3})", -1},
        {R"({"call": "ExpandableArrayAllocate", "status": -11, "nth": 4})", -11},
    };
    MakeServer();
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    for (const auto& c : cases) {
        SetUp();
        UseSettings(std::string(R"({"faults": [)") + c.fault + "]}");
        int arraysBefore = standin::LiveArrays();
        // A failed second listing is recorded at level 3, and the import goes on with an empty
        // workspace, model name and URL. Authentication succeeds, registration is refused with -2,
        // and the call returns PRO_TK_BAD_INPUTS with every array released.
        EXPECT_EQ(Import("wcuser\n" + password + "\n"), PRO_TK_BAD_INPUTS) << c.fault;
        EXPECT_EQ(standin::LiveArrays(), arraysBefore) << c.fault;
        EXPECT_EQ(ImportRecords(Finish()),
                  Opening() + CredentialsRead() + Record(3, "ProFilesList error " + std::to_string(c.status)) +
                      Record(2, "User Name = wcuser\nWorkspace Name = \nModel Name = \nURL = ") +
                      Record(2, "Successfully authenticated browser") + Record(4, "ProServerRegister error -2"))
            << c.fault;
    }
}

TEST_F(CredentialsImportTest, NoRecordAndNoSessionFileHoldsAnyPartOfThePassword)
{
    MakeServer();
    windchill.WriteParameterFile("Design", "bracket.prt", windchill.ServerUrl());
    std::string everything;
    for (const std::string& input : {"wcuser\n" + password + "\n",  // imported
                                     "intruder\n" + password + "\n",  // refused by the server
                                     "wcuser\n" + password + "λ" + std::string(20, '#') + "\n"}) {  // too long
        SetUp();
        Import(input);
        // All records and journal text from the three runs are collected: the imported run, the
        // one refused by the server and the one with a password too long.
        everything += Finish() + JournalText();
    }
    // The user name does appear in the collected text, so the text is not empty.
    EXPECT_NE(everything.find("User Name = wcuser\n"), std::string::npos);
    // SecretPartsIn is expected to find nothing of the password anywhere in that text.
    EXPECT_EQ(SecretPartsIn(everything, password), std::vector<std::string>{});
}

}  // namespace
