#include "writer/append_attribute.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

// TinyXML keeps an element's attributes in a private ring around a sentinel
// and offers no public append. Its own add asserts that the name is new, a
// search over the whole list. Explicit instantiation may name private
// members, so these four accessors reach the ring without a patched copy of
// the library; nothing else in the program touches TinyXML's internals.
namespace {

template <typename Tag, typename Tag::type Member>
struct MemberAccess {
    friend typename Tag::type Get(Tag) { return Member; }
};

struct AttributeSetOf {
    using type = TiXmlAttributeSet TiXmlElement::*;
    friend type Get(AttributeSetOf);
};
struct SentinelOf {
    using type = TiXmlAttribute TiXmlAttributeSet::*;
    friend type Get(SentinelOf);
};
struct PrevOf {
    using type = TiXmlAttribute* TiXmlAttribute::*;
    friend type Get(PrevOf);
};
struct NextOf {
    using type = TiXmlAttribute* TiXmlAttribute::*;
    friend type Get(NextOf);
};

template struct MemberAccess<AttributeSetOf, &TiXmlElement::attributeSet>;
template struct MemberAccess<SentinelOf, &TiXmlAttributeSet::sentinel>;
template struct MemberAccess<PrevOf, &TiXmlAttribute::prev>;
template struct MemberAccess<NextOf, &TiXmlAttribute::next>;

void LinkLast(TiXmlElement* element, TiXmlAttribute* attribute)
{
    TiXmlAttribute& sentinel = (element->*Get(AttributeSetOf{})).*Get(SentinelOf{});
    TiXmlAttribute* last = sentinel.*Get(PrevOf{});
    attribute->*Get(NextOf{}) = &sentinel;
    attribute->*Get(PrevOf{}) = last;
    last->*Get(NextOf{}) = attribute;
    sentinel.*Get(PrevOf{}) = attribute;
}

void MarkDocumentError(TiXmlElement* element)
{
    TiXmlNode* node = element;
    while (node != nullptr && node->ToDocument() == nullptr) {
        node = node->Parent();
    }
    if (node == nullptr) {
        return;
    }
    TiXmlDocument* document = node->ToDocument();
    if (!document->Error()) {
        document->SetError(TiXmlBase::TIXML_ERROR, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    }
}

// TinyXML escapes the five markup characters and control characters, and
// prints every other byte as it is.
constexpr std::array<bool, 256> kPrintedAsIs = [] {
    std::array<bool, 256> table{};
    for (int c = 32; c < 256; ++c) {
        table[c] = c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    }
    return table;
}();

bool PrintsVerbatim(std::string_view text)
{
    for (unsigned char c : text) {
        if (!kPrintedAsIs[c]) {
            return false;
        }
    }
    return true;
}

// An attribute that prints the bytes TinyXML would print for it, without
// TinyXML's character-by-character escaping, which is most of the time a
// large mesh takes to save. Only texts that need no escaping get one. The
// element's printer reaches it through the virtual Print.
class VerbatimAttribute final : public TiXmlAttribute {
public:
    using TiXmlAttribute::TiXmlAttribute;

    void Print(FILE* file, int /*depth*/) const override
    {
        const std::string& name = NameTStr();
        const std::string& value = ValueStr();
        // name="value" in one write where it fits, as mesh attributes do
        char text[128];
        size_t size = name.size() + value.size() + 3;
        if (size > sizeof text) {
            std::fprintf(file, "%s=\"%s\"", name.c_str(), value.c_str());
            return;
        }
        char* end = std::copy(name.begin(), name.end(), text);
        *end++ = '=';
        *end++ = '"';
        end = std::copy(value.begin(), value.end(), end);
        *end = '"';
        std::fwrite(text, 1, size, file);
    }
};

template <typename Text>
TiXmlAttribute* NewAttribute(const Text& name, const Text& value)
{
    if (PrintsVerbatim(name) && PrintsVerbatim(value)) {
        return new (std::nothrow) VerbatimAttribute(name, value);
    }
    return new (std::nothrow) TiXmlAttribute(name, value);
}

template <typename Text>
void Append(TiXmlElement* element, const Text& name, const Text& value)
{
    if (element == nullptr) {
        return;
    }
    TiXmlAttribute* attribute = NewAttribute(name, value);
    if (attribute == nullptr) {
        MarkDocumentError(element);
        return;
    }
    LinkLast(element, attribute);
}

}  // namespace

void AppendAttribute(TiXmlElement* element, const std::string& name, const std::string& value)
{
    Append(element, name, value);
}

void AppendAttribute(TiXmlElement* element, const char* name, const char* value)
{
    Append(element, name, value);
}

void AppendAttributeNode(TiXmlElement* element, TiXmlAttribute* attribute)
{
    LinkLast(element, attribute);
}
