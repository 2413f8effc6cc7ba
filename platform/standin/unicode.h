// UTF-8 and UTF-16 conversions shared by the stand-in calls.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// Unpaired surrogates become U+FFFD, as the Windows conversion does.
std::string Utf16ToUtf8(std::u16string_view text);

// Malformed UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace standin
