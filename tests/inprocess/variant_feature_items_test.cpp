// "VariantFeatureItems": the annotation sections of a model's variant
// feature model, in the fixed order, without text heights or associations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/variant_feature_items.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// Every test runs with gdtLevel set to "All", assigned after the base SetUp.
class VariantFeatureItems : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        translationOptions.gdtLevel = "All";
    }

    // Returns the names of the direct child elements in document order. Text nodes are skipped,
    // because FirstChildElement and NextSiblingElement visit only elements.
    static std::vector<std::string> ChildNames(const TiXmlElement* element)
    {
        std::vector<std::string> names;
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            names.push_back(child->Value());
        }
        return names;
    }
};

TEST_F(VariantFeatureItems, AModelWithoutAVariantFeatureModelGetsNoElement)
{
    // An owner with no entry in variantFeatureModels gives nothing under pmi and no records.
    WriteVariantFeatureItems(Load("variant_items/owner.prt"));
    EXPECT_EQ(pmi.FirstChildElement(), nullptr);
    EXPECT_TRUE(Records().empty());
}

TEST_F(VariantFeatureItems, TheSectionsOfTheVariantModelInTheirOrder)
{
    ProMdl owner = Load("variant_items/owner.prt");
    // The entry that maps the owner to its variant model is what makes the writer produce
    // VariantFeatureItems.
    variantFeatureModels[owner] = Load("variant_items/variant_model.prt");
    WriteVariantFeatureItems(owner);
    const TiXmlElement* items = Written("VariantFeatureItems");
    ASSERT_NE(items, nullptr);
    // All six sections appear in this order, even those with no items.
    EXPECT_THAT(ChildNames(items),
                ElementsAre("SetDatumTags", "Gtols", "SurfaceFinishes", "Dimensions", "Notes", "SymbolInstances"));
    // Scopes are recorded only for SetDatumTags, Notes and SymbolInstances. The visit of the note
    // V_NOTE is nested inside the Notes scope.
    EXPECT_THAT(Records(), ElementsAre("scope", "Traverse SetDatumTags", "endScope", "scope", "Traverse Notes", "scope",
                                       "Visit Note: V_NOTE", "endScope", "endScope", "scope",
                                       "Traverse SymbolInstances", "endScope"));
    // The variant model's tags join the labels like any others.
    ASSERT_EQ(setDatumTagLabels.size(), 1u);
    // The variant model's one tag adds one entry with the label "V".
    EXPECT_EQ(setDatumTagLabels[0].first, "V");
}

// A variant model's annotations have no text height and no associations;
// a dimension keeps the "compPath" of its attachment.
TEST_F(VariantFeatureItems, VariantAnnotationsWithoutHeightsOrAssociations)
{
    ProMdl owner = Load("variant_items/owner.prt");
    variantFeatureModels[owner] = Load("variant_items/variant_model.prt");
    WriteVariantFeatureItems(owner);
    const TiXmlElement* items = Written("VariantFeatureItems");
    // The dimension has no height attribute and no association children. Its compPath is present
    // but empty, and its dimensionText ends with a newline written as "&#x0A;".
    EXPECT_EQ(Indented(items->FirstChildElement("Dimensions")), R"(<Dimensions>
  <Dimension name="V_DIM" id="1" type="DIMENSION" ownerName="variant_model" ownerId="51" ownerType="PART" dimensionType="DIMTYPE_LINEAR" numberOfSignificantDigits="0" nominalValue="12" displayedValue="12" toleranceType="TOL_DEFAULT" upperTolerance="0" lowerTolerance="0" isDriving="false" isBaseline="false" isOrdinate="false" isInspection="false" isFractional="false" isReldriven="false" dimensionText="12&#x0A;" compPath="">
    <Graphics />
  </Dimension>
</Dimensions>
)");
    // The datum tag keeps its reference, surface 7 of the variant model itself, with
    // referenceIsDatumPlane="false".
    EXPECT_EQ(Indented(items->FirstChildElement("SetDatumTags")), R"(<SetDatumTags>
  <SetDatumTag name="V_TAG" id="1" type="SET_DATUM_TAG" ownerName="variant_model" ownerId="51" ownerType="PART" referenceName="CUT_FACE" referenceId="7" referenceType="SURFACE" referenceOwnerName="variant_model" referenceOwnerType="PART" referenceIsDatumPlane="false">
    <Graphics />
  </SetDatumTag>
</SetDatumTags>
)");
    // The symbol instance gets empty VariableTexts and Graphics children.
    EXPECT_EQ(Indented(items->FirstChildElement("SymbolInstances")), R"(<SymbolInstances>
  <SymbolInstance name="V_SYMBOL" id="1" type="SYMBOL_INSTANCE" ownerName="variant_model" ownerId="51" ownerType="PART">
    <VariableTexts />
    <Graphics />
  </SymbolInstance>
</SymbolInstances>
)");
}

}  // namespace
