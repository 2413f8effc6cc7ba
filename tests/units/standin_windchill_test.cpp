// The stand-in's file names and listings, Windchill servers and J-Link
// applications, where they matter beyond what the import tests show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ProToolkit.h"
#include "platform/standin/session/session.h"
#include "platform/standin/windchill/password_hash.h"
#include "tests/support/temp_folder.h"
#include "tests/support/windchill_fixture.h"

namespace {

class StandinWindchillTest : public ::testing::Test {
protected:
    // Clears both environment variables and resets the session singleton, so registrations and
    // credentials from one test never reach the next.
    void SetUp() override
    {
        unsetenv("STANDIN_SESSION");
        unsetenv("STANDIN_JOURNAL");
        standin::Session::Get().Reset();
    }

    // Converts through a 1024-element zeroed buffer and returns it up to its terminator.
    static std::u16string Wide(const std::string& text)
    {
        ProWchar buffer[1024] = {};
        WstringFromString(buffer, text.c_str());
        return buffer;
    }

    int Authenticate(const std::string& user, const std::string& password)
    {
        return ProBrowserAuthenticate(Wide(user).c_str(), Wide(password).c_str());
    }

    int Register(const std::string& url, const std::string& workspace)
    {
        ProWchar* aliased = nullptr;
        int status = ProServerRegister(u"VELKOR", Wide(url).c_str(), Wide(workspace).c_str(), &aliased);
        if (aliased != nullptr) {
            EXPECT_EQ(std::u16string(aliased), u"wtws://VELKOR/" + Wide(workspace));
            ToolkitStringRelease(aliased);
        }
        return status;
    }

    // A fresh temporary folder per test, used for file listings, server.json and connector.json.
    TempFolder folder;
};

// Worked cases: "big.asm.3" splits into name big, ending asm and version 3. A bare name gets the
// folder ".". The root keeps "/". A name with no dot gets an empty ending. An empty path, a
// trailing separator or ".." as the last part is bad input.
TEST_F(StandinWindchillTest, ModelPathsSplitIntoFolderNameEndingAndVersion)
{
    struct Case {
        const char* path;
        int status;
        const char16_t *folder, *name, *ending;
        int version;
    } cases[] = {
        {"/jobs/stage/bracket.prt", 0, u"/jobs/stage", u"bracket", u"prt", 0},
        {"C:\\jobs\\stage\\big.asm.3", 0, u"C:\\jobs\\stage", u"big", u"asm", 3},
        {"bracket.prt", 0, u".", u"bracket", u"prt", 0},
        {"/x.prt", 0, u"/", u"x", u"prt", 0},
        {"/jobs/noending", 0, u"/jobs", u"noending", u"", 0},
        {"", PRO_TK_BAD_INPUTS, u"", u"", u"", 0},
        {"/jobs/stage/", PRO_TK_BAD_INPUTS, u"", u"", u"", 0},
        {"/jobs/..", PRO_TK_BAD_INPUTS, u"", u"", u"", 0},
    };
    for (const auto& c : cases) {
        ProPath path = {}, folderOut = {}, name = {};
        ProName ending = {};
        // Seeded with -1 so that a successful parse must write the version, 0 when there is none.
        int version = -1;
        WstringFromString(path, c.path);
        EXPECT_EQ(ProFileMdlnameParse(path, folderOut, name, ending, &version), c.status) << c.path;
        // The outputs are compared only on success.
        if (c.status == PRO_TK_NO_ERROR) {
            EXPECT_EQ(std::u16string(folderOut), c.folder) << c.path;
            EXPECT_EQ(std::u16string(name), c.name) << c.path;
            EXPECT_EQ(std::u16string(ending), c.ending) << c.path;
            EXPECT_EQ(version, c.version) << c.path;
        }
    }
}

TEST_F(StandinWindchillTest, ListingMatchesNamesInAnyCaseAndSeparatesFolders)
{
    // "a.prt" and "B.PRT" must both match "*.prt" despite their case, "c.asm" must not, and the
    // directory "d.prt" must go to the folder list.
    for (const char* name : {"a.prt", "B.PRT", "c.asm"}) {
        folder.Write(name, "{}");
    }
    std::filesystem::create_directories(folder / "d.prt");
    ProArray files = nullptr, folders = nullptr;
    // Both arrays start empty with ProPath elements and are passed by address.
    ASSERT_EQ(ExpandableArrayAllocate(0, sizeof(ProPath), 1, &files), PRO_TK_NO_ERROR);
    ASSERT_EQ(ExpandableArrayAllocate(0, sizeof(ProPath), 1, &folders), PRO_TK_NO_ERROR);
    std::u16string where = Wide(folder.Path().string());

    EXPECT_EQ(ProFilesList(where.c_str(), u"*.prt", PRO_FILE_LIST_MATCHING, &files, &folders), PRO_TK_NO_ERROR);
    int fileCount = 0, folderCount = 0;
    ProArraySizeGet(files, &fileCount);
    ProArraySizeGet(folders, &folderCount);
    ASSERT_EQ(fileCount, 2);
    ASSERT_EQ(folderCount, 1);
    // The expected order has B.PRT before a.prt.
    EXPECT_EQ(std::u16string(static_cast<ProPath*>(files)[0]), Wide((folder / "B.PRT").string()));
    EXPECT_EQ(std::u16string(static_cast<ProPath*>(files)[1]), Wide((folder / "a.prt").string()));
    EXPECT_EQ(std::u16string(static_cast<ProPath*>(folders)[0]), Wide((folder / "d.prt").string()));

    // A listing flag of 0 is refused, and a folder that does not exist is not found.
    EXPECT_EQ(ProFilesList(where.c_str(), u"*.prt", 0, &files, &folders), PRO_TK_BAD_INPUTS);
    EXPECT_EQ(ProFilesList(Wide((folder / "none").string()).c_str(), u"*", PRO_FILE_LIST_MATCHING, &files, &folders),
              PRO_TK_E_NOT_FOUND);
    ProArrayFree(&files);
    ProArrayFree(&folders);
}

TEST_F(StandinWindchillTest, ServerRefusesWhatAReachableServerWouldRefuse)
{
    WindchillFixture windchill;
    std::string password = WindchillFixture::NewPassword();
    windchill.AddAccount("wcuser", password);
    windchill.AddWorkspaceModel("Design", "bracket.prt");
    // A folder beside the workspaces, so that "../outside" would reach it if the workspace name
    // were not contained.
    std::filesystem::create_directories(windchill.ServerFolder() / "outside");
    std::string url = windchill.ServerUrl();

    struct Case {
        std::string url, workspace;
        bool authenticate;
        int status;
    } cases[] = {
        {url, "Design", true, PRO_TK_NO_ERROR},
        {url, "Design", false, -17},  // the credentials served the last registration only
        {url, "../outside", true, PRO_TK_E_NOT_FOUND},
        {"http://server.example/Windchill", "Design", true, PRO_TK_E_NOT_FOUND},
        {"file://relative/server", "Design", true, PRO_TK_E_NOT_FOUND},
    };
    for (const auto& c : cases) {
        if (c.authenticate) {
            // Credentials are given afresh before each registration that expects them.
            ASSERT_EQ(Authenticate("wcuser", password), PRO_TK_NO_ERROR);
        }
        EXPECT_EQ(Register(c.url, c.workspace), c.status) << c.url << " " << c.workspace;
    }
    // Both an unknown 32-character password and an empty user name are expected to return
    // PRO_TK_BAD_INPUTS.
    EXPECT_EQ(Authenticate("wcuser", std::string(32, 'p')), PRO_TK_BAD_INPUTS);
    EXPECT_EQ(Authenticate("", password), PRO_TK_BAD_INPUTS);

    ProMdl model = nullptr;
    // Retrieving before any server is active fails. After "VELKOR" is activated, a name that
    // climbs out with "../" is refused, while the upper-case "BRACKET.PRT" finds the workspace
    // model "bracket.prt".
    EXPECT_EQ(ProMdlnameRetrieve(u"bracket.prt", PRO_MDL_PART, &model), PRO_TK_GENERAL_ERROR);  // nothing active
    ASSERT_EQ(ProServerActivate(u"VELKOR"), PRO_TK_NO_ERROR);
    EXPECT_EQ(ProMdlnameRetrieve(u"../../server.json", PRO_MDL_PART, &model), PRO_TK_BAD_INPUTS);
    EXPECT_EQ(ProMdlnameRetrieve(u"BRACKET.PRT", PRO_MDL_PART, &model), PRO_TK_NO_ERROR);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ProServerActivate(u"OTHER"), PRO_TK_E_NOT_FOUND);
}

TEST_F(StandinWindchillTest, HashesOfEitherCostKeepTheFormatAndVerifyTheirPasswordOnly)
{
    // Both costs must give the same "$argon2id$v=19$m=" prefix. Each hash verifies only its own
    // password, and two hashes of one password differ.
    for (standin::HashCost cost : {standin::HashCost::Normal, standin::HashCost::Least}) {
        std::string hash = standin::HashPassword("pa55 word", cost);
        EXPECT_EQ(hash.rfind("$argon2id$v=19$m=", 0), 0u) << hash;
        EXPECT_TRUE(standin::PasswordMatches(hash, "pa55 word")) << hash;
        EXPECT_FALSE(standin::PasswordMatches(hash, "pa55 wore")) << hash;
        EXPECT_NE(hash, standin::HashPassword("pa55 word", cost));  // salted
    }
}

TEST_F(StandinWindchillTest, AnAccountWithoutASaltedHashIsABrokenServer)
{
    // The account carries the plain text "secret" where a hash belongs.
    folder.Write("server.json", R"({"accounts": [{"user": "wcuser", "passwordHash": "secret"}]})");
    // Authenticating succeeds, so the malformed account only shows up when the server is
    // registered.
    ASSERT_EQ(Authenticate("wcuser", "secret"), PRO_TK_NO_ERROR);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Register("file://" + folder.Path().string(), "Design"), PRO_TK_GENERAL_ERROR);
    // The reason printed to stderr names the JSON pointer of the faulty account.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("at /accounts/0: an account needs"), std::string::npos);
}

TEST_F(StandinWindchillTest, AFaultyTaskApplicationDescriptionFailsTheStartWithItsReason)
{
    // Each description must fail the start with a message that contains the given reason. The last
    // case has no file at all.
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"colour": 1})", "at /colour: unknown key"},
        {R"({"outputs": [{"label": "status", "type": "number", "value": 1}]})", "at /outputs/0: an output's \"type\""},
        {R"({"startFailure": {"status": 0}})", "at /startFailure: a failure needs"},
        {"{", "parse error"},
        {nullptr, "cannot be opened"},
    };
    for (const auto& c : cases) {
        auto file = folder / "connector.json";
        // Removing the file first keeps a previous case's description from being read by the
        // no-file case.
        std::filesystem::remove(file);
        if (c.json != nullptr) {
            folder.Write("connector.json", c.json);
        }
        ProJlinkAppHandle application = nullptr;
        char* exception = nullptr;
        EXPECT_EQ(ProJlinkApplicationStart(u"VELKOR_WC_APP", "Helper", "start", "stop", file.c_str(), nullptr,
                                           PRO_B_FALSE, &application, &exception),
                  PRO_TK_GENERAL_ERROR);
        // A failed start leaves no handle but hands out an exception text, which the caller
        // releases with ToolkitStringRelease.
        EXPECT_EQ(application, nullptr);
        ASSERT_NE(exception, nullptr);
        EXPECT_NE(std::string(exception).find(c.reason), std::string::npos) << exception;
        ToolkitStringRelease(exception);
    }
}

TEST_F(StandinWindchillTest, ArgumentRecordsOwnTheirTexts)
{
    ProArray array = nullptr;
    // Two argument records, filled in by hand below.
    ASSERT_EQ(ExpandableArrayAllocate(2, sizeof(ProArgument), 1, &array), PRO_TK_NO_ERROR);
    auto* arguments = static_cast<ProArgument*>(array);
    std::u16string path = u"/jobs/stage/bracket.prt";
    WstringFromString(arguments[0].label, "path");
    ASSERT_EQ(ValuedataWstringAssign(&arguments[0].value, path.c_str()), PRO_TK_NO_ERROR);
    // Changing the source after the assignment must not change what the record reads back.
    path[0] = u'X';  // the record holds its own copy
    WstringFromString(arguments[1].label, "count");
    arguments[1].value.type = PRO_VALUE_TYPE_INT;
    arguments[1].value.value.integer = 7;

    ProValueData value = {};
    ASSERT_EQ(ArgumentByLabelFind(arguments, u"path", &value), PRO_TK_NO_ERROR);
    EXPECT_EQ(value.type, PRO_VALUE_TYPE_WSTRING);
    EXPECT_EQ(std::u16string(value.value.wideText), u"/jobs/stage/bracket.prt");
    ASSERT_EQ(ArgumentByLabelFind(arguments, u"count", &value), PRO_TK_NO_ERROR);
    EXPECT_EQ(value.value.integer, 7);
    EXPECT_EQ(ArgumentByLabelFind(arguments, u"status", &value), PRO_TK_E_NOT_FOUND);
    // A null array is bad input, while a label that is not present is not found.
    EXPECT_EQ(ArgumentByLabelFind(nullptr, u"status", &value), PRO_TK_BAD_INPUTS);

    // Releasing the records also clears the caller's pointer.
    EXPECT_EQ(ArgumentArrayRelease(&arguments), PRO_TK_NO_ERROR);
    EXPECT_EQ(arguments, nullptr);
}

}  // namespace
