// The few Windows calls the translator makes, on this platform.
#pragma once

#include <cstdint>

typedef void* HANDLE;
typedef int BOOL;
typedef unsigned long DWORD;
typedef unsigned int UINT;
typedef char16_t WCHAR;

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))
#define TRUE 1
#define FALSE 0

enum : DWORD {
    FILE_WRITE_DATA = 0x0002,
    OPEN_EXISTING = 3,
};

enum : UINT { CP_UTF8 = 65001 };

// "\\.\pipe\NAME" names the local pipe NAME, served by the caller in the
// pipe folder ${TMPDIR:-/tmp}/pipe. Other paths are not supported.
HANDLE CreateFileA(const char* fileName, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten, void* overlapped);
BOOL CloseHandle(HANDLE object);

// UTF-16 to UTF-8 (only CP_UTF8). With wideLength -1 the terminator is
// converted and counted; with outputSize 0 the needed size is returned.
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wide, int wideLength, char* output, int outputSize,
                        const char* defaultChar, BOOL* usedDefaultChar);

// ---- Dialogs and their message loop -------------------------------------
// Dialogs are shown on the terminal: drawn on standard error, with each line
// of standard input one action of the user (see docs/dialogs.md).

typedef unsigned short WORD;
typedef long LONG;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;

struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
struct HICON__;
typedef HICON__* HICON;

typedef INT_PTR (*DLGPROC)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// A resource named by its number.
inline const char* MAKEINTRESOURCEA(WORD id) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(id)); }
inline WORD LOWORD(uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
inline WORD HIWORD(uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
inline WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16); }

enum : UINT {
    WM_DESTROY = 0x0002,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_GETICON = 0x007F,
    WM_SETICON = 0x0080,
    WM_KEYDOWN = 0x0100,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
};

enum : UINT { LB_ADDSTRING = 0x0180, LB_SETCURSEL = 0x0186, LB_GETCURSEL = 0x0188, LB_GETCOUNT = 0x018B };
enum : int { LB_ERR = -1 };
enum : WORD { BN_CLICKED = 0, LBN_SELCHANGE = 1, LBN_DBLCLK = 2 };
enum : int { IDOK = 1, IDCANCEL = 2 };
enum : WPARAM { ICON_SMALL = 0, ICON_BIG = 1, SC_CLOSE = 0xF060 };
enum : WPARAM { VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_UP = 0x26, VK_DOWN = 0x28 };

// Window, dialog and control styles.
enum : DWORD {
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_VSCROLL = 0x00200000,
    WS_SYSMENU = 0x00080000,
    WS_TABSTOP = 0x00010000,
    WS_EX_DLGMODALFRAME = 0x00000001,
    DS_3DLOOK = 0x0004,
    DS_FIXEDSYS = 0x0008,
    DS_SETFONT = 0x0040,
    DS_MODALFRAME = 0x0080,
    DS_CENTER = 0x0800,
    LBS_NOTIFY = 0x0001,
    BS_PUSHBUTTON = 0x0000,
    BS_DEFPUSHBUTTON = 0x0001,
};

// Null names the program itself; other modules are not supported.
HMODULE GetModuleHandleA(const char* moduleName);
// A modeless dialog from the module's dialog resource; null when there is none.
HWND CreateDialogParamA(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc,
                        LPARAM initParam);
HICON LoadIconA(HINSTANCE instance, const char* iconName);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessageA(HWND dialog, int controlId, UINT message, WPARAM wParam, LPARAM lParam);
// Above 0 for a message, 0 for WM_QUIT, -1 when no message can come.
BOOL GetMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax);
// Takes every message for the dialog and its controls: Enter becomes the
// default button's command, Esc becomes IDCANCEL, the rest is dispatched.
BOOL IsDialogMessageA(HWND dialog, MSG* message);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);
BOOL DestroyWindow(HWND window);
void PostQuitMessage(int exitCode);
// The C runtime's environment setter: NAME=VALUE for this process and the
// processes it starts; 0 on success.
int _putenv_s(const char* name, const char* value);
