#include "writer/xml_text_repair.h"

#include <tinyxml.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/log_channel.h"
#include "writer/writer_state.h"

namespace {

// ASCII bytes XML carries: tab, line feed, carriage return and 0x20 to 0x7F.
constexpr std::array<bool, 256> kFitAscii = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c) {
        table[c] = true;
    }
    table['\t'] = table['\n'] = table['\r'] = true;
    return table;
}();

struct Sequence {
    std::size_t length;  // bytes taken: the character, or the ill-formed run
    bool fit;            // a UTF-8 character XML carries
};

unsigned char ByteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// The UTF-8 sequence led by a byte from 0x80 up. Its second byte has a
// narrower range after some lead bytes, which keeps out over-long forms,
// encoded surrogates and code points above U+10FFFF.
Sequence NonAsciiSequenceAt(std::string_view text, std::size_t i)
{
    unsigned char lead = ByteAt(text, i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};  // a continuation byte, C0, C1 or F5 to FF
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) {
            return {k, false};
        }
        unsigned char byte = ByteAt(text, i + k);
        if (byte < low || byte > high) {
            return {k, false};
        }
        low = 0x80;
        high = 0xBF;
    }
    // U+FFFE and U+FFFF are UTF-8 but no XML characters.
    bool nonCharacter = lead == 0xEF && ByteAt(text, i + 1) == 0xBF && ByteAt(text, i + 2) >= 0xBE;
    return {length, !nonCharacter};
}

Sequence SequenceAt(std::string_view text, std::size_t i)
{
    unsigned char byte = ByteAt(text, i);
    if (byte < 0x80) {
        return {1, kFitAscii[byte]};
    }
    return NonAsciiSequenceAt(text, i);
}

// True when all eight bytes lie from 0x20 to 0x7F: no high bit, and no
// byte below 0x20, which would borrow into its high bit.
bool AllPrintableAscii(std::uint64_t word)
{
    constexpr std::uint64_t kSpaces = 0x2020202020202020;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    return ((word | (word - kSpaces)) & kHighBits) == 0;
}

// Where the run of printable ASCII from `from` ends, the bulk of every
// description: numbers, names and words. Eight bytes at a time.
std::size_t PrintableAsciiRunEnd(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    std::uint64_t word = 0;
    for (; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (!AllPrintableAscii(word)) {
            break;
        }
    }
    while (i < text.size() && ByteAt(text, i) >= 0x20 && ByteAt(text, i) < 0x80) {
        ++i;
    }
    return i;
}

// Where the run of characters XML carries that starts at `from` ends.
std::size_t FitRunEnd(std::string_view text, std::size_t from)
{
    std::size_t i = PrintableAsciiRunEnd(text, from);
    while (i < text.size()) {
        Sequence sequence = SequenceAt(text, i);
        if (!sequence.fit) {
            break;
        }
        i = PrintableAsciiRunEnd(text, i + sequence.length);
    }
    return i;
}

}  // namespace

bool RepairXmlText(std::string_view text, std::string& repaired)
{
    std::size_t i = FitRunEnd(text, 0);
    if (i == text.size()) {
        return false;
    }
    repaired.assign(text.substr(0, i));
    while (i < text.size()) {
        // Here starts a character that cannot be kept.
        i += SequenceAt(text, i).length;
        repaired.append(kReplacementCharacter);
        std::size_t end = FitRunEnd(text, i);
        repaired.append(text.substr(i, end - i));
        i = end;
    }
    return true;
}

namespace {

// Names the first repaired place, once per run.
void ReportRepair(const TiXmlNode& node, const TiXmlAttribute* attribute)
{
    if (unfitTextReported) {
        return;
    }
    unfitTextReported = true;
    constexpr std::string_view kReplaced = "Replaced characters that XML cannot carry with U+FFFD, first in";
    if (attribute != nullptr) {
        LogWarning("{} attribute \"{}\" of element \"{}\"", kReplaced, attribute->Name(), node.Value());
    } else if (node.ToComment() != nullptr) {
        LogWarning("{} a comment", kReplaced);
    } else {
        const TiXmlNode* parent = node.Parent();
        LogWarning("{} the text of element \"{}\"", kReplaced, parent != nullptr ? parent->Value() : "");
    }
}

void RepairAttributes(TiXmlElement& element, std::string& repaired)
{
    for (TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr; attribute = attribute->Next()) {
        if (RepairXmlText(attribute->ValueStr(), repaired)) {
            attribute->SetValue(repaired);
            ReportRepair(element, attribute);
        }
    }
}

// Element names are the writer's own; only what it was given needs a look.
void RepairNode(TiXmlNode& node, std::string& repaired)
{
    if (TiXmlElement* element = node.ToElement()) {
        RepairAttributes(*element, repaired);
    } else if ((node.ToText() != nullptr || node.ToComment() != nullptr) &&
               RepairXmlText(node.ValueStr(), repaired)) {
        node.SetValue(repaired);
        ReportRepair(node, nullptr);
    }
}

// The node after `node` in document order, without recursion: a deep
// description cannot exhaust the stack.
TiXmlNode* NextInDocument(TiXmlNode* node, const TiXmlNode* root)
{
    if (node->FirstChild() != nullptr) {
        return node->FirstChild();
    }
    while (node != root) {
        if (node->NextSibling() != nullptr) {
            return node->NextSibling();
        }
        node = node->Parent();
    }
    return nullptr;
}

}  // namespace

void RepairDocumentTexts(TiXmlDocument& document)
{
    std::string repaired;
    for (TiXmlNode* node = document.FirstChild(); node != nullptr; node = NextInDocument(node, &document)) {
        RepairNode(*node, repaired);
    }
}
