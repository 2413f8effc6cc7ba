// The product walk: the "Product" tree, the lists of described and placed
// models, the scale kept per level, the merge features, units and colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/assembly_occurrences.h"
#include "writer/component_color.h"
#include "writer/model_getters.h"
#include "writer/product_structure.h"
#include "writer/units.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// Fixture for the product walk tests; Product() returns the written "Product" element as indented
// text, so a test can compare a whole tree with one string.
class ProductWalk : public WriterTest {
protected:
    std::string Product() const { return Indented(Written("Product")); }
};

// The first twelve numbers of an unrotated placement; tests append the translation row and the
// closing 1, as in kIdentity + " 0 0 0 1" for a component that is not moved.
constexpr const char* kIdentity = "1 0 0 0 0 1 0 0 0 0 1 0";

// A lone part becomes the one ProductComponent and owns itself; no AssemblyOccurrences element is
// written, and each model list holds only the part.
TEST_F(ProductWalk, APartHasOneComponentAndNoOccurrences)
{
    ProMdl part = Load("product_walk/part_alone.prt");
    // Set before the walk, so it shows up as the familyInstanceName attribute of Product.
    translationOptions.familyInstanceName = "INSTANCE_A";
    DescribeProduct(part);
    DescribeAssemblyOccurrences(part);
    EXPECT_EQ(Product(), R"(<Product familyInstanceName="INSTANCE_A">
  <ProductComponent name="part_alone" id="40" type="PART" ownerName="part_alone" ownerId="40" ownerType="PART" massUnitName="kg" lengthUnitName="mm" />
</Product>
)");
    // Written gives a pointer, and it is null when no element of that name was written.
    EXPECT_EQ(Written("AssemblyOccurrences"), nullptr);
    EXPECT_THAT(describedModels, ElementsAre(part));
    EXPECT_THAT(placedModels, ElementsAre(part));
    // The part's only feature, a datum plane, gets a scope and nothing inside it.
    EXPECT_THAT(Records(), ElementsAre("scope", "Visiting Feature: RIGHT (of type DATUM PLANE)", "endScope"));
}

// The example assembly in inches holds its parts in millimetres; one shaft
// is used twice, the cover is not placed, a seal is suppressed and the
// grease is a bulk item.
TEST_F(ProductWalk, TheExampleAssembly)
{
    // The shaft is described once but gets two Features with different matrices. The cover has
    // isPlaced="false" and no matrix or units. The seal writes no Feature, and the grease writes a
    // BulkItem in place of a component.
    ProMdl gearbox = Load("examples/gearbox.asm");
    DescribeProduct(gearbox);
    // These attributes are the same for every component feature of the gearbox, so they are
    // spliced in between each name/id and the feature's children.
    const std::string feature = R"(type="FEATURE" ownerName="gearbox" ownerId="1" ownerType="ASSEMBLY" featureType="COMPONENT" featureSubType="")";
    EXPECT_EQ(Product(), R"(<Product familyInstanceName="">
  <ProductComponent name="gearbox" id="1" type="ASSEMBLY" ownerName="gearbox" ownerId="1" ownerType="ASSEMBLY" massUnitName="lbm" lengthUnitName="in">
    <Feature name="HOUSING" id="10" )" + feature + R"(>
      <FeatureParameters>
        <Parameter paramName="MOUNTING" paramType="PARAM_STRING" paramValue="fixed" />
      </FeatureParameters>
      <ProductComponent name="housing" id="2" type="PART" ownerName="housing" ownerId="2" ownerType="PART" isPlaced="true" matrix=")" + kIdentity + R"( 0 0 0 1" massUnitName="kg" lengthUnitName="mm" />
    </Feature>
    <Feature name="INPUT_SHAFT" id="11" )" + feature + R"(>
      <FeatureParameters />
      <ProductComponent name="shaft" id="3" type="PART" ownerName="shaft" ownerId="3" ownerType="PART" isPlaced="true" matrix=")" + kIdentity + R"( 0.0508 0.0254 0 1" massUnitName="kg" lengthUnitName="mm" />
    </Feature>
    <Feature name="OUTPUT_SHAFT" id="12" )" + feature + R"(>
      <FeatureParameters />
      <ProductComponent name="shaft" id="3" type="PART" ownerName="shaft" ownerId="3" ownerType="PART" isPlaced="true" matrix="0 -1 0 0 1 0 0 0 0 0 1 0 0.1016 0.0254 0 1" massUnitName="kg" lengthUnitName="mm" />
    </Feature>
    <Feature name="COVER" id="13" )" + feature + R"(>
      <FeatureParameters />
      <ProductComponent name="cover" id="4" type="PART" ownerName="cover" ownerId="4" ownerType="PART" isPlaced="false" />
    </Feature>
    <Feature name="GREASE" id="15" )" + feature + R"(>
      <FeatureParameters>
        <Parameter paramName="QUANTITY" paramType="PARAM_DOUBLE" paramValue="0.25" />
      </FeatureParameters>
      <BulkItem name="GREASE_EP2" />
    </Feature>
  </ProductComponent>
</Product>
)");
    // Four models: the gearbox first, then housing, shaft and cover. The second use of the shaft,
    // the seal and the bulk item add no entry.
    ASSERT_EQ(describedModels.size(), 4u);
    EXPECT_EQ(GetModelName(describedModels[1]), "housing");
    EXPECT_EQ(GetModelName(describedModels[2]), "shaft");
    EXPECT_EQ(GetModelName(describedModels[3]), "cover");
    // The cover is described but not placed, and the shaft is placed once although it is used
    // twice.
    EXPECT_THAT(placedModels, ElementsAre(gearbox, describedModels[1], describedModels[2]));
    // After the walk the scale is the top assembly's inch value, not the millimetre scale of the
    // parts walked last.
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 0.0254);
}

// Each matrix translation is scaled by the model that holds the component. For example, an offset
// of 10 in under the inch scale would become 10 × 0.0254 = 0.254.
TEST_F(ProductWalk, TheScaleOfEachLevelIsKeptAcrossTheLevelsBelowIt)
{
    ProMdl top = Load("product_walk/inch_assembly.asm");
    DescribeProduct(top);
    // The elements below are: sub, the top's first component; inside, sub's first component; and
    // after, the top's second component.
    const TiXmlElement* topComponent = Written("Product")->FirstChildElement("ProductComponent");
    const TiXmlElement* sub = topComponent->FirstChildElement("Feature")->FirstChildElement("ProductComponent");
    const TiXmlElement* inside = sub->FirstChildElement("Feature")->FirstChildElement("ProductComponent");
    const TiXmlElement* after =
        topComponent->FirstChildElement("Feature")->NextSiblingElement("Feature")->FirstChildElement("ProductComponent");
    // The placement is in the units of the model that holds the component.
    EXPECT_STREQ(sub->Attribute("matrix"), "1 0 0 0 0 1 0 0 0 0 1 0 0.254 0.508 0.762 1");
    // Inside the millimetre sub-assembly, the millimetre scale holds for the placement of inside.
    EXPECT_STREQ(inside->Attribute("matrix"), "1 0 0 0 0 1 0 0 0 0 1 0 0.01 0 0 1");
    // after is walked once the millimetre subtree is done, yet its translation is still scaled by
    // the inch value.
    EXPECT_STREQ(after->Attribute("matrix"), "1 0 0 0 0 1 0 0 0 0 1 0 0.254 0 0 1");
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 0.0254);
    // The leaf is used twice and described once.
    ASSERT_EQ(describedModels.size(), 3u);
    EXPECT_EQ(GetModelName(describedModels[2]), "leaf");
    // Equal lists show that every model described here was also placed, in the same order.
    EXPECT_EQ(describedModels, placedModels);
}

// Each kind of component writes differently. An unplaced sub-assembly gets no matrix or units. A
// model that cannot be found leaves its Feature with parameters only. A bulk item writes BulkItem.
// A component with an unknown position has isPlaced="true" and no matrix. Suppressed and unwalked
// features write nothing.
TEST_F(ProductWalk, ComponentKindsAndFailedReads)
{
    ProMdl top = Load("product_walk/component_kinds.asm");
    DescribeProduct(top);
    std::string product = Product();
    const std::string feature = R"(type="FEATURE" ownerName="component_kinds" ownerId="44" ownerType="ASSEMBLY" featureType="COMPONENT" featureSubType="")";
    EXPECT_EQ(product, R"(<Product familyInstanceName="">
  <ProductComponent name="component_kinds" id="44" type="ASSEMBLY" ownerName="component_kinds" ownerId="44" ownerType="ASSEMBLY" massUnitName="kg" lengthUnitName="mm">
    <Feature name="UNPLACED_SUB" id="10" )" + feature + R"(>
      <FeatureParameters />
      <ProductComponent name="unplaced_sub" id="45" type="ASSEMBLY" ownerName="unplaced_sub" ownerId="45" ownerType="ASSEMBLY" isPlaced="false" />
    </Feature>
    <Feature name="UNREGENERATED" id="11" )" + feature + R"(>
      <FeatureParameters />
      <ProductComponent name="leaf" id="43" type="PART" ownerName="leaf" ownerId="43" ownerType="PART" isPlaced="true" matrix=")" + kIdentity + R"( 0 0 0 1" massUnitName="kg" lengthUnitName="mm" />
    </Feature>
    <Feature name="MODEL_MISSING" id="13" )" + feature + R"(>
      <FeatureParameters>
        <Parameter paramName="NOTE" paramType="PARAM_STRING" paramValue="lost" />
      </FeatureParameters>
    </Feature>
    <Feature name="GREASE" id="14" )" + feature + R"(>
      <FeatureParameters />
      <BulkItem name="GREASE_EP2" />
    </Feature>
    <Feature name="POSITION_UNKNOWN" id="15" )" + feature + R"(>
      <FeatureParameters />
      <ProductComponent name="leaf" id="43" type="PART" ownerName="leaf" ownerId="43" ownerType="PART" isPlaced="true" massUnitName="kg" lengthUnitName="mm" />
    </Feature>
  </ProductComponent>
</Product>
)");
    // The unplaced sub-assembly is described but not placed, and what it
    // holds is not walked; the suppressed component's model is never asked for.
    ASSERT_EQ(describedModels.size(), 3u);
    EXPECT_EQ(GetModelName(describedModels[1]), "unplaced_sub");
    EXPECT_EQ(GetModelName(describedModels[2]), "leaf");
    // The leaf is used twice but is placed once. The unplaced sub-assembly is left out.
    EXPECT_THAT(placedModels, ElementsAre(top, describedModels[2]));
    std::vector<std::string> records = Records();
    // NEVER_WALKED lies inside the unplaced sub-assembly, so it never gets a scope.
    EXPECT_FALSE(HasRun(records, {"scope", "Visiting Feature: NEVER_WALKED (of type COMPONENT)"}));
    EXPECT_TRUE(HasRun(records, {"scope", "Visiting Feature: SUPPRESSED (of type COMPONENT)", "endScope"}));
    // An unregenerated component is still fully walked, with its parameters scope and its children
    // scope inside its feature scope.
    EXPECT_TRUE(HasRun(records, {"scope", "Visiting Feature: UNREGENERATED (of type COMPONENT)", "scope",
                                 "Visiting Parameters", "endScope", "scope", "Visiting Children of: UNREGENERATED",
                                 "endScope", "endScope"}));
}

TEST_F(ProductWalk, AComponentWhoseStatusCannotBeReadIsLeftOutAndTheWalkGoesOn)
{
    // Only the first status read fails. The feature it belongs to is dropped, and the walk still
    // writes LEAF_AFTER.
    UseSettings(R"({"faults": [{"call": "ProFeatureStatusGet", "status": -1, "nth": 1}]})");
    ProMdl top = Load("product_walk/inch_assembly.asm");
    DescribeProduct(top);
    const TiXmlElement* topComponent = Written("Product")->FirstChildElement("ProductComponent");
    const TiXmlElement* only = topComponent->FirstChildElement("Feature");
    ASSERT_NE(only, nullptr);
    EXPECT_STREQ(only->Attribute("name"), "LEAF_AFTER");
    EXPECT_EQ(only->NextSiblingElement("Feature"), nullptr);
}

// If placement and model-name reads fail, every component counts as not placed, gets no children,
// and each bulk item's name is written empty.
TEST_F(ProductWalk, FailedPlacementAndUnitReadsGiveDefinedValues)
{
    UseSettings(R"({"faults": [{"call": "ProAsmcompIsPlaced", "status": -1},
                               {"call": "ProAsmcompMdlMdlnameGet", "status": -1}]})");
    ProMdl top = Load("product_walk/component_kinds.asm");
    DescribeProduct(top);
    const TiXmlElement* component = Written("Product")->FirstChildElement("ProductComponent");
    for (const TiXmlElement* feature = component->FirstChildElement("Feature"); feature != nullptr;
         feature = feature->NextSiblingElement("Feature")) {
        if (const TiXmlElement* child = feature->FirstChildElement("ProductComponent")) {
            EXPECT_STREQ(child->Attribute("isPlaced"), "false") << feature->Attribute("name");
            EXPECT_EQ(child->FirstChild(), nullptr);
        }
        if (const TiXmlElement* bulk = feature->FirstChildElement("BulkItem")) {
            EXPECT_STREQ(bulk->Attribute("name"), "");
        }
    }
    // With no component placed, only the top model is in the list.
    EXPECT_THAT(placedModels, ElementsAre(top));
}

// Lookup is exact and case-sensitive. "THOU" and "mil" both give 0.0000254, while "thou", "MM",
// "Inch", the empty name and a name with a trailing space are unknown.
TEST_F(ProductWalk, LengthUnitsAreLookedUpExactly)
{
    struct Case {
        const char* name;
        double metres;
    } known[] = {{"m", 1},           {"cm", 0.01},         {"mm", 0.001},
                 {"ft", 0.3048},     {"in", 0.0254},       {"km", 1000},
                 {"micron", 0.000001}, {"mil", 0.0000254}, {"THOU", 0.0000254}};
    for (const auto& c : known) {
        // Asserted first because dereferencing an empty optional is undefined.
        ASSERT_TRUE(LengthUnitScale(c.name).has_value()) << c.name;
        EXPECT_DOUBLE_EQ(*LengthUnitScale(c.name), c.metres) << c.name;
    }
    for (const char* unknown : {"MM", "Inch", "thou", "", "mm "}) {
        EXPECT_FALSE(LengthUnitScale(unknown).has_value()) << unknown;
    }
}

TEST_F(ProductWalk, AnUnknownLengthUnitLeavesTheScaleAndIsStillWritten)
{
    ProMdl part = Load("product_walk/unit_names.prt");
    // A scale is set first so the test can show that an unknown unit leaves it as it was.
    metresPerModelUnit = 0.0254;
    TiXmlElement element("Units");
    // WriteUnits writes into currentParent, so the attributes land on this local element.
    currentParent = &element;
    // The unit name "MM" is unknown in upper case, so the call returns the scale it found, and the
    // name is still written as read.
    EXPECT_DOUBLE_EQ(WriteUnits(part), 0.0254);
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 0.0254);
    // A mass unit the session cannot tell is written empty.
    EXPECT_EQ(PrintedXml(element), R"(<Units massUnitName="" lengthUnitName="MM" />)");
    EXPECT_THAT(Records(), ElementsAre("3", "Error: Unrecognized lengthUnitName: MM"));
}

// Without a unit system both names are written empty. The returned scale and metresPerModelUnit
// are both 1.0, and the empty length name is logged as unrecognized.
TEST_F(ProductWalk, NoUnitSystemGivesEmptyUnitNames)
{
    UseSettings(R"({"faults": [{"call": "ProMdlPrincipalunitsystemGet", "status": -1}]})");
    ProMdl part = Load("product_walk/leaf.prt");
    TiXmlElement element("Units");
    currentParent = &element;
    EXPECT_DOUBLE_EQ(WriteUnits(part), 1.0);
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 1.0);
    EXPECT_EQ(PrintedXml(element), R"(<Units massUnitName="" lengthUnitName="" />)");
    EXPECT_THAT(Records(), ElementsAre("3", "Error: Unrecognized lengthUnitName: "));
}

// The walk fills two maps. variantFeatureModels holds one target per owning model, and
// variantModelOwners maps every variant and target model back to its owner. The models are loaded
// after the walk so their handles can be compared with the map entries.
TEST_F(ProductWalk, MergeFeaturesRecordTheirModels)
{
    ProMdl owner = Load("merge_features/merges.asm");
    DescribeProduct(owner);
    ProMdl first = Load("merge_features/variant_first.prt");
    ProMdl nowhere = Load("merge_features/variant_nowhere.prt");
    ProMdl later = Load("merge_features/variant_later.prt");
    ProMdl firstTarget = Load("merge_features/first_target.prt");
    ProMdl laterTarget = Load("merge_features/later_target.prt");
    // A later merge feature of the same owner replaces the earlier entry.
    EXPECT_EQ(variantFeatureModels, (std::unordered_map<ProMdl, ProMdl>{{owner, laterTarget}}));
    EXPECT_EQ(variantModelOwners, (std::unordered_map<ProMdl, ProMdl>{{first, owner},
                                                                       {firstTarget, owner},
                                                                       {nowhere, owner},
                                                                       {later, owner},
                                                                       {laterTarget, owner}}));
    // Merge features write nothing of their own.
    const TiXmlElement* component = Written("Product")->FirstChildElement("ProductComponent");
    // The first Feature written is the FIRST_TARGET component, so no merge feature wrote an
    // element of its own.
    EXPECT_STREQ(component->FirstChildElement("Feature")->Attribute("name"), "FIRST_TARGET");
    std::vector<std::string> records = Records();
    // A merge whose model cannot be found logs the failed status and closes its scope, and the
    // walk goes on. A merge with no variant just opens and closes a scope.
    EXPECT_TRUE(HasRun(records, {"scope", "Visiting Feature: MERGE_PATH_NOWHERE (of type MERGE)", "4",
                                 "Unable to get model for PRO_FEAT_GEN_MERGE feature. Error -4", "endScope"}));
    EXPECT_TRUE(HasRun(records, {"scope", "Visiting Feature: MERGE_NO_VARIANT (of type MERGE)", "endScope"}));
}

// The shaft's colour is written with six decimals, while the seal adds no element, so the parent
// holds one ComponentColor.
TEST_F(ProductWalk, ComponentColorIsWrittenWhenTheAppearanceCanBeRead)
{
    ProMdl shaft = Load("examples/shaft.prt");
    ProMdl seal = Load("examples/seal.prt");
    TiXmlElement element("Component");
    currentParent = &element;
    WriteComponentColor(shaft);
    WriteComponentColor(seal);
    EXPECT_EQ(PrintedXml(element),
              R"(<Component><ComponentColor r="0.700000" g="0.700000" b="0.750000" /></Component>)");
}

// An error of the session inside a nested walk ends the walk at once: the
// record names the failed call, and only the open scopes are closed after it.
TEST_F(ProductWalk, ACommErrorInsideTheWalkEndsItInOrder)
{
    // The third feature type read is that of LEAF_INSIDE, one level down.
    UseSettings(R"({"faults": [{"call": "ProFeatureTypeGet", "status": -11, "nth": 3}]})");
    ProMdl top = Load("product_walk/inch_assembly.asm");
    // The session error leaves DescribeProduct as a CommError, not as a logged record followed by
    // more walking.
    EXPECT_THROW(DescribeProduct(top), CommError);
    std::vector<std::string> records = Records();
    ASSERT_GE(records.size(), 2u);
    // The record names the failing call and its status.
    auto error = std::find(records.begin(), records.end(), "Comm error status= from ProFeatureTypeGet -11");
    ASSERT_NE(error, records.end());
    EXPECT_EQ(*(error - 1), "4");
    // After the error only two endScope records follow, one for each scope still open, and no
    // further feature is visited.
    EXPECT_THAT(std::vector<std::string>(error + 1, records.end()), ElementsAre("endScope", "endScope"));
    EXPECT_TRUE(HasRun(records, {"scope", "Visiting Children of: SUB_IN_MM", "4"}));
    // Scopes stay balanced even though the walk ended early.
    EXPECT_EQ(std::count(records.begin(), records.end(), "scope"), std::count(records.begin(), records.end(), "endScope"));
    // The inch assembly's scale is back although the millimetre subtree ended early.
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 0.0254);
}

TEST_F(ProductWalk, ACommErrorOfTheVisitItselfEndsTheWalk)
{
    // The second feature visit is of SUB_IN_MM's children, so the walk ends inside the
    // sub-assembly.
    UseSettings(R"({"faults": [{"call": "ProSolidFeatVisit", "status": -11, "nth": 2}]})");
    ProMdl top = Load("product_walk/inch_assembly.asm");
    EXPECT_THROW(DescribeProduct(top), CommError);
    std::vector<std::string> records = Records();
    EXPECT_TRUE(HasRun(records, {"scope", "Visiting Children of: SUB_IN_MM", "4",
                                 "Comm error status= from ProSolidFeatVisit -11", "endScope", "endScope"}));
    EXPECT_EQ(records.back(), "endScope");
    // LEAF_AFTER, the next feature of the top assembly, is never reached.
    EXPECT_FALSE(HasRun(records, {"scope", "Visiting Feature: LEAF_AFTER (of type COMPONENT)"}));
    EXPECT_DOUBLE_EQ(metresPerModelUnit, 0.0254);
}

}  // namespace
