// The dialog in which the user picks the generic or one of its instances.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

// The result of a cancelled dialog, which UserSelectFamilyTableInstance
// gives on.
constexpr int kFamilyInstanceCancelled = -2;

// Entry 0 is the generic, entry k the k-th instance. The result is the
// chosen entry, -1 while none is chosen, kFamilyInstanceCancelled when the
// dialog was cancelled.
struct FamilyInstanceDialogContext {
    std::vector<std::string> names;
    int result = -1;
};

// The context of the open dialog, for its dialog procedure.
extern FamilyInstanceDialogContext* familyInstanceDialogContext;

// Shows the names and waits until the dialog is gone; gives the result.
int ShowFamilyInstanceDialog(const std::vector<std::string>& names);

INT_PTR FamilyInstanceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
