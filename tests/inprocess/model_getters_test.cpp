// The model, item and feature getters over fixture models, their fallbacks
// when a call fails, the model-item attribute set and the path texts.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "tests/support/standin_test.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Fixture whose tests write into its own element through currentParent, with ResetWriterState run
// both before and after each test so every test starts from the same writer state.
class ModelGetters : public StandinTest {
protected:
    // The base SetUp runs first. currentParent is set afterwards because the writer functions
    // append to whatever element it points at.
    void SetUp() override
    {
        StandinTest::SetUp();
        ResetWriterState();
        currentParent = &element;
    }
    // This tears down in the reverse order of SetUp, resetting the writer state before the base
    // class tears down.
    void TearDown() override
    {
        ResetWriterState();
        StandinTest::TearDown();
    }

    // The model-item attribute set of an item, on a fresh element.
    std::string AttributesOf(const ProModelitem& item, bool withHidden = false)
    {
        // The attribute writers write to currentParent. It is pointed at this local element for
        // the call and set back afterwards, since this element no longer exists once the function
        // returns.
        TiXmlElement written("Item");
        currentParent = &written;
        // The hidden variant adds isModelitemHidden after all the other attributes, as the
        // expected strings below show.
        if (withHidden) {
            WriteModelitemAttributesWithHidden(item);
        } else {
            WriteModelitemAttributes(item);
        }
        currentParent = &element;
        // The element is compared as one printed tag, for example <Item name="TOP" ... />.
        // Attribute order and spacing therefore count in every expectation.
        return PrintedXml(written);
    }

    // This is the element currentParent points at between AttributesOf calls.
    TiXmlElement element{"E"};
};

TEST_F(ModelGetters, FeatureAttributesAndTheDatumReferenceFramesRule)
{
    // Every item of this fixture is owned by the part, which is reported with ownerId 7 and
    // ownerType PART.
    ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
    struct Case {
        int id;
        const char* attributes;
    } cases[] = {
        {10, R"(name="DRF1" id="10" type="FEATURE" featureType="Datum Reference Frames" featureSubType="")"},
        {11, R"(name="HOLE_1" id="11" type="FEATURE" featureType="HOLE" featureSubType="Straight")"},
        {12, R"(name="CUT_1" id="12" type="FEATURE" featureType="CUT" featureSubType="")"},
        // Only the exact 22 characters skip the subtype.
        {13, R"(name="DRF_LOWER" id="13" type="FEATURE" featureType="datum reference frames" )"
             R"(featureSubType="Lower Case")"},
        {14, R"(name="" id="14" type="FEATURE" featureType="Datum Reference Frames " featureSubType="")"},
    };
    for (const auto& c : cases) {
        // A ProModelitem is brace-initialised as {type, id, owner model}.
        std::string written = AttributesOf({PRO_FEATURE, c.id, part});
        std::string expected = std::string("<Item ") + c.attributes + " />";
        // The owner attributes sit between "type" and "featureType".
        std::string owner = R"( ownerName="feature_types_and_subtypes" ownerId="7" ownerType="PART")";
        // find locates the first " featureType" in the expected text. The owner attributes are
        // spliced in front of it, giving name, id, type, ownerName, ownerId, ownerType,
        // featureType, featureSubType.
        expected.insert(expected.find(" featureType"), owner);
        EXPECT_EQ(written, expected) << c.id;
    }
}

TEST_F(ModelGetters, TheSubtypeIsNotAskedForADatumReferenceFrame)
{
    // Every ProFeatureSubtypeGet call fails with -11. Feature 10 still writes because its datum
    // reference frame type name means the subtype is never asked for. Feature 11 makes the call,
    // and the checked status becomes CommError.
    UseSettings(R"({"faults": [{"call": "ProFeatureSubtypeGet", "status": -11}]})");
    ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
    EXPECT_NO_THROW(AttributesOf({PRO_FEATURE, 10, part}));
    EXPECT_THROW(AttributesOf({PRO_FEATURE, 11, part}), CommError);
}

TEST_F(ModelGetters, ItemsThatAreNotFeaturesGetNoFeatureAttributes)
{
    ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
    // A surface gets only the common and owner attributes. With the hidden flag it also gets
    // isModelitemHidden, which is true for this fixture surface.
    EXPECT_EQ(AttributesOf({PRO_SURFACE, 41, part}, true),
              R"(<Item name="TOP" id="41" type="SURFACE" ownerName="feature_types_and_subtypes" ownerId="7" )"
              R"(ownerType="PART" isModelitemHidden="true" />)");
    // Item type 92 has no type text, so its number is written instead. Its name is empty.
    EXPECT_EQ(AttributesOf({92, 3, part}),
              R"(<Item name="" id="3" type="92" ownerName="feature_types_and_subtypes" ownerId="7" )"
              R"(ownerType="PART" />)");
}

TEST_F(ModelGetters, FailedGettersWriteDefinedValues)
{
    // Each getter fails with a status other than -11, so none of them throws. Each attribute falls
    // back instead: texts become empty, ownerId and ownerType become -1, and hidden becomes false.
    // The id and type come from the item itself and are unaffected.
    UseSettings(R"({"faults": [
        {"call": "ProMdlIdGet", "status": -1},
        {"call": "ProMdlTypeGet", "status": -4},
        {"call": "ProMdlMdlnameGet", "status": -1},
        {"call": "ProModelitemNameGet", "status": -4},
        {"call": "ProModelitemIsHidden", "status": -1},
        {"call": "ProFeatureTypenameGet", "status": -1},
        {"call": "ProFeatureSubtypeGet", "status": -1}]})");
    ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
    EXPECT_EQ(AttributesOf({PRO_FEATURE, 11, part}, true),
              R"(<Item name="" id="11" type="FEATURE" ownerName="" ownerId="-1" ownerType="-1" featureType="" )"
              R"(featureSubType="" isModelitemHidden="false" />)");
}

TEST_F(ModelGetters, AnItemWithoutOwnerGetsEmptyOwnerAttributes)
{
    // Without ProModelitemMdlGet the owner of an item in this part is null. Its name is empty, and
    // the attributes take the same empty and -1 fallbacks.
    UseSettings(R"({"faults": [{"call": "ProModelitemMdlGet", "status": -4}]})");
    ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 11, part}), nullptr);
    EXPECT_EQ(GetOwnerModelName({PRO_FEATURE, 11, part}), "");
    EXPECT_EQ(AttributesOf({PRO_SURFACE, 41, part}),
              R"(<Item name="TOP" id="41" type="SURFACE" ownerName="" ownerId="-1" ownerType="-1" />)");
}

TEST_F(ModelGetters, CommErrorsEndTheRunFromEveryCheckedGetter)
{
    // For each of these calls a -11 status throws CommError out of the attribute writer. This
    // includes ProMdlIsVariantfeatMdl, which is therefore consulted when a feature's attributes
    // are written.
    const char* checked[] = {"ProMdlTypeGet", "ProModelitemNameGet", "ProMdlIsVariantfeatMdl",
                             "ProFeatureTypenameGet", "ProFeatureSubtypeGet"};
    for (const char* call : checked) {
        // The settings are applied before the fixture is loaded, because a session restarted with
        // settings holds new models. A model loaded earlier would not belong to the faulting
        // session.
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
        EXPECT_THROW(AttributesOf({PRO_FEATURE, 11, part}), CommError) << call;
    }
    // For these calls the same -11 status is not checked. The attribute falls back to its default
    // and writing completes, even with the hidden flag that calls ProModelitemIsHidden.
    const char* unchecked[] = {"ProMdlIdGet", "ProMdlMdlnameGet", "ProModelitemMdlGet", "ProModelitemIsHidden"};
    for (const char* call : unchecked) {
        UseSettings(std::string(R"({"faults": [{"call": ")") + call + R"(", "status": -11}]})");
        ProMdl part = LoadFixture("feature_types_and_subtypes.prt");
        EXPECT_NO_THROW(AttributesOf({PRO_FEATURE, 11, part}, true)) << call;
    }
}

TEST_F(ModelGetters, NamesAreCutToTheirBuffersAndKeepNonAsciiLetters)
{
    TempFolder models;
    // The lengths are chosen to exceed the buffers. The 40-character name is longer than
    // PRO_NAME_SIZE - 1, and the 300-character subtype is longer than PRO_PATH_SIZE - 1.
    std::string longName(40, 'n');
    auto file = models.Write("\xC3\x84model.prt", R"({"features": [{"id": 1, "name": ")" + longName +
                                                       R"(", "typeName": "HOLE", "subtype": ")" +
                                                       std::string(300, 's') + R"("}]})");
    // The path buffer is zeroed and filled as a wide string. The model is then loaded directly,
    // because this file lies outside the fixture folders.
    ProPath path = {};
    WstringFromString(path, file.string().c_str());
    ProMdl model = nullptr;
    // This is an ASSERT because every later line uses the model.
    ASSERT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR);
    // The model name keeps the non-ASCII leading bytes of the file name unchanged and drops the
    // ".prt" extension.
    EXPECT_EQ(GetModelName(model), "\xC3\x84model");
    // Both texts come back cut to one less than their buffer sizes, keeping their leading
    // characters.
    EXPECT_EQ(GetModelitemName({PRO_FEATURE, 1, model}), std::string(PRO_NAME_SIZE - 1, 'n'));
    EXPECT_EQ(GetFeatureSubtype({PRO_FEATURE, 1, model}), std::string(PRO_PATH_SIZE - 1, 's'));
}

// The variant feature model "variant.prt" was made by merge feature 5 of
// "holder.asm", whose component path leads to "merged.prt".
class VariantFeatureOwner : public ModelGetters {
protected:
    void SetUp() override
    {
        ModelGetters::SetUp();
        // Every test of this fixture starts with the three variant fixtures loaded and no owner
        // recorded.
        LoadModels();
    }

    // A session restarted with settings holds new models.
    void LoadModels(const std::string& settings = "")
    {
        if (!settings.empty()) {
            UseSettings(settings);
        }
        // The owner map is emptied before reloading, so it never keys on models from the session
        // before the restart.
        variantModelOwners.clear();
        holder = LoadFixture("variant_feature_owner/holder.asm");
        merged = LoadFixture("variant_feature_owner/merged.prt");
        variant = LoadFixture("variant_feature_owner/variant.prt");
    }

    // What the product walk records for the merge feature.
    void RecordMergeFeature()
    {
        // variantModelOwners maps a model to the model reported as its items' owner. Both the
        // variant model and the merged part are mapped to the holder assembly.
        variantModelOwners[variant] = holder;
        variantModelOwners[merged] = holder;
    }

    ProMdl holder = nullptr;
    ProMdl merged = nullptr;
    ProMdl variant = nullptr;
};

TEST_F(VariantFeatureOwner, ItemsOfARecordedVariantModelAreReportedUnderTheHolder)
{
    // The variant model is a variant feature model and is recorded, so its feature 50 is written
    // with the holder as owner. The holder has ownerId 10 and ownerType ASSEMBLY.
    RecordMergeFeature();
    EXPECT_TRUE(IsVariantFeatureModel(variant));
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 50, variant}), holder);
    EXPECT_EQ(GetOwnerModelName({PRO_FEATURE, 50, variant}), "holder");
    EXPECT_EQ(AttributesOf({PRO_FEATURE, 50, variant}),
              R"(<Item name="HOLE_IN_VARIANT" id="50" type="FEATURE" ownerName="holder" ownerId="10" )"
              R"(ownerType="ASSEMBLY" featureType="HOLE" featureSubType="Straight" />)");
}

TEST_F(VariantFeatureOwner, WithoutARecordTheItemKeepsItsOwnModel)
{
    // With an empty owner map, the item's own model is the owner.
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 50, variant}), variant);
}

TEST_F(VariantFeatureOwner, ModelsThatAreNotVariantFeatureModelsAreNeverMapped)
{
    RecordMergeFeature();
    // The merged part is mapped but is not a variant feature model. The lookup ignores its entry
    // and keeps the part itself as owner.
    EXPECT_FALSE(IsVariantFeatureModel(merged));
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 30, merged}), merged);

    ProMdl flagTwo = LoadFixture("variant_feature_owner/flag_two.prt");
    variantModelOwners[flagTwo] = holder;
    EXPECT_FALSE(IsVariantFeatureModel(flagTwo));  // only a flag of exactly 1 counts
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 70, flagTwo}), flagTwo);
}

TEST_F(VariantFeatureOwner, WhenTheItemsModelIsUnknownTheVariantFeaturePathGivesIt)
{
    // When the item's model cannot be got, the variant feature's component path gives it: the
    // merged part. Once the merge feature is recorded, that part's entry maps it to the holder.
    LoadModels(R"({"faults": [{"call": "ProModelitemMdlGet", "status": -4}]})");
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 50, variant}), merged);  // not recorded: the path's model
    RecordMergeFeature();
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 50, variant}), holder);
}

TEST_F(VariantFeatureOwner, APathThatLeadsNowhereGivesNoOwner)
{
    LoadModels(R"({"faults": [{"call": "ProModelitemMdlGet", "status": -4}]})");
    RecordMergeFeature();
    // In this fixture the variant feature path does not resolve to a model, so there is no owner
    // even with records present.
    ProMdl nowhere = LoadFixture("variant_feature_owner/path_leads_nowhere.prt");
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 90, nowhere}), nullptr);

    // When the path call fails as well, the owner is null. The owner attributes fall back to empty
    // and -1, while the feature attributes are still written.
    LoadModels(R"({"faults": [{"call": "ProModelitemMdlGet", "status": -4},
                              {"call": "ProMdlVariantfeatAsmcomppathGet", "status": -1}]})");
    RecordMergeFeature();
    EXPECT_EQ(GetItemOwnerModel({PRO_FEATURE, 50, variant}), nullptr);
    EXPECT_EQ(AttributesOf({PRO_FEATURE, 50, variant}),
              R"(<Item name="HOLE_IN_VARIANT" id="50" type="FEATURE" ownerName="" ownerId="-1" )"
              R"(ownerType="-1" featureType="HOLE" featureSubType="Straight" />)");
}

// Both path texts write each id followed by one blank. A count of 0 or below gives an empty text.
// A count above the 25-entry table gives the 25 written ids: 26 and 1000000 both stop there. Only
// count ids are used, so {7, 8} with count 1 gives "7 ".
TEST(PathTexts, EachIdFollowedByOneBlankNeverPastTheTable)
{
    struct Case {
        std::vector<int> ids;
        int count;
        const char* text;
    } cases[] = {
        {{5, 12}, 2, "5 12 "},
        {{}, 0, ""},
        {{-3, 0, 2147483647}, 3, "-3 0 2147483647 "},
        {{7, 8}, 1, "7 "},
        {{7}, -1, ""},
        {std::vector<int>(25, 1), 25, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "},
        {std::vector<int>(25, 1), 26, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "},
        {std::vector<int>(25, 2), 1000000, "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 "},
    };
    for (const auto& c : cases) {
        // The paths are zeroed, so table entries past the case's ids hold 0.
        ProAsmcomppath path = {};
        ProIdpath idPath = {};
        for (size_t i = 0; i < c.ids.size(); ++i) {
            path.componentIds[i] = c.ids[i];
            idPath.componentIds[i] = c.ids[i];
        }
        path.count = c.count;
        idPath.count = c.count;
        EXPECT_EQ(ComponentPathText(path), c.text) << c.count;
        EXPECT_EQ(IdPathText(idPath), c.text) << c.count;
    }
}

TEST_F(ModelGetters, ComponentPathModels)
{
    // top.asm holds component 5 (sub.asm), and that holds component 12 (bolt.prt). Count 0
    // resolves to top itself. An unknown id, a missing model file, a step past a part, a negative
    // count or a count beyond the table all give null.
    ProMdl top = LoadFixture("component_paths/top.asm");
    ProMdl sub = LoadFixture("component_paths/sub.asm");
    ProMdl bolt = LoadFixture("component_paths/bolt.prt");
    struct Case {
        ProIdpath path;
        ProMdl model;
    } cases[] = {
        {{0, {}}, top},
        {{1, {5}}, sub},
        {{2, {5, 12}}, bolt},
        {{2, {5, 13}}, nullptr},  // no such component
        {{1, {6}}, nullptr},      // its model file is missing
        {{3, {5, 12, 1}}, nullptr},
        {{-1, {}}, nullptr},
        {{26, {5, 12}}, nullptr},
    };
    // The report of the missing file is captured and discarded, so it stays out of the test
    // output.
    testing::internal::CaptureStderr();  // the missing model file is reported there
    for (const auto& c : cases) {
        EXPECT_EQ(GetComponentPathModel(top, c.path), c.model) << c.path.count;
    }
    testing::internal::GetCapturedStderr();
    // A null top model gives null without looking at the path.
    EXPECT_EQ(GetComponentPathModel(nullptr, {1, {5}}), nullptr);
}

TEST_F(ModelGetters, FailedPathInitGivesNoModel)
{
    // If the component path cannot be initialised, no model is resolved even for a valid id.
    UseSettings(R"({"faults": [{"call": "ProAsmcomppathInit", "status": -1}]})");
    ProMdl top = LoadFixture("component_paths/top.asm");
    EXPECT_EQ(GetComponentPathModel(top, {1, {5}}), nullptr);
}

// SameModelitem compares type, id and the third field. The owner and the path after them are
// ignored, so otherOwner matches while otherType, otherId and otherKind do not.
TEST(ItemComparisons, SameModelitemComparesTheOpeningIntegersOnly)
{
    ProMdl a = reinterpret_cast<ProMdl>(0x1000);
    ProMdl b = reinterpret_cast<ProMdl>(0x2000);
    ProLayeritem item = {PRO_SURFACE, 41, PRO_LAYITEM_FROM_MODEL, a, {}};
    ProLayeritem otherOwner = {PRO_SURFACE, 41, PRO_LAYITEM_FROM_MODEL, b, {b, {1}, 1}};
    ProLayeritem otherType = {PRO_CURVE, 41, PRO_LAYITEM_FROM_MODEL, a, {}};
    ProLayeritem otherId = {PRO_SURFACE, 42, PRO_LAYITEM_FROM_MODEL, a, {}};
    ProLayeritem otherKind = {PRO_SURFACE, 41, PRO_LAYITEM_FROM_PATH, a, {}};
    EXPECT_TRUE(SameModelitem(item, item));
    EXPECT_TRUE(SameModelitem(item, otherOwner));
    EXPECT_FALSE(SameModelitem(item, otherType));
    EXPECT_FALSE(SameModelitem(item, otherId));
    EXPECT_FALSE(SameModelitem(item, otherKind));
}

TEST(ItemComparisons, ContainsItemIdLooksAtIdsOnly)
{
    ProMdl a = reinterpret_cast<ProMdl>(0x1000);
    // ContainsItemId matches on id alone, whatever the type or owner. An empty list contains
    // nothing.
    std::vector<ProModelitem> items = {{PRO_SURFACE, 41, a}, {PRO_CURVE, 7, nullptr}};
    EXPECT_TRUE(ContainsItemId(items, 41));
    EXPECT_TRUE(ContainsItemId(items, 7));
    EXPECT_FALSE(ContainsItemId(items, 8));
    EXPECT_FALSE(ContainsItemId({}, 41));
}

}  // namespace
