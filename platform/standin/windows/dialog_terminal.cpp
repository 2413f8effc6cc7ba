// Dialogs on the terminal: drawn on standard error, one line of the actions
// stream (standard input unless a test points elsewhere) per user action.
#include <charconv>
#include <cstdio>
#include <iostream>

#include "platform/standin/windows/windows_dialog.h"

namespace standin {
namespace {

// Printed under every drawn dialog. It lists each action PostAction accepts.
constexpr const char* kActionHelp =
    "  a number clicks that entry; dblclick N, up, down, enter (or an empty line), esc, ok, cancel, close\n";

// Actions only queue messages, and GetMessageA hands them out later in the order they were posted.
void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    Windows().queue.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
}

std::string Draw(const Window& dialog)
{
    std::string screen = "\n";
    // An icon appears only when the dialog's small icon came from LoadIconA. WM_SETICON sets it.
    if (const char* picture = IconPicture(dialog.smallIcon)) {
        screen += std::string(picture) + " ";
    }
    screen += dialog.text + "\n";
    std::string buttons;
    for (HWND child : dialog.children) {
        const Window* control = FindWindow(child);
        if (control == nullptr || !control->visible) {
            continue;
        }
        // List entries are drawn one per line with the index a user types, and "> " marks the
        // selection. Buttons are gathered on one line that comes after them.
        if (control->kind == WindowKind::ListBox) {
            for (size_t i = 0; i < control->items.size(); ++i) {
                bool selected = static_cast<int>(i) == control->selection;
                screen += (selected ? "  > " : "    ") + std::to_string(i) + "  " + control->items[i] + "\n";
            }
        } else if (control->kind == WindowKind::Button) {
            // The low four bits of a button's style hold its type. The default push button is
            // drawn in double brackets, and Enter clicks it.
            bool isDefault = (control->style & 0xF) == BS_DEFPUSHBUTTON;
            buttons += (isDefault ? "  [[ " : "  [ ") + control->text + (isDefault ? " ]]" : " ]");
        }
    }
    return screen + buttons + "\n" + kActionHelp;
}

const Window* ListOf(const Window& dialog)
{
    return FirstChild(dialog, [](const Window& control) { return control.kind == WindowKind::ListBox; });
}

// The list entry a text names, or -1 (with the reason shown) when none.
int EntryNamed(const Window& dialog, std::string_view text)
{
    const Window* list = ListOf(dialog);
    int entry = -1;
    // The whole text must be a number, in range for the list. For example, "12" in a list of three
    // entries is refused with "no entry 12", as is any text when the dialog has no list.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), entry);
    if (list == nullptr || error != std::errc() || end != text.data() + text.size() || entry < 0 ||
        entry >= static_cast<int>(list->items.size())) {
        std::fprintf(stderr, "  no entry %.*s\n", static_cast<int>(text.size()), text.data());
        return -1;
    }
    return entry;
}

void ClickEntry(const Window& dialog, int entry, bool twice)
{
    HWND list = ListOf(dialog)->handle;
    // ListBoxProc reads the row back from the high word of lParam, so entry 2 is posted as
    // 0x20000.
    LPARAM where = static_cast<LPARAM>(entry) << 16;  // rows of the list are its y coordinates
    Post(list, WM_LBUTTONDOWN, 0, where);
    Post(list, WM_LBUTTONUP, 0, where);
    // A double click follows the Windows order: down, up, double click, up. The first press
    // selects the entry, and the double click only notifies.
    if (twice) {
        Post(list, WM_LBUTTONDBLCLK, 0, where);
        Post(list, WM_LBUTTONUP, 0, where);
    }
}

bool ClickButton(const Window& dialog, int id)
{
    const Window* button = FindChild(dialog, id);
    if (button == nullptr) {
        return false;
    }
    // ButtonProc reports the click on the release, so both halves are posted.
    Post(button->handle, WM_LBUTTONDOWN);
    Post(button->handle, WM_LBUTTONUP);
    return true;
}

void PressKey(const Window& dialog, WPARAM key)
{
    const Window* list = ListOf(dialog);
    // Keys go to the list when there is one. IsDialogMessageA still takes Enter and Esc from it,
    // because the list belongs to the dialog.
    Post(list != nullptr ? list->handle : dialog.handle, WM_KEYDOWN, key);
}

std::string_view Trimmed(std::string_view text)
{
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void PostAction(const Window& dialog, std::string_view action)
{
    constexpr std::string_view kDoubleClick = "dblclick ";
    // An empty line counts as Enter.
    if (action.empty() || action == "enter") {
        PressKey(dialog, VK_RETURN);
    } else if (action == "esc") {
        PressKey(dialog, VK_ESCAPE);
    } else if (action == "up" || action == "down") {
        PressKey(dialog, action == "up" ? VK_UP : VK_DOWN);
    } else if ((action == "ok" && ClickButton(dialog, IDOK)) || (action == "cancel" && ClickButton(dialog, IDCANCEL))) {
        return;
    } else if (action == "close") {
        Post(dialog.handle, WM_SYSCOMMAND, SC_CLOSE);
    } else if (action.substr(0, kDoubleClick.size()) == kDoubleClick) {
        if (int entry = EntryNamed(dialog, Trimmed(action.substr(kDoubleClick.size()))); entry >= 0) {
            ClickEntry(dialog, entry, true);
        }
    } else if (action.find_first_not_of("0123456789") == std::string_view::npos) {
        if (int entry = EntryNamed(dialog, action); entry >= 0) {
            ClickEntry(dialog, entry, false);
        }
    } else {
        std::fprintf(stderr, "  unknown action \"%.*s\"\n", static_cast<int>(action.size()), action.data());
    }
}

}  // namespace

// Draws the dialog, reads one line and posts the messages it stands for. It returns false, and
// GetMessageA then fails, once the actions have ended or the stream is broken.
bool ReadUserAction(const Window& dialog)
{
    auto& manager = Windows();
    std::istream& actions = manager.actions != nullptr ? *manager.actions : std::cin;
    if (manager.actionsEnded || actions.bad()) {
        return false;
    }
    std::string screen = Draw(dialog);
    std::fputs(screen.c_str(), stderr);
    std::fflush(stderr);
    std::string line;
    // A read error returns at once. The end of the stream instead posts a close, once, and the
    // flag makes the next call return false.
    if (!std::getline(actions, line)) {
        if (actions.bad()) {
            return false;
        }
        // The end of the actions is the user closing the dialog.
        manager.actionsEnded = true;
        Post(dialog.handle, WM_SYSCOMMAND, SC_CLOSE);
        return true;
    }
    PostAction(dialog, Trimmed(line));
    return true;
}

}  // namespace standin
