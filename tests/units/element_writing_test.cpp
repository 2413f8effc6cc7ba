// How writers attach elements and attributes.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/standin_test.h"
#include "tests/support/temp_folder.h"
#include "writer/append_attribute.h"
#include "writer/attribute_run.h"
#include "writer/element_scope.h"
#include "writer/writer_state.h"

namespace {

// Shorthand for PrintedXml, used to compare an element's printed text.
std::string Printed(const TiXmlElement& element) { return PrintedXml(element); }

// AppendAttribute adds at the end without looking for an existing name, unlike SetAttribute, so
// "v0" appears twice. It takes both C strings and std::string.
TEST(AppendAttribute, KeepsDuplicatesInAppendOrder)
{
    TiXmlElement element("Mesh");
    element.SetAttribute("numVertices", 2);
    AppendAttribute(&element, "v0", "1 2 3");
    AppendAttribute(&element, std::string("v0"), std::string("4 5 6"));
    AppendAttribute(&element, "tri0", "0 1 2");
    // Saved as they stand: a reader would refuse the repeated name.
    EXPECT_EQ(SavedText(element), R"(<Mesh numVertices="2" v0="1 2 3" v0="4 5 6" tri0="0 1 2" />)");
}

// SetAttribute still finds a name that AppendAttribute added and replaces its value in place, so
// "b" keeps its position and shows "4".
TEST(AppendAttribute, SetAttributeStillOverwritesInPlace)
{
    TiXmlElement element("E");
    element.SetAttribute("a", "1");
    element.SetAttribute("a", "2");
    AppendAttribute(&element, "b", "3");
    element.SetAttribute("b", "4");
    EXPECT_EQ(Printed(element), R"(<E a="2" b="4" />)");
}

// 10000 appended attributes stay in append order, and deleting the element releases all of them
// with it.
TEST(AppendAttribute, ManyAttributesAreFreedWithTheirElement)
{
    auto* element = new TiXmlElement("Mesh");
    for (int i = 0; i < 10000; ++i) {
        AppendAttribute(element, "v" + std::to_string(i), "0 0 0");
    }
    EXPECT_STREQ(element->LastAttribute()->Name(), "v9999");
    delete element;
}

// For each name and value, two appended copies must save as exactly the attribute TinyXML writes
// through SetAttribute, doubled. So escaping of ampersands, markup, quotes, control characters and
// non-ASCII bytes matches, even in the name.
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
        std::string once = SavedText(expected);
        // The saved text is "<E", then the attribute, then " />". Starting at index 2 and dropping
        // 2 + 3 characters leaves just the attribute with its leading blank.
        std::string attribute = once.substr(2, once.size() - 5);  // between "<E" and " />"
        EXPECT_EQ(SavedText(appended), "<E" + attribute + attribute + " />") << name;
    }
}

// The bytes of a description file holding the element, saved by TinyXML.
std::string SavedFile(TiXmlElement* element)
{
    TempFolder folder;
    std::string path = (folder / "saved.xml").string();
    TiXmlDocument document;
    // LinkEndChild hands the element to the document, which deletes it, so callers pass new
    // elements and never free them.
    document.LinkEndChild(element);
    EXPECT_TRUE(document.SaveFile(path.c_str()));
    return ReadFile(path);
}

// A point list and a triangle list between ordinary attributes, once as
// TinyXML's own attribute nodes and once as runs.
struct MeshLists {
    std::vector<std::array<double, 3>> points;
    std::vector<std::array<int, 3>> triangles;
};

// Builds the reference element. Each point and triangle is its own TiXmlAttribute, appended in
// order and formatted with "{:g}", after its count attribute. The caller owns the result.
TiXmlElement* WithTinyXmlAttributes(const MeshLists& lists)
{
    auto* element = new TiXmlElement("SurfaceMesh");
    element->SetAttribute("numVertices", static_cast<int>(lists.points.size()));
    for (size_t i = 0; i < lists.points.size(); ++i) {
        const auto& p = lists.points[i];
        std::string value = fmt::format("{:g} {:g} {:g}", p[0], p[1], p[2]);
        AppendAttributeNode(element, new TiXmlAttribute(fmt::format("v{}", i), value));
    }
    element->SetAttribute("numTriangles", static_cast<int>(lists.triangles.size()));
    for (size_t i = 0; i < lists.triangles.size(); ++i) {
        const auto& t = lists.triangles[i];
        std::string value = fmt::format("{} {} {}", t[0], t[1], t[2]);
        AppendAttributeNode(element, new TiXmlAttribute(fmt::format("tri{}", i), value));
    }
    // A child element makes the start tag end in ">" rather than " />", which the expected text
    // below relies on.
    element->LinkEndChild(new TiXmlElement("Points"));
    return element;
}

// Builds the same element through runs. Each Add writes one whole attribute (leading blank, name,
// quotes and value) from a compiled format, so the run's text must equal what the separate nodes
// save.
TiXmlElement* WithRuns(const MeshLists& lists)
{
    auto* element = new TiXmlElement("SurfaceMesh");
    element->SetAttribute("numVertices", static_cast<int>(lists.points.size()));
    // The run takes its place right after numVertices, so the attribute order matches the
    // reference element.
    AttributeRun* points = AppendAttributeRun(element, "v");
    for (size_t i = 0; i < lists.points.size(); ++i) {
        const auto& p = lists.points[i];
        points->Add(FMT_COMPILE(" v{}=\"{:g} {:g} {:g}\""), i, p[0], p[1], p[2]);
    }
    element->SetAttribute("numTriangles", static_cast<int>(lists.triangles.size()));
    AttributeRun* triangles = AppendAttributeRun(element, "tri");
    for (size_t i = 0; i < lists.triangles.size(); ++i) {
        const auto& t = lists.triangles[i];
        triangles->Add(FMT_COMPILE(" tri{}=\"{} {} {}\""), i, t[0], t[1], t[2]);
    }
    element->LinkEndChild(new TiXmlElement("Points"));
    return element;
}

// The values include negative zero, the smallest subnormal, NaN, both infinities, DBL_MAX and
// INT_MIN. "{:g}" keeps six significant digits, so DBL_MAX saves as 1.79769e+308 and 5e-324 as
// 4.94066e-324.
TEST(AttributeRun, SavesWhatTinyXmlSavesForTheSameAttributes)
{
    const MeshLists lists = {
        {{0, 0, 0},
         {1, 2, 3},
         {-0.0, 1e-05, 1234567},
         {0.1f, 1e300, -1e-300},
         {DBL_MAX, -DBL_MAX, 5e-324},
         {NAN, INFINITY, -INFINITY},
         {0.000123456789, 123456.7, -99999.95}},
        {{0, 1, 2}, {INT_MIN, INT_MAX, -1}, {5, 5, 5}},
    };
    std::string expected = SavedFile(WithTinyXmlAttributes(lists));
    EXPECT_EQ(SavedFile(WithRuns(lists)), expected);
    EXPECT_NE(expected.find(R"( v4="1.79769e+308 -1.79769e+308 4.94066e-324" )"), std::string::npos) << expected;
    EXPECT_NE(expected.find(R"( numTriangles="3" tri0="0 1 2" tri1="-2147483648 2147483647 -1" tri2="5 5 5">)"),
              std::string::npos)
        << expected;
}

// 20000 points and triangles push the saved file beyond one MiB, and it must still match the
// separate-node output byte for byte.
TEST(AttributeRun, ALongRunSavesEveryAttributeAcrossItsBlocks)
{
    MeshLists lists;
    for (int i = 0; i < 20000; ++i) {
        lists.points.push_back({i * 0.001, -i / 7.0, std::sqrt(i)});
        lists.triangles.push_back({i, i + 1, i * 3});
    }
    std::string saved = SavedFile(WithRuns(lists));
    EXPECT_GT(saved.size(), 1024u * 1024);
    EXPECT_EQ(saved, SavedFile(WithTinyXmlAttributes(lists)));
}

// A walk over the attributes sees the run as one attribute, named by its prefix "v", with an empty
// value. Saving writes v0 and v1 in its place, between "first" and "last".
TEST(AttributeRun, AWalkOverTheAttributesSeesOneNamedAttributeWithAnEmptyValue)
{
    TiXmlElement element("Points");
    element.SetAttribute("first", "1");
    AttributeRun* run = AppendAttributeRun(&element, "v");
    run->Add(FMT_COMPILE(" v{}=\"{}\""), 0, 1.5);
    run->Add(FMT_COMPILE(" v{}=\"{}\""), 1, 2.5);
    element.SetAttribute("last", "2");
    std::vector<std::pair<std::string, std::string>> seen;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
        seen.emplace_back(a->Name(), a->Value());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"first", "1"}, {"v", ""}, {"last", "2"}}));
    EXPECT_EQ(SavedText(element), R"(<Points first="1" v0="1.5" v1="2.5" last="2" />)");
}

// An ElementScope makes its element the current parent while it lives, restores the previous
// parent when it ends, and links the element only then. So the root stays childless while Product
// is open, and siblings appear in the order their scopes closed.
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
    // currentParent is global and would otherwise keep pointing at the root, which ends with this
    // test.
    ResetWriterState();
}

}  // namespace
