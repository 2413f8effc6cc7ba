// The family-instance dialog: a list of the generic and its instances, with
// "OK" (the default button) and "Cancel".
#pragma once

#include <iterator>

#include "resource_section.h"
#include "resources/resource_ids.h"

// The dialog's window style. The static_assert below pins the combined bits to one number, so any
// added or dropped flag fails the build.
inline constexpr DWORD kFamilyInstanceDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_3DLOOK | DS_FIXEDSYS | DS_SETFONT;
static_assert(kFamilyInstanceDialogStyle == 0x90C808CC);

// The list box has LBS_NOTIFY, so selection changes and double clicks reach the dialog. OK is the
// BS_DEFPUSHBUTTON, whose command IsDialogMessageA sends for Enter.
inline constexpr DialogControlTemplate kFamilyInstanceDialogControls[] = {
    {"LISTBOX", "", IDC_FAMILY_INSTANCE_LIST, 4, 4, 160, 150,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, WS_EX_DLGMODALFRAME},
    {"BUTTON", "OK", IDOK, 4, 160, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"BUTTON", "Cancel", IDCANCEL, 124, 160, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
static_assert(kFamilyInstanceDialogControls[0].style == 0x50A00001);
static_assert(kFamilyInstanceDialogControls[1].style == 0x50010001);
static_assert(kFamilyInstanceDialogControls[2].style == 0x50010000);

// Found by IDD_FAMILY_INSTANCE. It is 168 by 180 dialog units, and the controls fill x 4 to 164
// and y 4 to 174.
inline constexpr DialogTemplate kFamilyInstanceDialog = {
    IDD_FAMILY_INSTANCE,
    "Select family instance to import",
    0, 0, 168, 180,
    "Arial", 10,
    kFamilyInstanceDialogStyle,
    0,
    kFamilyInstanceDialogControls,
    std::size(kFamilyInstanceDialogControls),
};
