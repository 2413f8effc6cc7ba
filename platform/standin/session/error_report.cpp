#include "platform/standin/session/error_report.h"

#include <fmt/format.h>

#include <cstdio>

namespace standin {
namespace {

constexpr struct {
    char character;
    const char* escape;
} kNamedEscapes[] = {{'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};

// Named escapes are tried first; any other control byte, such as 0x1b, becomes \x1b.
void AppendControl(std::string& out, unsigned char c)
{
    for (const auto& named : kNamedEscapes) {
        if (named.character == static_cast<char>(c)) {
            out += named.escape;
            return;
        }
    }
    out += fmt::format("\\x{:02x}", c);
}

// The length of the valid UTF-8 sequence at the start of `text`, and its
// code point; 0 when the first byte starts none.
size_t Utf8Sequence(std::string_view text, char32_t& codePoint)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || text.size() < length) {
        return 0;
    }
    // The lead byte keeps only its payload bits: 0x1F for a two-byte sequence, 0x0F for three,
    // 0x07 for four.
    codePoint = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms are rejected by the smallest code point each length may hold: E0 80 80
    // decodes to 0, below 0x800, so it gives 0.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < kSmallest[length] || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string PrintableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            AppendControl(out, c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        size_t length = Utf8Sequence(text.substr(i), codePoint);
        // A byte that starts no valid sequence is shown alone and the walk resumes at the next
        // byte, so one bad byte never hides the valid text after it.
        if (length == 0) {
            out += fmt::format("\\x{:02x}", c);
            ++i;
        } else if (codePoint < 0xA0) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(codePoint));
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

void ReportFileError(std::string_view what, const std::filesystem::path& file, std::string_view reason)
{
    // The whole line is formatted first, so that it is handed to standard error in a single fputs,
    // and is then flushed.
    std::string line = fmt::format("standin: {} {}: {}\n", what, PrintableText(file.string()), PrintableText(reason));
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace standin
