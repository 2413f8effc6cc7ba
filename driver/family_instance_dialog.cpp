/*
 * Runs a modeless dialog with its own message loop, so that it works as a blocking list choice.
 * ShowFamilyInstanceDialog passes a context on its stack as the creation parameter. While the
 * dialog exists, the dialog procedure keeps that context in the global
 * familyInstanceDialogContext, fills the list from it, and writes the chosen index or the cancel
 * code into its result. Destroying the window posts a quit message, which ends the loop; the
 * global is then cleared and the result returned.
 */
#include "driver/family_instance_dialog.h"

#include "core/log_channel.h"
#include "resources/resource_ids.h"

FamilyInstanceDialogContext* familyInstanceDialogContext = nullptr;

namespace {

int ListSelection(HWND dialog)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, LB_GETCURSEL, 0, 0));
}

void SetResult(int result)
{
    // Messages that arrive before the context is set, or after it has been cleared, change
    // nothing.
    if (familyInstanceDialogContext != nullptr) {
        familyInstanceDialogContext->result = result;
    }
}

// A selection becomes the result; no selection leaves the result as it is.
bool TakeSelection(HWND dialog)
{
    int selection = ListSelection(dialog);
    if (selection == LB_ERR) {
        return false;
    }
    SetResult(selection);
    return true;
}

INT_PTR OnCommand(HWND dialog, WORD control, WORD code)
{
    if (control == IDOK && code == BN_CLICKED) {
        TakeSelection(dialog);
        DestroyWindow(dialog);
        return TRUE;
    }
    if (control == IDCANCEL && code == BN_CLICKED) {
        SetResult(kFamilyInstanceCancelled);
        DestroyWindow(dialog);
        return TRUE;
    }
    // A selection change records the result but keeps the dialog open, so a later OK gives the
    // same entry.
    if (control == IDC_FAMILY_INSTANCE_LIST && code == LBN_SELCHANGE) {
        TakeSelection(dialog);
        return FALSE;
    }
    // A double-click closes the dialog only when it landed on an entry; otherwise the dialog stays
    // open.
    if (control == IDC_FAMILY_INSTANCE_LIST && code == LBN_DBLCLK && TakeSelection(dialog)) {
        DestroyWindow(dialog);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

INT_PTR FamilyInstanceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        familyInstanceDialogContext = reinterpret_cast<FamilyInstanceDialogContext*>(lParam);
        if (familyInstanceDialogContext != nullptr) {
            // The names are UTF-8, the narrow encoding of this platform.
            for (const std::string& name : familyInstanceDialogContext->names) {
                SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, LB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(name.c_str()));
            }
        }
        // Entry 0, the generic, starts selected, so OK without touching the list chooses the
        // generic.
        SendDlgItemMessageA(dialog, IDC_FAMILY_INSTANCE_LIST, LB_SETCURSEL, 0, 0);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_CLOSE:
        SetResult(kFamilyInstanceCancelled);
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        // This ends the message loop in ShowFamilyInstanceDialog; every closing path goes through
        // DestroyWindow and so arrives here.
        PostQuitMessage(0);
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowFamilyInstanceDialog(const std::vector<std::string>& names)
{
    // The result starts at -1, meaning none chosen. WM_INITDIALOG arrives during
    // CreateDialogParamA, so the list is filled before that call returns.
    FamilyInstanceDialogContext context{names, -1};
    HMODULE program = GetModuleHandleA(nullptr);
    HWND dialog = CreateDialogParamA(program, MAKEINTRESOURCEA(IDD_FAMILY_INSTANCE), nullptr, FamilyInstanceDialogProc,
                                     reinterpret_cast<LPARAM>(&context));
    if (dialog == nullptr) {
        // Nothing would ever end the message loop.
        familyInstanceDialogContext = nullptr;
        LogWarning("Family instance dialog could not be created");
        return kFamilyInstanceCancelled;
    }
    if (HICON icon = LoadIconA(program, MAKEINTRESOURCEA(IDI_PROGRAM))) {
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    MSG message = {};
    BOOL got = 0;
    // GetMessageA gives 0 on the quit message and -1 on failure; both end the loop.
    while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    if (got < 0) {
        // No message can come: the user cannot answer, so nothing was chosen.
        DestroyWindow(dialog);
        context.result = kFamilyInstanceCancelled;
    }
    familyInstanceDialogContext = nullptr;
    return context.result;
}
