// Adds an attribute at the end of an element's list without looking for one
// of the same name, in constant time. TinyXML's own SetAttribute searches the
// list first, which makes long runs of mesh attributes quadratic.
#pragma once

#include <string>

class TiXmlAttribute;
class TiXmlElement;

void AppendAttribute(TiXmlElement* element, const std::string& name, const std::string& value);
void AppendAttribute(TiXmlElement* element, const char* name, const char* value);

// Links an attribute node made by the caller, such as one that prints
// itself, as the element's last; the element deletes it with itself.
void AppendAttributeNode(TiXmlElement* element, TiXmlAttribute* attribute);
