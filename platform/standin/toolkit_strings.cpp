/*
 * Heap copies of narrow and wide texts, terminated, that callers own and hand back to the release
 * calls. Each copy comes from new[], so the release calls and WstringArrayRelease free it with
 * delete[].
 */
#include "toolkit_strings.h"

#include <algorithm>

#include "ProString.h"
#include "arrays.h"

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

// A null text is reported as bad input rather than ignored.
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

// Every element up to the array's count is freed with delete[], so each one must come from
// NewToolkitString here. Then the array itself goes back to FreeArray. A negative count from
// ArrayCount is bad input, and in that case nothing is freed.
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
