// Texts from outside the program on their way to the toolkit: lines of
// standard input, which may be secrets, and conversions to the toolkit's
// fixed wide buffers that refuse a text rather than cut it.
#pragma once

#include <cstddef>

#include "ProTypes.h"

// Overwrites memory that held a secret, in a way the compiler keeps.
void WipeBytes(void* bytes, size_t size);

// Reads one line of standard input into `line`, without its line end (a line
// feed, or a carriage return and a line feed). False when the line holds a
// zero byte or does not fit: it is then read to its end and `line` is empty.
// Standard input is read unbuffered, so no copy of the line stays behind.
bool ReadInputLine(char* line, size_t size);

template <size_t N>
bool ReadInputLine(char (&line)[N])
{
    return ReadInputLine(line, N);
}

// The wide form of `text` (`bytes` long) in `buffer`; false, with the buffer
// left empty, when it would need more than `capacity` - 1 characters.
bool WstringFromStringWhole(ProWchar* buffer, int capacity, const char* text, size_t bytes);

template <int N>
bool WstringFromStringWhole(ProWchar (&buffer)[N], const char* text, size_t bytes)
{
    return WstringFromStringWhole(buffer, N, text, bytes);
}
