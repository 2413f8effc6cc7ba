// Dialogs from the program's resources, their controls and the message loop.
// Dialog procedures see only the messages a dialog of this program handles:
// WM_INITDIALOG, WM_COMMAND, WM_SETICON, WM_CLOSE and WM_DESTROY.
#include "platform/standin/windows/windows_dialog.h"

#include <cstring>

#include "platform/standin/session/session.h"
#include "resource_section.h"

namespace standin {

// One manager shared by every call. ResetDialogs replaces it whole.
WindowManager& Windows()
{
    static WindowManager manager;
    return manager;
}

// A handle is the window's 1-based place in the list, so handle 3 is windows[2]. Null,
// out-of-range and dead handles give nullptr.
Window* FindWindow(HWND handle)
{
    auto& windows = Windows().windows;
    auto index = reinterpret_cast<uintptr_t>(handle);
    if (index == 0 || index > windows.size() || !windows[index - 1]->alive) {
        return nullptr;
    }
    return windows[index - 1].get();
}

Window* FindChild(const Window& dialog, int controlId)
{
    return FirstChild(dialog, [controlId](const Window& control) { return control.controlId == controlId; });
}

const char* IconPicture(HICON icon)
{
    auto index = reinterpret_cast<uintptr_t>(icon);
    // Icon handles are 1-based places in programResources.icons, as LoadIconA makes them.
    if (index == 0 || index > programResources.iconCount) {
        return nullptr;
    }
    return programResources.icons[index - 1].textPicture;
}

void ResetDialogs(std::istream* actions)
{
    auto& manager = Windows();
    // The windows, queue and quit state all start over. Old handles then find nothing until new
    // windows take their numbers.
    manager = WindowManager();
    manager.actions = actions;
}

}  // namespace standin

namespace {

using standin::FindWindow;
using standin::Window;
using standin::WindowKind;

// Where the program's image would sit; it names the program's resources.
const HMODULE kProgramModule = reinterpret_cast<HMODULE>(uintptr_t{0x400000});

// Values up to 0xFFFF are resource numbers. A real name is never found, since only numbered
// resources are searched.
bool IsResourceNumber(const char* name) { return reinterpret_cast<uintptr_t>(name) <= 0xFFFF; }

WORD ResourceNumber(const char* name) { return static_cast<WORD>(reinterpret_cast<uintptr_t>(name)); }

Window& NewWindow(WindowKind kind)
{
    auto& windows = standin::Windows().windows;
    // Windows are held by unique_ptr, so a Window& stays valid while later windows are added.
    // CreateDialogParamA relies on this as it adds controls.
    windows.push_back(std::make_unique<Window>());
    Window& window = *windows.back();
    // The handle is the new size, that is the window's place plus one, which is what FindWindow
    // expects.
    window.handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(windows.size()));
    window.kind = kind;
    return window;
}

bool PassesToDialogProc(UINT message)
{
    return message == WM_INITDIALOG || message == WM_COMMAND || message == WM_SETICON || message == WM_CLOSE ||
           message == WM_DESTROY;
}

LRESULT Notify(HWND control, WORD code)
{
    Window* window = FindWindow(control);
    if (window == nullptr) {
        return 0;
    }
    // The control id goes in the low word and the notification code in the high word, with the
    // control's handle as lParam.
    return SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window->controlId), code),
                        reinterpret_cast<LPARAM>(control));
}

// What the Cancel button does, also in a dialog without one.
void Cancel(const Window& dialog)
{
    Window* cancel = standin::FindChild(dialog, IDCANCEL);
    // lParam is null when there is no Cancel button.
    SendMessageA(dialog.handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(cancel != nullptr ? cancel->handle : nullptr));
}

LRESULT DialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* dialog = FindWindow(handle);
    // The dialog procedure sees a passed message first, and a non-zero result ends handling with
    // TRUE. SendMessageA reaches this only for a handle FindWindow has found.
    if (PassesToDialogProc(message) && dialog->dialogProc(handle, message, wParam, lParam) != 0) {
        return TRUE;
    }
    // The procedure may have destroyed the dialog. Forgotten windows stay in memory, so the check
    // can be made.
    if (!dialog->alive) {
        return 0;
    }
    switch (message) {
    case WM_SETICON: {
        // Any wParam other than ICON_BIG sets the small icon. The icon it replaces is returned.
        HICON& slot = wParam == ICON_BIG ? dialog->bigIcon : dialog->smallIcon;
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? dialog->bigIcon : dialog->smallIcon);
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before the comparison.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessageA(handle, WM_CLOSE, 0, 0);
        }
        return 0;
    // This is reached only when the dialog procedure returned 0 for WM_CLOSE.
    case WM_CLOSE:
        // A dialog that does not handle the close box is cancelled.
        Cancel(*dialog);
        return 0;
    default:
        return 0;
    }
}

void SelectEntry(Window& list, int entry, bool notify)
{
    list.selection = entry;
    // Changes made by the user notify the parent only when the list has LBS_NOTIFY.
    if (notify && (list.style & LBS_NOTIFY) != 0) {
        Notify(list.handle, LBN_SELCHANGE);
    }
}

LRESULT ListBoxProc(Window& list, UINT message, WPARAM wParam, LPARAM lParam)
{
    int count = static_cast<int>(list.items.size());
    switch (message) {
    // Entries are appended without sorting, and the result is the new entry's index, the old
    // count. A null text fails.
    case LB_ADDSTRING:
        if (lParam == 0) {
            return LB_ERR;
        }
        list.items.emplace_back(reinterpret_cast<const char*>(lParam));
        return count;
    case LB_SETCURSEL: {
        int entry = static_cast<int>(static_cast<intptr_t>(wParam));
        // An out-of-range entry, -1 included, clears the selection, and no notification is sent.
        if (entry < 0 || entry >= count) {
            list.selection = LB_ERR;
            return LB_ERR;
        }
        list.selection = entry;
        return entry;
    }
    case LB_GETCURSEL:
        return list.selection;
    case LB_GETCOUNT:
        return count;
    // With no selection (LB_ERR, -1), Down selects entry 0 because -1 + 1 < count, and Up also
    // selects 0. Up at entry 0 and Down at the last entry do nothing.
    case WM_KEYDOWN: {
        int entry = list.selection;
        if (wParam == VK_DOWN && entry + 1 < count) {
            SelectEntry(list, entry + 1, true);
        } else if (wParam == VK_UP && entry > 0) {
            SelectEntry(list, entry - 1, true);
        } else if (wParam == VK_UP && entry == LB_ERR && count > 0) {
            SelectEntry(list, 0, true);
        }
        return 0;
    }
    case WM_LBUTTONDOWN: {
        int row = static_cast<int>(HIWORD(static_cast<uintptr_t>(lParam)));
        // The row is an unsigned high word, so only rows at or past the end are ignored.
        if (row < count) {
            SelectEntry(list, row, true);
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        // The selection was already set by the button press before it.
        if ((list.style & LBS_NOTIFY) != 0) {
            Notify(list.handle, LBN_DBLCLK);
        }
        return 0;
    default:
        return 0;
    }
}

LRESULT ButtonProc(Window& button, UINT message)
{
    // A button reports its click when it is released.
    if (message == WM_LBUTTONUP) {
        Notify(button.handle, BN_CLICKED);
    }
    return 0;
}

bool BelongsTo(const Window& dialog, HWND handle)
{
    Window* window = FindWindow(handle);
    // Only the dialog itself and its direct controls belong to it.
    return window != nullptr && (window == &dialog || window->parent == dialog.handle);
}

Window* DefaultButton(const Window& dialog)
{
    return standin::FirstChild(dialog, [](const Window& control) {
        // The first button whose type is the default push button.
        return control.kind == WindowKind::Button && (control.style & 0xF) == BS_DEFPUSHBUTTON;
    });
}

Window* CreateControl(Window& dialog, const DialogControlTemplate& control)
{
    WindowKind kind;
    // Only LISTBOX and BUTTON controls are made. Any other class gives nullptr, and
    // CreateDialogParamA then fails.
    if (std::strcmp(control.windowClass, "LISTBOX") == 0) {
        kind = WindowKind::ListBox;
    } else if (std::strcmp(control.windowClass, "BUTTON") == 0) {
        kind = WindowKind::Button;
    } else {
        return nullptr;
    }
    Window& window = NewWindow(kind);
    window.parent = dialog.handle;
    window.controlId = control.id;
    window.style = control.style;
    window.text = control.text;
    window.visible = (control.style & WS_VISIBLE) != 0;
    return &window;
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, const char* name)
{
    // Only the program's own module, with a numbered template, is searched.
    if (instance != kProgramModule || !IsResourceNumber(name)) {
        return nullptr;
    }
    for (size_t i = 0; i < programResources.dialogCount; ++i) {
        if (programResources.dialogs[i].id == ResourceNumber(name)) {
            return &programResources.dialogs[i];
        }
    }
    return nullptr;
}

HWND FirstTabStop(const Window& dialog)
{
    // Sent as the wParam of WM_INITDIALOG, as Windows passes the control that gets focus.
    Window* control = standin::FirstChild(dialog, [](const Window& c) { return (c.style & WS_TABSTOP) != 0; });
    return control != nullptr ? control->handle : nullptr;
}

void Forget(Window& window)
{
    // Windows are marked dead and never removed, so a handle is never reused until the dialogs are
    // reset.
    for (HWND child : window.children) {
        if (Window* control = FindWindow(child)) {
            control->alive = false;
        }
    }
    window.alive = false;
}

}  // namespace

// Only the program itself, asked for with a null name, has a handle.
HMODULE GetModuleHandleA(const char* moduleName) { return moduleName == nullptr ? kProgramModule : nullptr; }

HWND CreateDialogParamA(HINSTANCE instance, const char* templateName, HWND /*owner*/, DLGPROC dialogProc,
                        LPARAM initParam)
{
    // A planned failure is checked before anything else is looked at.
    if (standin::Session::Get().PlannedFailure("CreateDialogParamA", STANDIN_SITE) != 0 || dialogProc == nullptr) {
        return nullptr;
    }
    const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, templateName);
    if (dialogTemplate == nullptr) {
        return nullptr;
    }
    // Windows stay where they are until the dialogs are reset, dead or alive.
    Window& dialog = NewWindow(WindowKind::Dialog);
    dialog.style = dialogTemplate->style;
    dialog.text = dialogTemplate->caption;
    dialog.dialogProc = dialogProc;
    // If any control cannot be made, the whole dialog fails. Forget marks the dialog and the
    // controls made so far as dead.
    for (size_t i = 0; i < dialogTemplate->controlCount; ++i) {
        Window* control = CreateControl(dialog, dialogTemplate->controls[i]);
        if (control == nullptr) {
            Forget(dialog);
            return nullptr;
        }
        dialog.children.push_back(control->handle);
    }
    // WM_INITDIALOG goes out while the dialog is still hidden, so GetMessageA cannot offer it to
    // the user yet. It becomes visible only with WS_VISIBLE in its style.
    SendMessageA(dialog.handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(FirstTabStop(dialog)), initParam);
    if (!dialog.alive) {
        return nullptr;  // the dialog ended itself while it initialised
    }
    dialog.visible = (dialog.style & WS_VISIBLE) != 0;
    return dialog.handle;
}

HICON LoadIconA(HINSTANCE instance, const char* iconName)
{
    if (standin::Session::Get().PlannedFailure("LoadIconA", STANDIN_SITE) != 0) {
        return nullptr;
    }
    if (instance != kProgramModule || !IsResourceNumber(iconName)) {
        return nullptr;
    }
    for (size_t i = 0; i < programResources.iconCount; ++i) {
        if (programResources.icons[i].id == ResourceNumber(iconName)) {
            // The handle is the icon's place plus one, so it is never null.
            return reinterpret_cast<HICON>(i + 1);
        }
    }
    return nullptr;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* target = FindWindow(window);
    if (target == nullptr) {
        return 0;
    }
    // Each window kind has its own procedure. Buttons look only at the message.
    switch (target->kind) {
    case WindowKind::Dialog:
        return DialogWindowProc(window, message, wParam, lParam);
    case WindowKind::ListBox:
        return ListBoxProc(*target, message, wParam, lParam);
    case WindowKind::Button:
        return ButtonProc(*target, message);
    }
    return 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int controlId, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* owner = FindWindow(dialog);
    Window* control = owner == nullptr ? nullptr : standin::FindChild(*owner, controlId);
    // An unknown dialog or control id gives 0.
    return control == nullptr ? 0 : SendMessageA(control->handle, message, wParam, lParam);
}

BOOL GetMessageA(MSG* message, HWND /*window*/, UINT /*filterMin*/, UINT /*filterMax*/)
{
    if (standin::Session::Get().PlannedFailure("GetMessageA", STANDIN_SITE) != 0 || message == nullptr) {
        return -1;
    }
    auto& manager = standin::Windows();
    while (true) {
        // Queued messages go first. A posted quit is delivered only once the queue is empty.
        if (!manager.queue.empty()) {
            *message = manager.queue.front();
            manager.queue.pop_front();
            return TRUE;
        }
        if (manager.quitPosted) {
            manager.quitPosted = false;
            *message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(manager.quitCode), 0, 0, {0, 0}};
            return FALSE;
        }
        // Only the newest visible dialog takes the user's actions; without
        // one nothing could ever arrive, so waiting would never end.
        const Window* shown = nullptr;
        // The last match in the list is the newest dialog, since windows are only ever appended.
        for (const auto& window : manager.windows) {
            if (window->alive && window->visible && window->kind == WindowKind::Dialog) {
                shown = window.get();
            }
        }
        // When no dialog is shown or the actions have ended, the call fails with -1 instead of
        // waiting forever.
        if (shown == nullptr || !standin::ReadUserAction(*shown)) {
            return -1;
        }
    }
}

BOOL IsDialogMessageA(HWND dialog, MSG* message)
{
    Window* owner = FindWindow(dialog);
    if (owner == nullptr || message == nullptr || !BelongsTo(*owner, message->hwnd)) {
        return FALSE;
    }
    // Enter clicks the default button, or sends IDOK with a null lParam when there is none.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        Window* button = DefaultButton(*owner);
        WORD id = button != nullptr ? static_cast<WORD>(button->controlId) : static_cast<WORD>(IDOK);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button != nullptr ? button->handle : nullptr));
        return TRUE;
    }
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
        Cancel(*owner);
        return TRUE;
    }
    // Every other message of the dialog is dispatched here and counts as handled, so the caller
    // must not dispatch it again.
    DispatchMessageA(message);
    return TRUE;
}

BOOL TranslateMessage(const MSG* message)
{
    // No control here takes typed characters; key presses count as translated.
    return message != nullptr && message->message == WM_KEYDOWN ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* message)
{
    return message == nullptr ? 0 : SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL DestroyWindow(HWND window)
{
    Window* target = FindWindow(window);
    if (target == nullptr) {
        return FALSE;
    }
    // The dialog procedure gets WM_DESTROY first. The window is then forgotten, unless that
    // already happened while it handled the message.
    SendMessageA(window, WM_DESTROY, 0, 0);
    if (Window* still = FindWindow(window)) {
        Forget(*still);
    }
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    auto& manager = standin::Windows();
    // Only a flag is set. GetMessageA delivers the quit after the queued messages.
    manager.quitPosted = true;
    manager.quitCode = exitCode;
}
