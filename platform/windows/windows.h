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

// The C runtime's environment setter: NAME=VALUE for this process and the
// processes it starts; 0 on success.
int _putenv_s(const char* name, const char* value);
