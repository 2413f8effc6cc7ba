// The stand-in dialog manager: which messages a dialog procedure gets for
// each action of the user, and when the message loop ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/standin/session/session.h"
#include "platform/standin/windows/windows_dialog.h"
#include "resources/resource_ids.h"
#include "windows.h"

namespace {

// One call that reached RecordingProc. For WM_COMMAND, id and code are the control id and
// notification code from wParam's low and high words; for other messages both are 0, so those
// compare equal whatever their parameters. The defaulted == lets whole vectors be compared in
// EXPECT_EQ.
struct Received {
    UINT message;
    WORD id;
    WORD code;
    bool operator==(const Received&) const = default;
};

// A plain dialog procedure has nowhere to keep test state, so these globals are shared between
// RecordingProc and the tests; SetUp clears received and sets closeOnDestroy back to true before
// each test.
std::vector<Received> received;
LPARAM initParam = 0;
bool closeOnDestroy = true;

// Handles nothing but the end of the dialog, and notes what it is sent.
INT_PTR RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Recording comes before any handling, so WM_INITDIALOG is always the first entry, and Create
    // leaves exactly one entry in received.
    received.push_back({message, message == WM_COMMAND ? LOWORD(wParam) : WORD{0},
                        message == WM_COMMAND ? HIWORD(wParam) : WORD{0}});
    if (message == WM_INITDIALOG) {
        initParam = lParam;
        // The list gets its three entries during creation, at indexes 0 to 2. The list-box test's
        // own string therefore lands at index 3, with a count of 4.
        for (const char* name : {"generic", "first", "second"}) {
            SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
        return TRUE;
    }
    // Posting the quit here is what makes GetMessageA return 0 after DestroyWindow. Without it,
    // the loop in the destroy test would fail with -1 instead.
    if (message == WM_DESTROY && closeOnDestroy) {
        PostQuitMessage(0);
    }
    // FALSE leaves every other message to the dialog manager's default handling. The expected
    // sequence shows WM_CLOSE turned into an IDCANCEL command, and IDCANCEL not ending the loop.
    return FALSE;
}

class StandinDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable is cleared before Reset, so nothing set in the shell that runs the tests is
        // in place when the session starts over.
        unsetenv("STANDIN_SESSION");
        standin::Session::Get().Reset();
        received.clear();
        closeOnDestroy = true;
    }

    // actions is a member that is destroyed with the fixture, so the dialogs are handed nullptr
    // rather than being left with its address.
    void TearDown() override { standin::ResetDialogs(nullptr); }

    HWND Create(const std::string& lines)
    {
        // str replaces the text, and clear then drops the end-of-file and fail flags left by an
        // earlier read. Without clear, the new lines would not be read.
        actions.str(lines);
        actions.clear();
        // The stream is handed over before the dialog exists. Its lines are only read once Loop
        // runs, which is why received holds just WM_INITDIALOG after Create.
        standin::ResetDialogs(&actions);
        // 1234 is the creation parameter that the first test expects to find in initParam.
        return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_FAMILY_INSTANCE), nullptr,
                                  RecordingProc, 1234);
    }

    // The program's message loop, with the drawing kept from the test output;
    // gives GetMessageA's last result.
    int Loop(HWND dialog)
    {
        // Whatever the dialog draws goes to standard error. It is captured into screen so the
        // tests can search it, such as for "no entry 7".
        testing::internal::CaptureStderr();
        MSG message = {};
        int got = 0;
        // GetMessageA gives a value above 0 for a message, 0 for WM_QUIT and -1 on failure; got
        // keeps the value that ended the loop.
        while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
            // IsDialogMessageA gets each message first, as in a program's loop for a modeless
            // dialog; only messages it does not take are translated and dispatched.
            if (!IsDialogMessageA(dialog, &message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
        screen = testing::internal::GetCapturedStderr();
        return got;
    }

    int Selection(HWND dialog)
    {
        // Gives LB_ERR while nothing is selected.
        return static_cast<int>(SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, LB_GETCURSEL, 0, 0));
    }

    std::istringstream actions;
    std::string screen;
};

constexpr Received kSelChange = {WM_COMMAND, IDC_FAMILY_INSTANCE_LIST, LBN_SELCHANGE};
constexpr Received kDblClk = {WM_COMMAND, IDC_FAMILY_INSTANCE_LIST, LBN_DBLCLK};
constexpr Received kOk = {WM_COMMAND, IDOK, BN_CLICKED};
constexpr Received kCancel = {WM_COMMAND, IDCANCEL, BN_CLICKED};
constexpr Received kClose = {WM_CLOSE, 0, 0};

TEST_F(StandinDialogTest, EachActionSendsWhatTheDialogManagerWould)
{
    // Trace: "2" selects index 2; "enter" and the empty line each press OK; "esc" cancels; "ok",
    // "cancel" and "close" send their own messages; "dblclick 1" selects index 1 and
    // double-clicks; "up" moves to 0, a second "up" at 0 changes nothing, and "down" returns to 1.
    // "7" and "nonsense" send nothing.
    HWND dialog = Create("2\nenter\n\nesc\nok\ncancel\nclose\ndblclick 1\nup\nup\ndown\n7\nnonsense\n");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_INITDIALOG));
    EXPECT_EQ(initParam, 1234);
    // No action has been read yet, so nothing is selected.
    EXPECT_EQ(Selection(dialog), LB_ERR);
    received.clear();

    // The procedure handles none of them, so the end of the actions closes
    // the dialog, which a dialog manager then cancels; after that nothing
    // can come and the loop fails instead of waiting for ever.
    EXPECT_EQ(Loop(dialog), -1);
    // Each kClose is followed by the kCancel it is turned into. The second "up", "7" and
    // "nonsense" add nothing, and the final kClose and kCancel come from the actions running out.
    std::vector<Received> expected = {kSelChange, kOk,      kOk,       kCancel,   kOk,       kCancel, kClose,
                                      kCancel,    kSelChange, kDblClk, kSelChange, kSelChange, kClose, kCancel};
    EXPECT_EQ(received, expected);
    EXPECT_EQ(Selection(dialog), 1);
    // Actions that cannot be carried out are only reported on standard error, indented by two
    // spaces; no message reaches the procedure.
    EXPECT_NE(screen.find("  no entry 7\n"), std::string::npos);
    EXPECT_NE(screen.find("  unknown action \"nonsense\"\n"), std::string::npos);
}

TEST_F(StandinDialogTest, DestroyingTheDialogSendsWmDestroyAndTheQuitEndsTheLoop)
{
    HWND dialog = Create("");
    received.clear();
    // DestroyWindow sends WM_DESTROY at once, and the procedure posts the quit. The loop then ends
    // with 0 before reading a single action.
    EXPECT_EQ(DestroyWindow(dialog), TRUE);
    EXPECT_EQ(received, (std::vector<Received>{{WM_DESTROY, 0, 0}}));
    EXPECT_EQ(Loop(dialog), 0);
    EXPECT_EQ(screen, "");  // nothing left to show
    // The handle is already gone, so destroying it a second time fails.
    EXPECT_EQ(DestroyWindow(dialog), FALSE);
    // A message to an item of the destroyed dialog gives 0, not LB_ERR.
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, LB_GETCURSEL, 0, 0), 0);

    // Without a dialog and without a quit nothing can ever arrive.
    MSG message = {};
    EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), -1);
}

TEST_F(StandinDialogTest, IconsAreSetThroughTheDialog)
{
    HWND dialog = Create("");
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM));
    ASSERT_NE(icon, nullptr);
    received.clear();
    // WM_SETICON gives the icon it replaces, and no big icon was set before, hence 0. The
    // procedure still sees the message, but the dialog stores the icon itself.
    EXPECT_EQ(SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(received, (std::vector<Received>{{WM_SETICON, 0, 0}}));
    EXPECT_EQ(SendMessageA(dialog, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(icon));
    // Only the big slot was set, so the small one is still empty.
    EXPECT_EQ(SendMessageA(dialog, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(StandinDialogTest, UnknownResourcesGiveNothing)
{
    // Without Create, the stream is set up here. It is left empty, so no dialog is ever given an
    // action.
    actions.str("");
    standin::ResetDialogs(&actions);
    HMODULE program = GetModuleHandleA(nullptr);
    EXPECT_NE(program, nullptr);
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
    // An id with no dialog in the program, then the right id with a null module, then a dialog
    // asked for by name: each gives a null dialog.
    EXPECT_EQ(CreateDialogParamA(program, MAKEINTRESOURCEA(112), nullptr, RecordingProc, 0), nullptr);
    EXPECT_EQ(CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_FAMILY_INSTANCE), nullptr, RecordingProc, 0), nullptr);
    EXPECT_EQ(CreateDialogParamA(program, "FAMILY", nullptr, RecordingProc, 0), nullptr);
    EXPECT_EQ(LoadIconA(program, MAKEINTRESOURCEA(1098)), nullptr);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(IDI_PROGRAM)), nullptr);
    // No dialog was created, so the procedure was never called.
    EXPECT_TRUE(received.empty());
}

TEST_F(StandinDialogTest, ListBoxKeepsEntriesInOrderAndRefusesBadSelections)
{
    HWND dialog = Create("");
    auto send = [&](UINT message, WPARAM wParam, LPARAM lParam = 0) {
        return static_cast<int>(SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, message, wParam, lParam));
    };
    // The new string goes after the three added at creation, at index 3, with no sorting.
    EXPECT_EQ(send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("\xC3\x84")), 3);
    EXPECT_EQ(send(LB_GETCOUNT, 0), 4);
    EXPECT_EQ(send(LB_SETCURSEL, 3), 3);
    // Index 4 is past the end. It gives LB_ERR and also clears the selection that index 3 had, as
    // the next line checks.
    EXPECT_EQ(send(LB_SETCURSEL, 4), LB_ERR);
    EXPECT_EQ(send(LB_GETCURSEL, 0), LB_ERR);
    EXPECT_EQ(send(LB_SETCURSEL, 0), 0);
    // -1 likewise gives LB_ERR and leaves nothing selected.
    EXPECT_EQ(send(LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
    EXPECT_EQ(send(LB_GETCURSEL, 0), LB_ERR);
    // Only the creation reached the procedure: setting the selection notifies nobody.
    EXPECT_EQ(received, (std::vector<Received>{{WM_INITDIALOG, 0, 0}}));
}

}  // namespace
