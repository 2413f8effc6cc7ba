/*
 * Copies at most kMaxUnits UTF-16 units into a zero-filled local array, so it is always
 * terminated, then has the toolkit narrow that into the buffer.
 */
#include "writer/annotations/gtol_text.h"

#include <algorithm>

#include "ProString.h"
#include "core/log_channel.h"

const char* GtolTextBuffer::Narrow(const ProWchar* text)
{
    ProWchar capped[kMaxUnits + 1] = {};
    int length = text == nullptr ? 0 : WstringLength(text, kMaxUnits + 1);
    if (length > kMaxUnits) {
        length = kMaxUnits;
        // Dropping a trailing high surrogate keeps the pair whole.
        bool highSurrogateAtCut = text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF;
        if (highSurrogateAtCut) {
            --length;
        }
        LogWarning("Geometric tolerance text truncated to {} characters", kMaxUnits);
    }
    if (length > 0) {
        std::copy(text, text + length, capped);
    }
    StringFromWstring(buffer_, capped);
    return buffer_;
}
