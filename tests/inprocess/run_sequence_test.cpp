// The pieces of the run that stand on their own: how escaped events end it,
// the session's environment and start command, the family-instance decision
// and the gate of the STEP export.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "driver/command_line.h"
#include "driver/orderly_end.h"
#include "driver/run_sequence.h"
#include "platform/standin/session/session.h"
#include "tests/support/served_log.h"

namespace {

// Each escaped event becomes an exit code. Pipe and mesh-value errors give 777, a session error
// gives -11, and std::bad_alloc and a non-exception throw give -1. Only the mesh-value error, the
// session error and bad_alloc leave records.
TEST(RunWithOrderlyEnd, EventsBecomeExitCodesInsteadOfAnAbort)
{
    struct Case {
        const char* what;
        void (*raise)();
        int exitCode;
        std::string records;
    } cases[] = {
        {"normal return", [] {}, 0, ""},
        {"pipe not opened", [] { throw LogPipeError("Could not open logging pipe!"); }, 777, ""},
        {"mesh value", [] { throw MeshValueError("invalid stof argument"); }, 777, "4\ninvalid stof argument\n"},
        {"session lost", [] { CheckCommError(PRO_TK_COMM_ERROR, "ProMdlDisplay"); }, -11,
         "4\nComm error status= from ProMdlDisplay -11\n"},
        {"out of memory", [] { throw std::bad_alloc(); }, -1, "4\nstd::bad_alloc\n"},
        {"not an exception", [] { throw 42; }, -1, ""},
    };
    // One log gathers the records of every case, so the expected text is built up case by case.
    ServedLog log;
    std::string expected;
    for (const auto& c : cases) {
        int code = RunWithOrderlyEnd([&] {
            c.raise();
            return 0;
        });
        EXPECT_EQ(code, c.exitCode) << c.what;
        expected += c.records;
    }
    EXPECT_EQ(log.Records(), expected);
}

class RunSequenceTest : public ::testing::Test {
protected:
    // Options are reset before and after each test, so a test cannot see values left by another.
    void SetUp() override { translationOptions = TranslationOptions{}; }
    void TearDown() override { translationOptions = TranslationOptions{}; }

    std::string Records() { return log.Records(); }

    ServedLog log;
};

// Restores an environment variable at the end of a test.
class SavedEnv {
public:
    // An existing variable counts as set even when its value is empty, so the destructor restores
    // it rather than removing it.
    explicit SavedEnv(const char* name) : name_(name)
    {
        if (const char* value = std::getenv(name)) {
            value_ = value;
            set_ = true;
        }
    }
    // Restores the saved value, or unsets the variable if it did not exist when the object was
    // built.
    ~SavedEnv()
    {
        if (set_) {
            setenv(name_, value_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::string value_;
    bool set_ = false;
};

// The install path's x86e_win64\obj directory is put in front of PATH with a ";" separator. The
// message process is named inside that directory, and the new PATH is logged.
TEST_F(RunSequenceTest, SessionEnvironmentNamesTheMessageProcessAndPrependsObjToPath)
{
    SavedEnv path("PATH");
    SavedEnv messageProcess("PRO_COMM_MSG_EXE");
    setenv("PATH", "C:\\Windows", 1);
    translationOptions.proeInstallPath = "C:\\Program Files\\Creo";
    PrepareSessionEnvironment();
    EXPECT_STREQ(std::getenv("PRO_COMM_MSG_EXE"), "C:\\Program Files\\Creo\\x86e_win64\\obj\\pro_comm_msg.exe");
    EXPECT_STREQ(std::getenv("PATH"), "C:\\Program Files\\Creo\\x86e_win64\\obj;C:\\Windows");
    EXPECT_EQ(Records(), "2\nPATH=C:\\Program Files\\Creo\\x86e_win64\\obj;C:\\Windows\n");
}

TEST_F(RunSequenceTest, StartCommandWithAndWithoutGraphics)
{
    SavedEnv graphics("VELKOR_RUN_CREO_GRAPHICS");
    unsetenv("VELKOR_RUN_CREO_GRAPHICS");
    // Without the variable the session starts with no_graphics. If it is set, even to an empty
    // value, the flag is dropped and two spaces are left in the command.
    EXPECT_EQ(SessionStartCommand("C:\\creo\\parametric.exe"),
              "\"C:\\creo\\parametric.exe\" -g:no_graphics -i:rpc_input");
    setenv("VELKOR_RUN_CREO_GRAPHICS", "", 1);  // set to anything, even nothing
    EXPECT_EQ(SessionStartCommand("C:\\creo\\parametric.exe"), "\"C:\\creo\\parametric.exe\"  -i:rpc_input");
}

TEST_F(RunSequenceTest, FamilyInstanceNameIsNeverLeftEmptyWhenTheOptionIsMissing)
{
    // These variables are unset and the session is reset, so the load below starts from a fresh
    // session.
    unsetenv("STANDIN_SESSION");
    unsetenv("STANDIN_JOURNAL");
    standin::Session::Get().Reset();
    ProPath path = {};
    WstringFromString(path, EXAMPLES_DIR "/bracket.prt");
    ProMdl model = nullptr;
    ASSERT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR);
    ProMdl resolved = model;
    // A model without a family table is kept, the call returns 0, and the name becomes "N/A".
    EXPECT_EQ(ResolveFamilyInstance(resolved), 0);
    EXPECT_EQ(resolved, model);
    EXPECT_EQ(translationOptions.familyInstanceName, "N/A");  // a model without a family table

    // A name that was given is kept as it is, "N/A" included, and nothing is logged.
    for (const char* kept : {"The generic", "N/A"}) {
        translationOptions.familyInstanceName = kept;
        translationOptions.familyInstanceNameGiven = true;
        EXPECT_EQ(ResolveFamilyInstance(resolved), 0);
        EXPECT_EQ(resolved, model);
        EXPECT_EQ(translationOptions.familyInstanceName, kept);
    }
    EXPECT_EQ(Records(), "");
}

// Export is wanted only when cosmetic text is on and the level is not exactly "None". The
// lower-case "none" is wanted.
TEST(StepExportWanted, OnlyWithSupplementalGeometryAndCosmeticText)
{
    struct Case {
        const char* level;
        bool cosmeticText;
        bool wanted;
    } cases[] = {
        {"None", true, false}, {"None", false, false},    {"All", true, true},
        {"All", false, false}, {"TopLevel", true, true}, {"none", true, true},  // compared exactly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepExportWanted(c.level, c.cosmeticText), c.wanted) << c.level << " " << c.cosmeticText;
    }
}

// Four characters are dropped only if the string has more than three; "abc" and "" keep everything
// and just gain ".xml".
TEST(XmlPathFor, DropsTheLastFourCharacters)
{
    struct Case {
        const char* output;
        const char* xml;
    } cases[] = {{"C:\\out\\model.stp", "C:\\out\\model.xml"}, {"abc", "abc.xml"}, {"", ".xml"}, {".stp", ".xml"}};
    for (const auto& c : cases) {
        EXPECT_EQ(XmlPathFor(c.output), c.xml) << c.output;
    }
}

}  // namespace
