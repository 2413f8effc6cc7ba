// How writers attach elements and attributes.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "append_attribute.h"
#include "element_scope.h"
#include "support/standin_test.h"
#include "writer_state.h"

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
