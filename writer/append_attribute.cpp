#include "writer/append_attribute.h"

#include <tinyxml.h>

#include <string>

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

// A failed allocation throws, as every other allocation of the writer does,
// and ends the run: an attribute is never dropped in silence.
template <typename Text>
void Append(TiXmlElement* element, const Text& name, const Text& value)
{
    if (element == nullptr) {
        return;
    }
    LinkLast(element, new TiXmlAttribute(name, value));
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
