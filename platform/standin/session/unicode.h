// UTF-8 and UTF-16 conversions shared by the stand-in calls.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// Unpaired surrogates become U+FFFD, as the Windows conversion does.
std::string Utf16ToUtf8(std::u16string_view text);

// Malformed UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// Copies a text into a buffer of `capacity` characters the way the session
// fills name buffers: cut to capacity - 1 characters (never inside a
// surrogate pair) and always terminated.
void CopyWide(std::u16string_view text, char16_t* buffer, int capacity);

// The text a buffer of `capacity` characters holds: up to its terminator, or
// all of the buffer when it has none. A null buffer holds the empty text.
std::u16string_view WideInBuffer(const char16_t* buffer, int capacity);

}  // namespace standin
