// Whole runs over the bundled gearbox (an assembly in inches holding parts in
// millimetres) through the caller and its pipe: the product structure in the
// written description, a session lost during the walk, and the preparations
// that bring the model into shape before the walk.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

const std::string kGearbox = std::string(EXAMPLES_DIR) + "/gearbox.asm";
const std::string kLoaded = Message(2, "ProMdlFiletypeLoad DONE");
const std::string kTraversal = "scope\nTraverseModel\n";

// The first `count` lines (all of them when there are fewer).
std::vector<std::string> First(const std::vector<std::string>& lines, size_t count)
{
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(count, lines.size()))};
}

// The child elements, each as its name followed by its "name" attribute when it has one.
std::vector<std::string> Children(const TiXmlElement* element)
{
    std::vector<std::string> children;
    for (const TiXmlElement* child = element != nullptr ? element->FirstChildElement() : nullptr; child != nullptr;
         child = child->NextSiblingElement()) {
        const char* name = child->Attribute("name");
        children.push_back(child->ValueStr() + (name != nullptr ? std::string(" ") + name : ""));
    }
    return children;
}

// The child `value` whose "name" is `name`, or null.
const TiXmlElement* Named(const TiXmlElement* parent, const char* value, const std::string& name)
{
    for (const TiXmlElement* child = parent != nullptr ? parent->FirstChildElement(value) : nullptr;
         child != nullptr; child = child->NextSiblingElement(value)) {
        if (AttributeOf(child, "name") == name) {
            return child;
        }
    }
    return nullptr;
}

class StructureRunTest : public WholeRunTest {
protected:
    TranslationResult Run(const std::vector<std::string>& more = {})
    {
        return run.Run(Concat(Arguments({{"-i", kGearbox}, {"-o", "gearbox.stp"}}), more));
    }
};

// The example command of the README: default levels, description beside the output path.
TEST_F(StructureRunTest, GearboxIsDescribedEndToEnd)
{
    auto result = Run();
    EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
    EXPECT_EQ(result.records.rfind(StartedAndLoaded(kGearbox), 0), 0u) << result.records;
    EXPECT_TRUE(EndsFinished(result.records)) << result.records;
    std::vector<std::string> journal = run.Journal();
    EXPECT_EQ(First(journal, 7), Concat(kStartJournal, {"ProMdlFiletypeLoad gearbox", "ProMdlDisplay gearbox",
                                                        "ProAssemblyUnexplode gearbox"}));
    EXPECT_EQ(Last(journal, 2), (std::vector<std::string>{"ProMdlErase gearbox", "ProEngineerEnd"}));

    TiXmlDocument description = Description("gearbox.xml");
    const TiXmlElement* pmi = description.RootElement();
    ASSERT_NE(pmi, nullptr) << description.ErrorDesc();
    EXPECT_EQ(pmi->ValueStr(), "PMI");
    // One Component per model in the order the walk first met it: the shaft
    // used twice once, the unplaced cover too, the suppressed seal not at all.
    EXPECT_EQ(Children(pmi), (std::vector<std::string>{"Product", "Component gearbox", "Component housing",
                                                       "Component shaft", "Component cover",
                                                       "AssemblyOccurrences"}));

    const TiXmlElement* product = pmi->FirstChildElement("Product");
    EXPECT_EQ(AttributeOf(product, "familyInstanceName"), "N/A");
    const TiXmlElement* top = product->FirstChildElement("ProductComponent");
    EXPECT_EQ(AttributeOf(top, "lengthUnitName"), "in");
    EXPECT_EQ(AttributeOf(top, "massUnitName"), "lbm");
    EXPECT_EQ(AttributeOf(top, "isPlaced"), "(none)");
    EXPECT_EQ(Children(top), (std::vector<std::string>{"Feature HOUSING", "Feature INPUT_SHAFT",
                                                       "Feature OUTPUT_SHAFT", "Feature COVER", "Feature GREASE"}));

    // Both shaft occurrences follow the housing's subtree in millimetres, so
    // their translations (2 1 0 and 4 1 0 inches) show the inch scale is back.
    struct Placed {
        const char* feature;
        const char* matrix;
    } placed[] = {
        {"INPUT_SHAFT", "1 0 0 0 0 1 0 0 0 0 1 0 0.0508 0.0254 0 1"},
        {"OUTPUT_SHAFT", "0 -1 0 0 1 0 0 0 0 0 1 0 0.1016 0.0254 0 1"},
    };
    for (const auto& p : placed) {
        const TiXmlElement* shaft = Named(top, "Feature", p.feature)->FirstChildElement("ProductComponent");
        EXPECT_EQ(AttributeOf(shaft, "name"), "shaft") << p.feature;
        EXPECT_EQ(AttributeOf(shaft, "isPlaced"), "true") << p.feature;
        EXPECT_EQ(AttributeOf(shaft, "matrix"), p.matrix) << p.feature;
        EXPECT_EQ(AttributeOf(shaft, "lengthUnitName"), "mm") << p.feature;
    }

    const TiXmlElement* cover = Named(top, "Feature", "COVER")->FirstChildElement("ProductComponent");
    EXPECT_EQ(AttributeOf(cover, "isPlaced"), "false");
    EXPECT_EQ(AttributeOf(cover, "matrix"), "(none)");
    EXPECT_EQ(AttributeOf(cover, "lengthUnitName"), "(none)");
    EXPECT_EQ(Children(cover), std::vector<std::string>{});
    EXPECT_EQ(Children(Named(pmi, "Component", "cover")), std::vector<std::string>{});

    const TiXmlElement* grease = Named(top, "Feature", "GREASE");
    EXPECT_EQ(Children(grease), (std::vector<std::string>{"FeatureParameters", "BulkItem GREASE_EP2"}));
    EXPECT_EQ(AttributeOf(grease->FirstChildElement("FeatureParameters")->FirstChildElement("Parameter"), "paramName"),
              "QUANTITY");

    // The seal is left out of the structure but stays among the assembly's features.
    const TiXmlElement* features = Named(pmi, "Component", "gearbox")->FirstChildElement("SolidFeatures");
    EXPECT_EQ(AttributeOf(Named(features, "Feature", "SPARE_SEAL"), "featStatus"), "PRO_FEAT_SUPPRESSED");

    std::vector<std::string> paths;
    for (const TiXmlElement* occurrence = pmi->FirstChildElement("AssemblyOccurrences")->FirstChildElement();
         occurrence != nullptr; occurrence = occurrence->NextSiblingElement()) {
        paths.push_back(AttributeOf(occurrence, "compPath") + AttributeOf(occurrence, "name") +
                        (occurrence->FirstChildElement("Color") != nullptr ? " coloured" : ""));
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"10 housing", "11 shaft", "12 shaft coloured", "13 cover"}));
}

// The walk passes these statuses to the check; a lost session there ends the
// run with the scopes closed, the exit handler last and nothing saved.
TEST_F(StructureRunTest, LostSessionDuringTheWalkEndsTheRunInOrder)
{
    const std::string housingFeatures = kTraversal + Message(2, "Start TraverseModel") +
                                        Scope("Visiting Feature: ASM_RIGHT (of type DATUM PLANE)") +
                                        Scope("Visiting Feature: ASM_DEF_CSYS (of type COORDINATE SYSTEM)") +
                                        "scope\nVisiting Feature: HOUSING (of type COMPONENT)\n" +
                                        Scope("Visiting Parameters") + "scope\nVisiting Children of: HOUSING\n";
    struct Case {
        const char* call;
        int nth;  // the call made a level down, inside the housing
        std::string before;
    } cases[] = {
        {"ProSolidFeatVisit", 2, housingFeatures},
        {"ProFeatureTypeGet", 5, housingFeatures + Scope("Visiting Feature: FRONT (of type DATUM PLANE)")},
    };
    for (const auto& c : cases) {
        run.SessionSettings(R"({"faults": [{"call": ")" + std::string(c.call) + R"(", "status": -11, "nth": )" +
                            std::to_string(c.nth) + "}]}");
        auto result = Run();
        EXPECT_EQ(result.exitCode, -11) << c.call;
        EXPECT_EQ(result.processStatus, 245) << c.call;
        EXPECT_TRUE(EndsWith(result.records, c.before +
                                                 Message(4, "Comm error status= from " + std::string(c.call) + " -11") +
                                                 "endScope\nendScope\nendScope\n" + kExitHandler))
            << c.call << "\n" << result.records;
        EXPECT_EQ(Last(run.Journal(), 3), (std::vector<std::string>{"ProAssemblyUnexplode gearbox",
                                                                    "fault " + std::string(c.call) + " -11",
                                                                    "ProEngineerEnd"}))
            << c.call;
        EXPECT_FALSE(Exists("gearbox.xml")) << c.call;
    }
}

// The default view only when annotations are asked for; the unexplode always;
// the named representation around them, the last one activated before the walk.
TEST_F(StructureRunTest, PreparationsRunBeforeTheWalkInOrder)
{
    const std::string view = Scope("ActivateDefaultView", Message(1, "Activate combinedState DEFAULT"));
    const std::string unexplode = Message(1, "Unexplode");
    const std::string rep = Message(1, "Activate simplified rep: no_cover");
    const std::string viewed = "ProCombstateActivate gearbox DEFAULT";
    const std::string unexploded = "ProAssemblyUnexplode gearbox";
    const std::string activated = "ProSimprepActivate gearbox NO_COVER";
    struct Case {
        const char* level;
        bool repNamed;
        std::string records;  // between the load and the walk
        std::vector<std::string> journal;
    } cases[] = {
        {"All", true, rep + view + unexplode + rep, {activated, viewed, unexploded, activated}},
        {"All", false, view + unexplode, {viewed, unexploded}},
        {"None", true, unexplode + rep, {unexploded, activated}},
        {"None", false, unexplode, {unexploded}},
        {"none", false, view + unexplode, {viewed, unexploded}},  // compared exactly
    };
    for (const auto& c : cases) {
        std::vector<std::string> more = {"-gdtLevel", c.level};
        if (c.repNamed) {
            more.insert(more.end(), {"-simplifiedRepName", "no_cover"});
        }
        std::string what = std::string(c.level) + (c.repNamed ? " with a representation" : "");
        auto result = Run(more);
        EXPECT_EQ(result.exitCode, 0) << what << "\n" << result.translatorErrors;
        EXPECT_NE(result.records.find(kLoaded + c.records + kTraversal), std::string::npos)
            << what << "\n" << result.records;
        // The walk's first effect: the user name of the first component feature.
        std::vector<std::string> expected = Concat(Concat(kStartJournal, {"ProMdlFiletypeLoad gearbox",
                                                                          "ProMdlDisplay gearbox"}),
                                                   Concat(c.journal, {"ProModelitemUsernameDelete gearbox 10"}));
        EXPECT_EQ(First(run.Journal(), expected.size()), expected) << what;
        EXPECT_TRUE(Exists("gearbox.xml")) << what;
    }
}

}  // namespace
