// Choosing the family-table instance: by the name given, or by the user in
// the dialog (fed with actions as the user would type them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "driver/family_instance.h"
#include "driver/family_instance_dialog.h"
#include "platform/standin/session/session.h"
#include "platform/standin/windows/windows_dialog.h"
#include "tests/support/family_table_fixture.h"
#include "tests/support/pipe_server.h"
#include "tests/support/temp_folder.h"

namespace {

// Fixture models for these tests, taken from the family_table folder under FIXTURES_DIR.
const std::filesystem::path kFixtures = std::filesystem::path(FIXTURES_DIR) / "family_table";


// Each test starts with no session settings, a journal in its own temp folder, fresh dialogs,
// default options, an empty instance list and a new log pipe; TearDown puts the environment back.
class FamilyInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings left by an earlier test would bring back its faults.
        unsetenv("STANDIN_SESSION");
        setenv("STANDIN_JOURNAL", (folder / "journal.txt").c_str(), 1);
        standin::Session::Get().Reset();
        // The dialog reads its user actions from this stream.
        standin::ResetDialogs(&actions);
        // translationOptions and familyInstances are globals, so both are reset here and are not
        // carried over between tests.
        translationOptions = TranslationOptions();
        familyInstances.clear();
        StartLog();
    }

    void TearDown() override
    {
        // The log pipe is closed only when one is open.
        if (LogPipe != nullptr) {
            CloseLogPipe();
            LogPipe = nullptr;
        }
        server.reset();
        // An empty saved value means TMPDIR was unset before the test.
        if (savedTemp.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", savedTemp.c_str(), 1);
        }
        standin::ResetDialogs(nullptr);
        unsetenv("STANDIN_JOURNAL");
        unsetenv("STANDIN_SESSION");
        standin::Session::Get().Reset();
    }

    void StartLog()
    {
        // The old pipe is dropped before its server is destroyed; the new server is created only
        // after TMPDIR points into the test folder.
        LogPipe = nullptr;
        server.reset();
        setenv("TMPDIR", folder.Path().c_str(), 1);  // a server's folder goes with it
        server = std::make_unique<PipeServer>();
        OpenLogPipe(server->Name());
    }

    // The records so far; the next ones go to a fresh log, as does the journal.
    std::string Records()
    {
        // The pipe is closed before reading, so Received holds every record written so far.
        CloseLogPipe();
        std::string records = server->Received();
        StartLog();
        // Removing the journal makes a later Journal() show only the calls made after this point.
        std::filesystem::remove(folder / "journal.txt");
        return records;
    }

    std::string Journal() const { return ReadFile(folder / "journal.txt"); }

    void UseSettings(const std::string& json)
    {
        // Writes the JSON to session.json and points STANDIN_SESSION at it; the Reset makes the
        // session load it, faults included.
        setenv("STANDIN_SESSION", folder.Write("session.json", json).c_str(), 1);
        standin::Session::Get().Reset();
    }

    ProMdl Load(const std::string& file)
    {
        ProPath path = {};
        WstringFromString(path, (kFixtures / file).string().c_str());
        ProMdl model = nullptr;
        // This is an EXPECT and not an ASSERT, so a failed load is reported and the test goes on
        // with a null model.
        EXPECT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR) << file;
        return model;
    }

    // The user's actions, one per line, for the next dialog.
    void Actions(const std::string& lines)
    {
        // str replaces the stream's text, and clear removes the end-of-input flags left by the
        // dialog before it.
        actions.str(lines);
        actions.clear();
        standin::ResetDialogs(&actions);
    }

    // Runs the user's choice with the dialog's drawing kept from the test output.
    int UserSelect(ProMdl generic, ProMdl* chosen, std::string* screen = nullptr)
    {
        // The dialog draws to stderr; capturing stderr keeps that drawing out of the test output
        // and lets the caller look at it.
        testing::internal::CaptureStderr();
        int result = UserSelectFamilyTableInstance(generic, chosen);
        std::string drawn = testing::internal::GetCapturedStderr();
        if (screen != nullptr) {
            *screen = drawn;
        }
        return result;
    }

    // TMPDIR is read when the fixture is constructed, before StartLog changes it, so TearDown can
    // restore the value.
    std::string savedTemp = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "";
    TempFolder folder;
    std::unique_ptr<PipeServer> server;
    std::istringstream actions;
};

// A null model is shown as "(none)", so the expected values stay plain strings.
std::string ModelName(ProMdl model) { return model == nullptr ? "(none)" : WideToUtf8(model->name.c_str()); }

TEST_F(FamilyInstanceTest, HasInstancesOnlyWhenTheTableHoldsSome)
{
    EXPECT_TRUE(HasFamilyInstances(Load("bolt.prt")));
    // The bolt's table holds seven instances, in the order the visit returns them.
    ASSERT_EQ(familyInstances.size(), 7u);
    // Index 4 keeps its non-ASCII name, checked here as UTF-8.
    EXPECT_EQ(WideNameToUtf8(familyInstances[4].name), "\xC3\x84_Spezial");
    EXPECT_EQ(WideNameToUtf8(familyInstances[6].name), "M6_WITH_A_NAME_OF_31_CHARACTERS");

    EXPECT_FALSE(HasFamilyInstances(Load("no_family_table.prt")));
    // Collecting for a model without a table leaves the list empty.
    EXPECT_TRUE(familyInstances.empty());
    EXPECT_EQ(Records(), "");
}

TEST_F(FamilyInstanceTest, FailedTableOrVisitCountsAsNoInstances)
{
    for (const char* call : {"ProFamtableInit", "ProFamtableInstanceVisit"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -1}]})");
        ProMdl bolt = Load("bolt.prt");
        // Filling the list first shows that a failed collection also empties it.
        familyInstances.resize(3);  // left from an earlier collection
        EXPECT_FALSE(HasFamilyInstances(bolt)) << call;
        EXPECT_TRUE(familyInstances.empty()) << call;

        ProMdl chosen = nullptr;
        // With no instances the dialog gives back the generic itself, with no error, and reports
        // "N/A".
        EXPECT_EQ(UserSelect(bolt, &chosen), PRO_TK_NO_ERROR);
        EXPECT_EQ(chosen, bolt);
        EXPECT_EQ(translationOptions.familyInstanceName, "N/A");

        translationOptions.familyInstanceName = "M8";
        EXPECT_EQ(SystemSelectFamilyTableInstance(bolt), bolt);
        // A name that is not found gets " (Not found)" added to it, and the generic is returned.
        EXPECT_EQ(translationOptions.familyInstanceName, "M8 (Not found)");
        // The user's choice is bracketed by "scope" and "endScope" records; a level of 1 marks
        // information and 3 an error.
        EXPECT_EQ(Records(), "scope\nUserSelectFamilyTableInstance\n1\nNo family table instances\nendScope\n"
                             "1\nSystemSelectFamilyTableInstance M8\n3\nError: Family instance name not found: M8\n")
            << call;
    }
}

TEST_F(FamilyInstanceTest, EachCollectionStartsAfresh)
{
    // Only the first visit fails, with status -3.
    UseSettings(R"({"faults": [{"call": "ProFamtableInstanceVisit", "status": -3, "nth": 1}]})");
    ProFamtable table = {};
    ASSERT_EQ(ProFamtableInit(Load("bolt.prt"), &table), PRO_TK_NO_ERROR);
    familyInstances.resize(2);
    // The visit's status is returned, and the list left over from before is still emptied.
    EXPECT_EQ(CollectFamilyInstances(&table), -3);
    EXPECT_TRUE(familyInstances.empty());
    // The next collection starts again from an empty list and finds all seven instances.
    EXPECT_EQ(CollectFamilyInstances(&table), PRO_TK_NO_ERROR);
    EXPECT_EQ(familyInstances.size(), 7u);
}

TEST_F(FamilyInstanceTest, LostSessionEndsTheRunNamingTheCall)
{
    for (const char* call : {"ProFamtableInit", "ProFamtableInstanceVisit"}) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl bolt = Load("bolt.prt");
        // Status -11 makes HasFamilyInstances throw CommError for either call.
        EXPECT_THROW(HasFamilyInstances(bolt), CommError) << call;
        EXPECT_EQ(Records(), std::string("4\nComm error status= from ") + call + " -11\n");
    }
}

TEST_F(FamilyInstanceTest, NameSelectsTheFirstInstanceMatchingWithoutAsciiCase)
{
    struct Case {
        const char* given;
        const char* model;     // the model given back
        const char* reported;  // familyInstanceName afterwards
        bool notFound;
    } cases[] = {
        {"m6", "bolt_m6", "m6", false},
        {"M8", "bolt_m8", "M8", false},
        {"LONG", "bolt_long", "LONG", false},  // "Long" comes before "LONG"
        {"long", "bolt_long", "long", false},
        {"\xC3\x84_SPEZIAL", "bolt_special", "\xC3\x84_SPEZIAL", false},
        {"\xC3\xA4_Spezial", "bolt", "\xC3\xA4_Spezial (Not found)", true},  // a with umlaut is not A with umlaut
        {"m6_with_a_name_of_31_characters", "bolt_m6", "m6_with_a_name_of_31_characters", false},
        {"broken", "bolt", "broken", false},  // found, but retrieving it fails
        {"M12", "bolt", "M12 (Not found)", true},
        {"M12 (Not found)", "bolt", "M12 (Not found)", true},
        {"The Generic", "bolt", "The Generic (Not found)", true},
        {"M6 ", "bolt", "M6  (Not found)", true},
    };
    ProMdl bolt = Load("bolt.prt");
    // Throws away the records from loading, so each case compares only its own records.
    Records();
    for (const auto& c : cases) {
        translationOptions.familyInstanceName = c.given;
        // On a miss, and also when retrieving the match fails, the generic bolt is returned.
        ProMdl model = SystemSelectFamilyTableInstance(bolt);
        EXPECT_EQ(ModelName(model), c.model) << c.given;
        EXPECT_EQ(translationOptions.familyInstanceName, c.reported) << c.given;
        std::string expected = std::string("1\nSystemSelectFamilyTableInstance ") + c.given + "\n";
        if (c.notFound) {
            expected += std::string("3\nError: Family instance name not found: ") + c.given + "\n";
        }
        EXPECT_EQ(Records(), expected) << c.given;
    }
}

TEST_F(FamilyInstanceTest, NamedInstanceIsRetrievedIntoTheSession)
{
    ProMdl bolt = Load("bolt.prt");
    Records();
    translationOptions.familyInstanceName = "long";
    ProMdl model = SystemSelectFamilyTableInstance(bolt);
    // The retrieval uses the instance's own spelling, "Long", and the model bolt_long, not the
    // name as it was given.
    EXPECT_EQ(Journal(), "ProFaminstanceRetrieve Long bolt_long\n");
    ASSERT_NE(model, nullptr);
    // The retrieved instance is loaded from its own file next to the generic.
    EXPECT_EQ(model->file, kFixtures / "bolt_long.prt");
}

TEST_F(FamilyInstanceTest, ModelWithoutInstancesShowsNoDialog)
{
    ProMdl part = Load("no_family_table.prt");
    // A cancel action is ready, but the dialog never runs, so it is never read.
    Actions("cancel\n");
    ProMdl chosen = nullptr;
    std::string screen;
    EXPECT_EQ(UserSelect(part, &chosen, &screen), PRO_TK_NO_ERROR);
    EXPECT_EQ(chosen, part);
    EXPECT_EQ(translationOptions.familyInstanceName, "N/A");
    EXPECT_EQ(screen, "");
    // A read position of 0 proves the dialog took no action from the stream.
    EXPECT_EQ(actions.tellg(), 0);  // no action was read
    EXPECT_EQ(Records(), "scope\nUserSelectFamilyTableInstance\n1\nNo family table instances\nendScope\n");
}

TEST_F(FamilyInstanceTest, DialogChoosesWhatTheUserPicks)
{
    struct Case {
        const char* what;
        const char* actions;
        const char* model;
        const char* reported;
    } cases[] = {
        {"OK at once", "ok\n", "bolt", "The generic"},
        {"Enter at once", "\n", "bolt", "The generic"},
        {"enter typed", "enter\n", "bolt", "The generic"},
        {"entry 3 then OK", "3\nok\n", "bolt_long", "Long"},
        {"entry 3 then Enter", "3\n\n", "bolt_long", "Long"},
        {"double click closes", "dblclick 2\n", "bolt_m8", "M8"},
        {"arrows move the selection", "down\ndown\nup\nok\n", "bolt_m6", "M6"},
        {"up from the top stays", "up\nok\n", "bolt", "The generic"},
        {"entry then back to the generic", "4\n0\nok\n", "bolt", "The generic"},
        {"non-ASCII name", "dblclick 5\n", "bolt_special", "\xC3\x84_Spezial"},
        {"retrieval fails", "6\nok\n", "bolt", "BROKEN"},
        {"unknown actions are ignored", "9x\nhello\n99\ndblclick 8\nok\n", "bolt", "The generic"},
    };
    ProMdl bolt = Load("bolt.prt");
    Records();
    for (const auto& c : cases) {
        Actions(c.actions);
        // Clearing the name shows that the reported value comes from the dialog.
        translationOptions.familyInstanceName = "";
        ProMdl chosen = nullptr;
        EXPECT_EQ(UserSelect(bolt, &chosen), PRO_TK_NO_ERROR) << c.what;
        EXPECT_EQ(ModelName(chosen), c.model) << c.what;
        EXPECT_EQ(translationOptions.familyInstanceName, c.reported) << c.what;
        // The generic is logged as "Chose the generic"; any other choice is logged as "Chose
        // instance" followed by its name.
        std::string chose = std::string(c.reported) == "The generic" ? "Chose the generic"
                                                                      : std::string("Chose instance ") + c.reported;
        // kBoltInstanceRecords holds the records written before the dialog runs; the choice record
        // and endScope follow them.
        EXPECT_EQ(Records(), kBoltInstanceRecords + "1\n" + chose + "\nendScope\n") << c.what;
    }
}

TEST_F(FamilyInstanceTest, EntryThreeRetrievesTheThirdInstance)
{
    ProMdl bolt = Load("bolt.prt");
    Records();
    Actions("3\nok\n");
    ProMdl chosen = nullptr;
    EXPECT_EQ(UserSelect(bolt, &chosen), PRO_TK_NO_ERROR);
    // Entry 3 is the third instance, "Long".
    EXPECT_EQ(Journal(), "ProFaminstanceRetrieve Long bolt_long\n");
}

TEST_F(FamilyInstanceTest, CancelCloseBoxEscAndEndOfInputCancel)
{
    struct Case {
        const char* what;
        const char* actions;
    } cases[] = {
        {"Cancel", "cancel\n"},
        {"close box", "close\n"},
        {"Esc", "esc\n"},
        {"Cancel after a selection", "3\ncancel\n"},
        {"Esc after a selection", "2\nesc\n"},
        {"end of input", ""},
        {"end of input after a selection", "3\n"},
    };
    ProMdl bolt = Load("bolt.prt");
    Records();
    for (const auto& c : cases) {
        Actions(c.actions);
        translationOptions.familyInstanceName = "";
        ProMdl chosen = nullptr;
        // A cancel returns -2, leaves chosen null and leaves the reported name untouched.
        EXPECT_EQ(UserSelect(bolt, &chosen), -2) << c.what;
        EXPECT_EQ(chosen, nullptr) << c.what;
        EXPECT_EQ(translationOptions.familyInstanceName, "") << c.what;
        EXPECT_EQ(Records(), kBoltInstanceRecords + "endScope\n") << c.what;
        EXPECT_EQ(Journal(), "") << c.what;  // nothing retrieved
    }
}

TEST_F(FamilyInstanceTest, DialogThatCannotRunCountsAsCancelled)
{
    ProMdl chosen = nullptr;
    // When the dialog cannot be created, an error record is written and the run counts as
    // cancelled.
    UseSettings(R"({"faults": [{"call": "CreateDialogParamA", "status": -1}]})");
    Actions("ok\n");
    EXPECT_EQ(UserSelect(Load("bolt.prt"), &chosen), -2);
    EXPECT_EQ(Records(),
              kBoltInstanceRecords + "3\nFamily instance dialog could not be created\nendScope\n");

    // A failing message loop also cancels, but writes no error record.
    UseSettings(R"({"faults": [{"call": "GetMessageA", "status": -1}]})");
    Actions("ok\n");
    EXPECT_EQ(UserSelect(Load("bolt.prt"), &chosen), -2);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(Records(), kBoltInstanceRecords + "endScope\n");
    // The dialog context is cleared again after the run.
    EXPECT_EQ(familyInstanceDialogContext, nullptr);
}

TEST_F(FamilyInstanceTest, DialogShowsCaptionIconNumberedListSelectionAndButtons)
{
    ProMdl bolt = Load("bolt.prt");
    Actions("2\nok\n");
    ProMdl chosen = nullptr;
    std::string screen;
    UserSelect(bolt, &chosen, &screen);
    const std::string help =
        "  a number clicks that entry; dblclick N, up, down, enter (or an empty line), esc, ok, cancel, close\n";
    const std::string list =
        "    1  M6\n"
        "  > 2  M8\n"
        "    3  Long\n"
        "    4  LONG\n"
        "    5  \xC3\x84_Spezial\n"
        "    6  BROKEN\n"
        "    7  M6_WITH_A_NAME_OF_31_CHARACTERS\n"
        "  [[ OK ]]  [ Cancel ]\n";
    // The dialog is drawn twice: first with entry 0 selected, then after the action "2" with entry
    // 2 selected; each drawing is followed by the help line.
    EXPECT_EQ(screen, "\n[NQ] Select family instance to import\n  > 0  The generic\n" +
                          std::string(list).replace(list.find("  > 2"), 5, "    2") + help +
                          "\n[NQ] Select family instance to import\n    0  The generic\n" + list + help);

    // Without its icon the dialog still works, with the default one.
    UseSettings(R"({"faults": [{"call": "LoadIconA", "status": -1}]})");
    Actions("dblclick 1\n");
    UserSelect(Load("bolt.prt"), &chosen, &screen);
    // With the icon missing, the caption has no "[NQ]" in front of it.
    EXPECT_EQ(screen.substr(0, 35), "\nSelect family instance to import\n ");
    // Double-clicking entry 1 closes the dialog with M6.
    EXPECT_EQ(ModelName(chosen), "bolt_m6");
}

}  // namespace
