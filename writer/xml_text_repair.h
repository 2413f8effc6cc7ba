// Texts every XML 1.0 reader accepts, whatever the model and the command line
// handed the writer. TinyXML prints every byte from 0x20 up as it is and
// control characters as character references, so a text that is not UTF-8,
// or holds a character XML cannot carry, would make the description
// unreadable while the run reports success.
#pragma once

#include <string>
#include <string_view>

class TiXmlDocument;

// U+FFFD in UTF-8, what stands for each character that cannot be kept.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// When `text` holds a character XML 1.0 cannot carry (a C0 control other
// than tab, line feed and carriage return; U+FFFE; U+FFFF) or bytes that are
// not UTF-8, fills `repaired` with the text in which each of them (each
// maximal ill-formed byte run, as Unicode counts them) has become U+FFFD and
// the rest is kept, and returns true. Otherwise returns false and leaves
// `repaired` alone: a sound text costs one scan and no allocation.
bool RepairXmlText(std::string_view text, std::string& repaired);

// Repairs every attribute value, text and comment of the document before it
// is saved; the first place repaired is logged at level 3, once per run.
void RepairDocumentTexts(TiXmlDocument& document);
