// The client library's text helpers. The conversions respect the buffer size
// they are given and always terminate the result.
#include <cstdlib>
#include <cstring>
#include <new>

#include "ProString.h"
#include "toolkit_strings.h"
#include "unicode.h"

int WstringLength(const ProWchar* text, int limit)
{
    int length = 0;
    while (text != nullptr && length < limit && text[length] != 0) {
        ++length;
    }
    return length;
}

ProWchar* WstringFromString(ProWchar* buffer, int capacity, const char* text)
{
    standin::CopyWide(standin::Utf8ToUtf16(text == nullptr ? "" : text), buffer, capacity);
    return buffer;
}

char* StringFromWstring(char* buffer, int capacity, const ProWchar* text)
{
    if (buffer == nullptr || capacity <= 0) {
        return buffer;
    }
    std::string narrow = standin::Utf16ToUtf8(text == nullptr ? u"" : text);
    size_t length = narrow.size() < static_cast<size_t>(capacity - 1) ? narrow.size() : static_cast<size_t>(capacity - 1);
    // Never leave part of a UTF-8 sequence at the cut.
    while (length > 0 && length < narrow.size() && (static_cast<unsigned char>(narrow[length]) & 0xC0) == 0x80) {
        --length;
    }
    std::memcpy(buffer, narrow.data(), length);
    buffer[length] = 0;
    return buffer;
}

namespace standin {

ProWchar* NewToolkitString(std::u16string_view text)
{
    auto* copy = static_cast<ProWchar*>(std::calloc(text.size() + 1, sizeof(ProWchar)));
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    text.copy(copy, text.size());
    return copy;
}

}  // namespace standin

void ToolkitStringRelease(ProWchar* text) { std::free(text); }
