// Numbers of the program's resources and of the controls in its dialogs.
#pragma once

enum : unsigned short {
    IDD_FAMILY_INSTANCE = 111,
    IDC_FAMILY_INSTANCE_LIST = 1005,
    IDI_PROGRAM = 1099,
};
