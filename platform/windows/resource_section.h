// The resources compiled into the program, as the dialog manager reads them:
// dialog templates and icons, each found by its number.
#pragma once

#include <cstddef>

#include "windows.h"

struct DialogControlTemplate {
    const char* windowClass;  // "LISTBOX" or "BUTTON"
    const char* text;
    WORD id;
    short x, y, cx, cy;  // dialog units
    DWORD style;
    DWORD exStyle;
};

struct DialogTemplate {
    WORD id;
    const char* caption;
    short x, y, cx, cy;  // dialog units
    const char* fontName;
    WORD pointSize;
    DWORD style;
    DWORD exStyle;
    const DialogControlTemplate* controls;
    size_t controlCount;
};

// A group icon. On a text screen its picture is a few characters.
struct IconResource {
    WORD id;
    const char* textPicture;
};

struct ResourceSection {
    const DialogTemplate* dialogs;
    size_t dialogCount;
    const IconResource* icons;
    size_t iconCount;
};

// The program's own resources (resources/), the module of GetModuleHandleA(nullptr).
extern const ResourceSection programResources;
