// The client library's text conversions between 8-bit and wide texts.
#pragma once

#include "ProTypes.h"

// Narrow (UTF-8) to wide, into a buffer of `capacity` characters; the result
// is always terminated and never longer than capacity - 1 characters.
ProWchar* WstringFromString(ProWchar* buffer, int capacity, const char* text);

template <int N>
ProWchar* WstringFromString(ProWchar (&buffer)[N], const char* text)
{
    return WstringFromString(buffer, N, text);
}

// Wide to the library's 8-bit form, into a buffer of `capacity` bytes.
char* StringFromWstring(char* buffer, int capacity, const ProWchar* text);

template <int N>
char* StringFromWstring(char (&buffer)[N], const ProWchar* text)
{
    return StringFromWstring(buffer, N, text);
}

// Number of characters before the terminator, reading at most `limit`.
int WstringLength(const ProWchar* text, int limit);

// Frees a text that a toolkit call handed out.
ProError ToolkitStringRelease(char* text);
ProError ToolkitStringRelease(ProWchar* text);

// Frees an array of texts that a toolkit call handed out.
ProError WstringArrayRelease(ProWchar** texts);
