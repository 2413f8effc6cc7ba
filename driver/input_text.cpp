/*
 * Reads standard-input lines into fixed buffers and converts narrow texts into the toolkit's fixed
 * wide buffers. Texts that don't fit are refused rather than truncated, and every copy that is
 * discarded is wiped.
 */
#include "driver/input_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ProString.h"

void WipeBytes(void* bytes, size_t size)
{
    volatile unsigned char* byte = static_cast<volatile unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        byte[i] = 0;
    }
}

bool ReadInputLine(char* line, size_t size)
{
    static bool unbuffered = false;
    if (!unbuffered) {
        std::setvbuf(stdin, nullptr, _IONBF, 0);
        unbuffered = true;
    }
    size_t length = 0;
    bool valid = size > 0;
    for (int c; (c = std::getc(stdin)) != EOF && c != '\n';) {
        // One byte is kept for the terminator. With size 4, at most three characters are stored; a
        // fourth marks the line invalid, but reading still goes on to the line end.
        if (c == '\0' || length + 1 >= size) {
            valid = false;
        } else {
            line[length++] = static_cast<char>(c);
        }
    }
    if (!valid) {
        WipeBytes(line, size);
        return false;
    }
    if (length > 0 && line[length - 1] == '\r') {
        --length;
    }
    line[length] = '\0';
    return true;
}

bool WstringFromStringWhole(ProWchar* buffer, int capacity, const char* text, size_t bytes)
{
    buffer[0] = 0;
    // A narrow character gives at most one wide character, and a wide
    // character takes at most three narrow bytes.
    if (bytes < static_cast<size_t>(capacity)) {
        WstringFromString(buffer, capacity, text);
        return true;
    }
    // With capacity 260, a text of 259 bytes is converted directly and one of 778 bytes or more is
    // refused unread. Lengths in between are converted whole and then measured.
    if (bytes > 3 * static_cast<size_t>(capacity - 1)) {
        return false;
    }
    std::vector<ProWchar> whole(bytes + 1, 0);
    WstringFromString(whole.data(), static_cast<int>(whole.size()), text);
    int length = WstringLength(whole.data(), static_cast<int>(whole.size()));
    bool fits = length < capacity;
    if (fits) {
        std::copy(whole.begin(), whole.begin() + length + 1, buffer);
    }
    WipeBytes(whole.data(), whole.size() * sizeof(ProWchar));
    return fits;
}
