// A long run of one element's attributes, such as a mesh's "v0", "v1", ...
// or "tri0", "tri1", ..., held as the text TinyXML prints for them. A mesh
// of a million triangles has two million such attributes; as TinyXML nodes
// they take five times the size of their text and most of a translation's
// time to allocate, touch and free. As one node holding the text in a few
// blocks they take little more than the text.
//
// The element's printer reaches the run through the virtual Print, which
// saves it in place of the attributes it holds. To the rest of TinyXML it
// is one attribute named after what the run holds ("v", "tri") with an
// empty value: a walk over the document's attributes finds nothing in it
// to read or mend, and its text is only the numbers and names its writer
// formats, which need no escaping. (The name must not be empty: TinyXML
// takes an attribute of empty name and value for the end of the list.)
// TinyXML's own copies (Clone) and its TiXmlPrinter know nothing of the
// text; the description is only ever saved with SaveFile.
#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>
#include <tinyxml.h>

#include <cstdio>
#include <memory>
#include <vector>

class AttributeRun final : public TiXmlAttribute {
public:
    explicit AttributeRun(const char* name) : TiXmlAttribute(name, "") {}

    // The most one Add may print.
    static constexpr size_t kLongestAttribute = 128;

    // Adds one attribute: `format` (compiled with FMT_COMPILE) prints it as
    // ` name="value"`, a blank first, from texts that need no escaping.
    template <typename CompiledFormat, typename... Args>
    void Add(const CompiledFormat& format, const Args&... args)
    {
        Block& block = Room();
        char* end = fmt::format_to(block.text.get() + block.size, format, args...);
        block.size = static_cast<size_t>(end - block.text.get());
    }

    void Print(FILE* file, int depth) const override;

private:
    struct Block {
        std::unique_ptr<char[]> text;
        size_t size;
        size_t capacity;
    };

    // The last block, with at least kLongestAttribute bytes free.
    Block& Room();

    std::vector<Block> blocks_;
};

// A new, empty run of that name linked as the element's last attribute;
// the element owns it. Add at least one attribute to it, since the element
// prints a blank before every attribute, this one included.
AttributeRun* AppendAttributeRun(TiXmlElement* element, const char* name);
