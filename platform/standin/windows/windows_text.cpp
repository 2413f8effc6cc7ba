// UTF-16 to UTF-8 as the Windows conversion does it for CP_UTF8.
#include <cstring>
#include <string>

#include "platform/standin/session/unicode.h"
#include "windows.h"

// Converts the whole input at once and returns its byte count; with wideLength -1 the input runs
// to its first zero and the count includes a terminating zero byte, so "ab" gives 3.
int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const WCHAR* wide, int wideLength, char* output,
                        int outputSize, const char* /*defaultChar*/, BOOL* usedDefaultChar)
{
    if (usedDefaultChar != nullptr) {
        *usedDefaultChar = FALSE;
    }
    if (codePage != CP_UTF8 || wide == nullptr || wideLength == 0 || wideLength < -1 || outputSize < 0) {
        return 0;
    }
    std::u16string_view input = wideLength == -1 ? std::u16string_view(wide)
                                                 : std::u16string_view(wide, static_cast<size_t>(wideLength));
    std::string converted = standin::Utf16ToUtf8(input);
    if (wideLength == -1) {
        converted.push_back('\0');
    }
    int needed = static_cast<int>(converted.size());
    // An outputSize of 0 only asks for the size and leaves output untouched.
    if (outputSize == 0) {
        return needed;
    }
    // A buffer that is too small gets nothing written and yields 0, never a partial conversion.
    if (output == nullptr || outputSize < needed) {
        return 0;
    }
    std::memcpy(output, converted.data(), converted.size());
    return needed;
}
