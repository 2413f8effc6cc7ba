/*
 * Converts between UTF-16 and UTF-8 and moves UTF-16 text into and out of fixed-size,
 * zero-terminated buffers. Malformed input never stops a conversion: an unpaired surrogate or a
 * byte that starts no valid UTF-8 sequence becomes U+FFFD and the walk goes on.
 */
#include "platform/standin/session/unicode.h"

namespace standin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The byte count follows the code point's range: U+00E9 takes two bytes, C3 A9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Room for the longest result, so that the text is never moved while it
    // is built and no partial copy of a secret is left behind.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        // A high surrogate followed by a low one is a pair: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = U+1F600, four bytes, and the low unit is skipped.
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(out, c);
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // There are never more units than bytes: a four-byte sequence gives two units.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c = kReplacement;
        size_t length = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
        }
        if (length > 1) {
            bool complete = i + length <= text.size();
            char32_t value = b & (0x7F >> length);
            for (size_t k = 1; complete && k < length; ++k) {
                unsigned char cont = static_cast<unsigned char>(text[i + k]);
                if ((cont & 0xC0) != 0x80) {
                    complete = false;
                } else {
                    value = (value << 6) | (cont & 0x3F);
                }
            }
            static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
            // A truncated, overlong, surrogate or out-of-range sequence falls back to one byte:
            // the lead becomes U+FFFD, and each continuation byte after it, matching no lead
            // pattern, becomes U+FFFD as well.
            if (complete && value >= kMinimum[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                c = value;
            } else {
                length = 1;
            }
        }
        // Code points above U+FFFF are split back into a surrogate pair.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

void CopyWide(std::u16string_view text, char16_t* buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0) {
        return;
    }
    size_t length = text.size() < static_cast<size_t>(capacity - 1) ? text.size() : static_cast<size_t>(capacity - 1);
    // When the text is cut, a high surrogate left last would lose its partner, so it is dropped
    // too: capacity 4 with five units keeps three, or two if the third is a high surrogate.
    if (length > 0 && length < text.size() && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) {
        --length;
    }
    // The terminating zero always fits, since length is at most capacity - 1.
    text.copy(buffer, length);
    buffer[length] = 0;
}

std::u16string_view WideInBuffer(const char16_t* buffer, int capacity)
{
    size_t length = 0;
    // Stops at the first zero or after capacity units, so a buffer without a terminator is never
    // read past its capacity; a null buffer gives an empty view.
    while (buffer != nullptr && static_cast<int>(length) < capacity && buffer[length] != 0) {
        ++length;
    }
    return std::u16string_view(buffer, length);
}

}  // namespace standin
