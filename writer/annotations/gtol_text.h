// The narrow texts of geometric tolerances (value strings, datum names, the
// owner's name) go through the toolkit's own wide-to-narrow conversion, into
// one buffer that a writer zero-fills once and reuses for each text.
#pragma once

#include "ProTypes.h"

class GtolTextBuffer {
public:
    // A text is cut to this many UTF-16 units before it is converted, so
    // that even three bytes a unit and the terminator fit the buffer.
    static constexpr int kMaxUnits = 259;
    static constexpr int kBufferSize = 780;

    // The narrow form of `text`, valid until the next call; a longer text
    // is cut (never between the halves of a surrogate pair) with a warning.
    const char* Narrow(const ProWchar* text);

private:
    char buffer_[kBufferSize] = {};
};
