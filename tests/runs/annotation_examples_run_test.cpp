// Whole runs of the annotated examples: the gauge block with every
// annotation section in the fixed order, or only what its views show; the
// fixture assembly with the annotations of a variant feature model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

// Fixture that runs the translator over an example at a given GD&T level, keeps the run's records
// in records, and reads the written description back.
class AnnotationExamplesRun : public WholeRunTest {
protected:
    // The translated description of `file` at the GD&T level `level`.
    TiXmlDocument Translate(const std::string& file, const std::string& level)
    {
        // The stem is the text before the first '.', so "gauge_block.prt" gives "gauge_block", and
        // the run writes gauge_block.stp and gauge_block.xml.
        std::string stem = file.substr(0, file.find('.'));
        auto result = run.Run(Concat(Arguments({{"-i", kExamples + "/" + file}, {"-o", stem + ".stp"}}),
                                     {"-gdtLevel", level}));
        EXPECT_EQ(result.exitCode, 0) << result.translatorErrors;
        // Kept for tests that search the records for traversal scopes.
        records = result.records;
        return Description(stem + ".xml");
    }

    // "Section: item item ..." for each annotation section of a Component,
    // in the written order.
    static std::vector<std::string> Sections(const TiXmlElement* component)
    {
        std::vector<std::string> sections;
        // A null component yields an empty list instead of dereferencing, so a missing component
        // shows as a mismatch.
        for (const TiXmlElement* s = component == nullptr ? nullptr : component->FirstChildElement(); s != nullptr;
             s = s->NextSiblingElement()) {
            std::string name = s->ValueStr();
            // Only these seven section elements are listed; any other child of the component is
            // skipped.
            if (name != "SetDatumTags" && name != "Gtols" && name != "SurfaceFinishes" && name != "Dimensions" &&
                name != "Notes" && name != "SymbolInstances" && name != "VariantFeatureItems") {
                continue;
            }
            std::string line = name + ":";
            for (const TiXmlElement* item = s->FirstChildElement(); item != nullptr; item = item->NextSiblingElement()) {
                const char* itemName = item->Attribute("name");
                // An item without a "name" attribute is shown by its element name, which is how
                // VariantFeatureItems lists the section elements it holds. An empty section gives
                // just "Gtols:".
                line += " " + (itemName != nullptr ? std::string(itemName) : item->ValueStr());
            }
            sections.push_back(line);
        }
        return sections;
    }

    static const TiXmlElement* ComponentNamed(const TiXmlDocument& description, const std::string& name)
    {
        for (const TiXmlElement* c = description.RootElement()->FirstChildElement("Component"); c != nullptr;
             c = c->NextSiblingElement("Component")) {
            // Matches either ownerName or name, so a component can be found by the model that owns
            // it.
            if (AttributeOf(c, "ownerName") == name || AttributeOf(c, "name") == name) {
                return c;
            }
        }
        return nullptr;
    }

    std::string records;
};

TEST_F(AnnotationExamplesRun, EverySectionInTheFixedOrderAtLevelAll)
{
    TiXmlDocument description = Translate("gauge_block.prt", "All");
    ASSERT_NE(description.RootElement(), nullptr);
    EXPECT_EQ(Sections(description.RootElement()->FirstChildElement("Component")),
              (std::vector<std::string>{"SetDatumTags: TAG_A TAG_B TAG_C", "Gtols:", "SurfaceFinishes: TOP_FINISH",
                                        "Dimensions: BORE_DIAMETER BLOCK_LENGTH BLOCK_HEIGHT_REF",
                                        "Notes: GENERAL_NOTE", "SymbolInstances: WELD_SYMBOL"}));
    // Scope(name, inner) nests records, so this exact sequence must appear contiguously. The Notes
    // traversal visits GENERAL_NOTE, while the other two traversals record nothing inside their
    // scopes.
    std::string pmi = Scope("Traversing PMI", Scope("Traverse SetDatumTags") +
                                                  Scope("Traverse Notes", Scope("Visit Note: GENERAL_NOTE")) +
                                                  Scope("Traverse SymbolInstances")) +
                      Scope("Traversing variant feature items");
    EXPECT_NE(records.find(pmi), std::string::npos) << records;
}

TEST_F(AnnotationExamplesRun, OnlyWhatTheViewsShowAtLevelDisplayedInViews)
{
    TiXmlDocument description = Translate("gauge_block.prt", "DisplayedInViews");
    ASSERT_NE(description.RootElement(), nullptr);
    // Same sections in the same order, but each keeps only the items its views show, and several
    // become empty.
    EXPECT_EQ(Sections(description.RootElement()->FirstChildElement("Component")),
              (std::vector<std::string>{"SetDatumTags: TAG_A", "Gtols:", "SurfaceFinishes:", "Dimensions: BORE_DIAMETER",
                                        "Notes: GENERAL_NOTE", "SymbolInstances:"}));
}

TEST_F(AnnotationExamplesRun, AVariantFeatureModelsAnnotationsUnderItsOwner)
{
    TiXmlDocument description = Translate("gauge_fixture.asm", "All");
    ASSERT_NE(description.RootElement(), nullptr);
    // clamp has its own sections, and its VariantFeatureItems holds one unnamed element per
    // section type.
    EXPECT_EQ(Sections(ComponentNamed(description, "clamp")), (std::vector<std::string>{"SetDatumTags:", "Gtols:", "SurfaceFinishes:", "Dimensions: CLAMP_WIDTH", "Notes:",
                                        "SymbolInstances:",
                                        "VariantFeatureItems: SetDatumTags Gtols SurfaceFinishes Dimensions Notes "
                                        "SymbolInstances"}));
}

}  // namespace
