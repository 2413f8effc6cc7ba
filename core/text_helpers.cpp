/*
 * Converts the toolkit's UTF-16 texts to UTF-8 with WideCharToMultiByte, copying the fixed name
 * and path buffers into terminated ones first, and offers a path-length test and small string
 * helpers.
 */
#include "core/text_helpers.h"

#include <vector>

#include "ProString.h"
#include "windows.h"

std::string WideToUtf8(const ProWchar* text)
{
    if (text == nullptr) {
        return {};
    }
    // With length -1 the size counts the terminating zero, so the buffer below holds the whole
    // text and its end.
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer.data(), size, nullptr, nullptr) <= 0) {
        return {};
    }
    return std::string(buffer.data());
}

namespace {

template <size_t N>
std::string BoundedWideToUtf8(const ProWchar (&buffer)[N])
{
    // One extra zeroed slot means the copy ends in a zero even when the buffer is full, and
    // copying stops at the buffer's own first zero.
    ProWchar terminated[N + 1] = {};
    for (size_t i = 0; i < N && buffer[i] != 0; ++i) {
        terminated[i] = buffer[i];
    }
    return WideToUtf8(static_cast<const ProWchar*>(terminated));
}

}  // namespace

std::string WideNameToUtf8(const ProName& name) { return BoundedWideToUtf8(name); }

std::string WidePathToUtf8(const ProPath& path) { return BoundedWideToUtf8(path); }

bool FitsWidePath(const std::string& text)
{
    // Two spare characters: a conversion that must cut may drop the half of a
    // surrogate pair, and a too long text must still show as too long.
    ProWchar probe[PRO_PATH_SIZE + 2] = {};
    WstringFromString(probe, text.c_str());
    // Fewer than PRO_PATH_SIZE characters leaves room for the terminator; a text that was cut
    // fills the probe and fails.
    return WstringLength(probe, PRO_PATH_SIZE + 2) < PRO_PATH_SIZE;
}

std::string StringOrNull(const char* text)
{
    return text == nullptr ? std::string("null") : std::string(text);
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    // Adding 32 maps 'A' to 'a' through 'Z' to 'z'; bytes at 0x80 and above stay as they are.
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}
