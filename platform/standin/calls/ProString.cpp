// The client library's texts: the conversions, which respect the buffer size
// they are given and always terminate the result, and the texts the calls
// hand out with their release.
#include <algorithm>
#include <cstring>

#include "ProString.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/session/unicode.h"
#include "platform/standin/windchill/password_hash.h"

int WstringLength(const ProWchar* text, int limit)
{
    return static_cast<int>(standin::WideInBuffer(text, limit).size());
}

ProWchar* WstringFromString(ProWchar* buffer, int capacity, const char* text)
{
    if (buffer == nullptr || capacity <= 0) {
        return buffer;
    }
    std::u16string wide = standin::Utf8ToUtf16(text == nullptr ? "" : text);
    standin::CopyWide(wide, buffer, capacity);
    standin::WipeSecret(wide.data(), wide.size() * sizeof(ProWchar));  // the text may be a password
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
    standin::WipeSecret(narrow.data(), narrow.size());
    return buffer;
}

namespace {

template <typename Char>
Char* Copy(std::basic_string_view<Char> text)
{
    Char* copy = new Char[text.size() + 1];
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = 0;
    return copy;
}

}  // namespace

namespace standin {

char* NewToolkitString(std::string_view text) { return Copy(text); }

ProWchar* NewToolkitString(std::u16string_view text) { return Copy(text); }

}  // namespace standin

ProError ToolkitStringRelease(char* text)
{
    if (text == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    delete[] text;
    return PRO_TK_NO_ERROR;
}

ProError ToolkitStringRelease(ProWchar* text)
{
    if (text == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    delete[] text;
    return PRO_TK_NO_ERROR;
}

ProError WstringArrayRelease(ProWchar** texts)
{
    int count = standin::ArrayCount(texts);
    if (count < 0) {
        return PRO_TK_BAD_INPUTS;
    }
    for (int i = 0; i < count; ++i) {
        delete[] texts[i];
    }
    standin::FreeArray(texts);
    return PRO_TK_NO_ERROR;
}
