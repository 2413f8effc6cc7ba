// The stand-in dialog manager: its windows and message queue, shared by the
// Windows calls (windows_dialog.cpp) and the terminal that shows dialogs and
// reads the user's actions (dialog_terminal.cpp).
#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "windows.h"

namespace standin {

enum class WindowKind { Dialog, ListBox, Button };

struct Window {
    HWND handle = nullptr;
    WindowKind kind = WindowKind::Dialog;
    bool alive = true;
    bool visible = false;
    HWND parent = nullptr;
    int controlId = 0;
    DWORD style = 0;
    std::string text;  // caption or button label
    DLGPROC dialogProc = nullptr;
    std::vector<HWND> children;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    std::vector<std::string> items;  // list box entries
    int selection = LB_ERR;
};

struct WindowManager {
    std::vector<std::unique_ptr<Window>> windows;  // destroyed ones stay, marked dead
    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    std::istream* actions = nullptr;  // null: standard input
    bool actionsEnded = false;
};

WindowManager& Windows();

// The live window of that handle, or null.
Window* FindWindow(HWND handle);

// The dialog's first live control that `wanted` accepts, or null.
template <typename Wanted>
Window* FirstChild(const Window& dialog, Wanted wanted)
{
    for (HWND child : dialog.children) {
        Window* control = FindWindow(child);
        if (control != nullptr && wanted(*control)) {
            return control;
        }
    }
    return nullptr;
}

Window* FindChild(const Window& dialog, int controlId);

// The entry of the program's icon resources behind an icon handle, or null.
const char* IconPicture(HICON icon);

// Draws the dialog on standard error, reads one line of actions and posts
// the messages it stands for. False when the actions have ended before.
bool ReadUserAction(const Window& dialog);

// Forgets every window and message, and takes the user's actions from
// `actions` (null: standard input). For tests.
void ResetDialogs(std::istream* actions);

}  // namespace standin
