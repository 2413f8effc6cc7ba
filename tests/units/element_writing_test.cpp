// How writers attach elements and attributes.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/standin_test.h"
#include "writer/append_attribute.h"
#include "writer/element_scope.h"
#include "writer/writer_state.h"

namespace {

std::string Printed(const TiXmlElement& element) { return PrintedXml(element); }

TEST(AppendAttribute, KeepsDuplicatesInAppendOrder)
{
    TiXmlElement element("Mesh");
    element.SetAttribute("numVertices", 2);
    AppendAttribute(&element, "v0", "1 2 3");
    AppendAttribute(&element, std::string("v0"), std::string("4 5 6"));
    AppendAttribute(&element, "tri0", "0 1 2");
    EXPECT_EQ(Printed(element), R"(<Mesh numVertices="2" v0="1 2 3" v0="4 5 6" tri0="0 1 2" />)");
}

TEST(AppendAttribute, SetAttributeStillOverwritesInPlace)
{
    TiXmlElement element("E");
    element.SetAttribute("a", "1");
    element.SetAttribute("a", "2");
    AppendAttribute(&element, "b", "3");
    element.SetAttribute("b", "4");
    EXPECT_EQ(Printed(element), R"(<E a="2" b="4" />)");
}

TEST(AppendAttribute, ManyAttributesAreFreedWithTheirElement)
{
    auto* element = new TiXmlElement("Mesh");
    for (int i = 0; i < 10000; ++i) {
        AppendAttribute(element, "v" + std::to_string(i), "0 0 0");
    }
    EXPECT_STREQ(element->LastAttribute()->Name(), "v9999");
    delete element;
}

// What an element prints into a file, the road the description is saved by.
std::string SavedToFile(const TiXmlElement& element)
{
    char* data = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&data, &size);
    element.Print(file, 0);
    std::fclose(file);
    std::string text(data, size);
    std::free(data);
    return text;
}

TEST(AppendAttribute, SavesTheBytesTinyXmlSavesForTheSameText)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"v0", "0.00125 -0.5 1e+06"},
        {"tri7", "0 1 2"},
        {"empty", ""},
        {"amp", "a & b"},
        {"markup", "<x>"},
        {"quoted", "say \"hi\""},
        {"apostrophe", "it's"},
        {"control", "tab\there"},
        {"utf8", "\xc3\xa4 \xe2\x82\xac"},
        {"long", std::string(300, '7')},
        {"n&me", "1"},
    };
    for (const auto& [name, value] : cases) {
        TiXmlElement expected("E");
        expected.SetAttribute(name, value);
        TiXmlElement appended("E");
        AppendAttribute(&appended, name, value);
        AppendAttribute(&appended, name.c_str(), value.c_str());
        std::string once = SavedToFile(expected);
        std::string attribute = once.substr(2, once.size() - 5);  // between "<E" and " />"
        EXPECT_EQ(SavedToFile(appended), "<E" + attribute + attribute + " />") << name;
    }
}

TEST(ElementScope, LinksChildrenInTheOrderTheirWritersRan)
{
    ResetWriterState();
    TiXmlElement root("PMI");
    currentParent = &root;
    {
        ElementScope product("Product");
        product->SetAttribute("familyInstanceName", "N/A");
        {
            ElementScope component("ProductComponent");
            EXPECT_EQ(currentParent, component.get());
        }
        EXPECT_EQ(currentParent, product.get());
        EXPECT_EQ(root.FirstChild(), nullptr);  // linked only when complete
    }
    {
        ElementScope component("Component");
    }
    EXPECT_EQ(currentParent, &root);
    EXPECT_EQ(Printed(root),
              R"(<PMI><Product familyInstanceName="N/A"><ProductComponent /></Product><Component /></PMI>)");
    ResetWriterState();
}

}  // namespace
