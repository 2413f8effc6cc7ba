// "LayerState" and the visible entities: hidden items by owner, the layer
// status of an item, which supplemental geometry counts as visible, the
// quilts and curves each component shows, and the failure roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ProToolkit.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "tests/support/writer_test.h"
#include "writer/layer_states.h"
#include "writer/layer_status.h"
#include "writer/visible_entities.h"
#include "writer/writer_state.h"

namespace {

using ::testing::ElementsAre;

// SetUp loads states.asm for every test; tests that inject faults load it again after UseSettings
// so the faults apply to it.
class LayerStates : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        states = Load("layer_states/states.asm");
    }

    // Builds a layer-state handle with the given id, owned by the loaded assembly.
    ProLayerstate State(int id) const { return {PRO_LAYER_STATE, id, states}; }
    // Returns the model of component feature 11 of the assembly; if the lookup fails the
    // expectation fails and nullptr is returned.
    ProMdl Plate() const
    {
        ProMdl plate = nullptr;
        ProAsmcomp left = {PRO_FEATURE, 11, states};
        EXPECT_EQ(ProAsmcompMdlGet(&left, &plate), PRO_TK_NO_ERROR);
        return plate;
    }

    ProMdl states = nullptr;
};

TEST_F(LayerStates, TheStateListsWhatItHidesAndWhatEachComponentShows)
{
    // Writes layer state 1 under combined state 1. In compPath each component id is followed by a
    // space, so "11 " is the path through component 11.
    WriteLayerState(states, State(1), ProCombstate{PRO_COMBINED_STATE, 1, states});
    EXPECT_EQ(WrittenText(), R"(<LayerState>
  <HiddenItems>
    <HiddenItem type="FEATURE" id="30" ownerType="PRO_LAYITEM_FROM_MODEL" ownerName="states" />
    <HiddenItem type="AXIS" id="40" ownerType="PRO_LAYITEM_FROM_MODEL" ownerName="plate" />
    <HiddenItem type="AXIS" id="40" ownerType="PRO_LAYITEM_FROM_PATH" ownerName="states" compPath="11 " />
    <HiddenItem type="POINT" id="41" ownerType="PRO_LAYITEM_FROM_PATH" ownerName="states" compPath="12 " />
    <HiddenItem type="POINT" id="41" ownerType="PRO_LAYITEM_FROM_MODEL" ownerName="plate" />
  </HiddenItems>
  <VisibleItems />
  <VisibleEntities>
    <VisibleEntity compPath="11 " name="plate" id="71" type="PART" ownerName="plate" ownerId="71" ownerType="PART">
      <VisibleQuilts>
        <VisibleQuilt quiltId="51" />
      </VisibleQuilts>
      <VisibleCurves>
        <VisibleCurve curveId="61" />
        <VisibleCurve curveId="62" />
      </VisibleCurves>
    </VisibleEntity>
    <VisibleEntity compPath="12 " name="plate" id="71" type="PART" ownerName="plate" ownerId="71" ownerType="PART">
      <VisibleQuilts />
      <VisibleCurves>
        <VisibleCurve curveId="62" />
      </VisibleCurves>
    </VisibleEntity>
  </VisibleEntities>
</LayerState>
)");
    // One level-1 record per section, in the order the sections are written; the
    // supplemental-geometry record comes between the hidden and the visible items.
    EXPECT_THAT(Records(), ElementsAre("1", "Got HiddenItems", "1", "Got VisibleSupplementalGeometryFeaturesInLayerState",
                                       "1", "Got VisibleItems", "1", "Got VisibleEntities"));
}

// IsLayerStateHiddenItem reads the hidden-item records left by the last WriteLayerState, so that
// call has to come first. The first record whose type and id match decides. A record owned by a
// model hides the item only when the owner names agree, while a record reached through a path
// hides it whatever its owner. Axis 40 of the assembly, for example, is not hidden: its first
// record names the plate, and the later path record is never reached.
TEST_F(LayerStates, TheFirstHiddenItemWithTheTypeAndIdDecides)
{
    WriteLayerState(states, State(1), ProCombstate{PRO_COMBINED_STATE, 1, states});
    ProMdl plate = Plate();
    struct Case {
        const char* what;
        ProModelitem item;
        bool hidden;
    } cases[] = {
        {"owned by a model of the same name", {PRO_FEATURE, 30, states}, true},
        {"owned by a model of another name", {PRO_FEATURE, 30, plate}, false},
        {"the hiding model's own item", {PRO_AXIS, 40, plate}, true},
        {"the first record names another model; a later one through a path does not count", {PRO_AXIS, 40, states}, false},
        {"through a path: whatever the owner", {PRO_POINT, 41, states}, true},
        {"through a path: whatever the owner", {PRO_POINT, 41, plate}, true},
        {"the type is compared unmapped", {PRO_CURVE, 40, plate}, false},
        {"no record", {PRO_FEATURE, 99, states}, false},
    };
    for (const Case& c : cases) {
        // A PRO_CURVE with id 40 does not match the AXIS record with id 40, since types are
        // compared as given.
        EXPECT_EQ(IsLayerStateHiddenItem(c.item), c.hidden) << c.what;
    }
}

// The strongest layer wins: a displayed layer beats a blanked one, a blanked one beats a normal
// one, and a normal one beats no layer. A hidden layer counts as blanked and display -1 counts as
// normal. Surfaces are looked up as datum planes and axes as curves. Points try their own type and
// then 145, while coordinate systems found on no layer as curves are looked up under 145. Entries
// reached only through a path are ignored.
TEST_F(LayerStates, AnItemTakesTheStatusOfTheStrongestLayerThatHoldsIt)
{
    struct Case {
        const char* what;
        int state;
        ProModelitem item;
        int status;
    } cases[] = {
        {"on a blanked and a displayed layer", 1, {PRO_FEATURE, 30, states}, kOnDisplayedLayer},
        {"on a blanked layer", 1, {PRO_FEATURE, 31, states}, kOnBlankedLayer},
        {"on a hidden layer", 1, {PRO_FEATURE, 33, states}, kOnBlankedLayer},
        {"on a normal layer", 1, {PRO_FEATURE, 32, states}, kOnNormalLayer},
        {"on a layer of display -1", 1, {PRO_FEATURE, 35, states}, kOnNormalLayer},
        {"listed by a layer only through a path", 1, {PRO_FEATURE, 34, states}, kOnNoLayer},
        {"on no layer", 1, {PRO_FEATURE, 99, states}, kOnNoLayer},
        {"a surface is looked up as a datum plane", 1, {PRO_SURFACE, 5, states}, kOnDisplayedLayer},
        {"an axis is looked up as a curve", 1, {PRO_AXIS, 21, states}, kOnDisplayedLayer},
        {"a coordinate system on no layer as a curve is looked up under 145", 1, {PRO_CSYS, 25, states},
         kOnBlankedLayer},
        {"a point is looked up under its own type first", 1, {PRO_POINT, 66, states}, kOnNormalLayer},
        {"then under 145", 1, {PRO_POINT, 67, states}, kOnNormalLayer},
        {"a curve is not looked up under 145", 1, {PRO_CURVE, 67, states}, kOnNoLayer},
        {"a layer without a display value counts for nothing", 2, {PRO_FEATURE, 31, states}, kOnNoLayer},
        {"the layers before it count", 2, {PRO_FEATURE, 30, states}, kOnBlankedLayer},
        {"a display value without a layer counts for nothing", 4, {PRO_FEATURE, 30, states}, kOnBlankedLayer},
        {"the state's layers cannot be read", 3, {PRO_FEATURE, 30, states}, kOnNoLayer},
    };
    for (const Case& c : cases) {
        // States 2 and 4 have layer and display lists of different lengths, and only the pairs
        // present in both lists count. For state 3 the layers cannot be read at all, which gives
        // kOnNoLayer.
        EXPECT_EQ(LayerStatusOfItem(c.item, State(c.state)), c.status) << c.what;
    }
}

// A failed ProLayerItemsGet stores an empty list in layerItemsCache and is not retried. Item 30,
// on SHOWN and BLANKED, therefore counts as blanked only, and it does so on both calls.
TEST_F(LayerStates, ALayerWhoseItemsCannotBeReadStaysEmptyForTheRun)
{
    // The first layer asked for is SHOWN.
    UseSettings(R"({"faults": [{"call": "ProLayerItemsGet", "status": -1, "nth": 1}]})");
    // Loaded again so that the fault, counted from this load, hits the first layer read.
    states = Load("layer_states/states.asm");
    ProModelitem onShownAndBlanked = {PRO_FEATURE, 30, states};
    EXPECT_EQ(LayerStatusOfItem(onShownAndBlanked, State(1)), kOnBlankedLayer);
    EXPECT_EQ(LayerStatusOfItem(onShownAndBlanked, State(1)), kOnBlankedLayer);
    ProLayer shown = {PRO_LAYER, 1, states};
    EXPECT_TRUE(GetLayerItems(shown).empty());
    // The state's three layers are cached once each, including the one whose read failed.
    EXPECT_EQ(layerItemsCache.size(), 3u);  // SHOWN, THROUGH_PATH, BLANKED, each read once
}

TEST_F(LayerStates, VisibleItemsAreTheShownFeaturesThenTheShownGeometryItems)
{
    ProMdl model = Load("layer_states/visible_features.prt");
    // The visible items are chosen only from these lists of written supplemental features and
    // items.
    for (int id = 1; id <= 11; ++id) {
        writtenSuppGeomFeatures.push_back({PRO_FEATURE, id, model});
    }
    writtenSuppGeomItems = {{PRO_CURVE, 601, model}, {PRO_SURFACE, 101, model}, {PRO_SURFACE, 102, model},
                            {PRO_AXIS, 201, model},  {PRO_POINT, 301, model},   {PRO_CSYS, 401, model}};
    // Returns 0 and fills layerStateVisibleItems, with features first and then geometry items,
    // each list kept in its given order.
    EXPECT_EQ(CollectLayerStateVisibleItems({PRO_LAYER_STATE, 1, model}, {PRO_COMBINED_STATE, 1, model}), 0);
    std::vector<std::pair<int, int>> visible;
    for (const ProModelitem& item : layerStateVisibleItems) {
        visible.emplace_back(item.type, item.id);
    }
    // Never a "SURFACE" (1), an "OFFSET LINE" (2) or a curve other than a
    // sketched one (4); on no layer a sketched curve (3), a datum point (5)
    // and a cosmetic feature (9), but not an axis (6); a blanked plane (8) and
    // coordinate system (10) are not shown. Of the items: no curve and no
    // surface that is no datum plane.
    EXPECT_THAT(visible, ElementsAre(std::pair(PRO_FEATURE, 3), std::pair(PRO_FEATURE, 5), std::pair(PRO_FEATURE, 7),
                                     std::pair(PRO_FEATURE, 9), std::pair(PRO_FEATURE, 11),
                                     std::pair(PRO_SURFACE, 102), std::pair(PRO_AXIS, 201)));
}

TEST_F(LayerStates, VisibleItemsLeaveOutWhatTheStateHides)
{
    ProMdl model = Load("layer_states/visible_features.prt");
    for (int id = 1; id <= 11; ++id) {
        writtenSuppGeomFeatures.push_back({PRO_FEATURE, id, model});
    }
    writtenSuppGeomItems = {{PRO_SURFACE, 102, model}, {PRO_AXIS, 201, model}};
    ProCombstate combinedState = {PRO_COMBINED_STATE, 1, model};
    // State 2 is written first, so its hidden-item records are the ones the second write has to
    // replace.
    WriteLayerState(model, {PRO_LAYER_STATE, 2, model}, combinedState);
    // The next state hides nothing: what the one before hid is listed again.
    WriteLayerState(model, {PRO_LAYER_STATE, 1, model}, combinedState);
    const TiXmlElement* hiding = Written("LayerState");
    // The sketched curve (3) is hidden by this model's record; the datum point
    // (5) stays, since its first record names another model; the axis (201)
    // is hidden through a path whatever its owner.
    EXPECT_EQ(Outline(hiding->FirstChildElement("VisibleItems"), {"id"}),
              "VisibleItems\n  VisibleItem id=5\n  VisibleItem id=7\n  VisibleItem id=9\n  VisibleItem id=11\n"
              "  VisibleItem id=102\n");
    // The second LayerState follows the first under pmi and lists 3 and 201 again, which shows
    // that the previous state's hidden items do not carry over. The part's own entity, id 73,
    // shows one curve.
    const TiXmlElement* hidingNothing = hiding->NextSiblingElement("LayerState");
    EXPECT_EQ(Outline(hidingNothing, {"id"}),
              "LayerState\n  HiddenItems\n  VisibleItems\n    VisibleItem id=3\n    VisibleItem id=5\n"
              "    VisibleItem id=7\n    VisibleItem id=9\n    VisibleItem id=11\n    VisibleItem id=102\n"
              "    VisibleItem id=201\n  VisibleEntities\n    VisibleEntity id=73\n      VisibleQuilts\n"
              "      VisibleCurves\n        VisibleCurve\n");
}

TEST_F(LayerStates, AFeatureOnNoLayerIsVisibleWhenASetDatumTagOfTheCombinedStateRefersToIt)
{
    ProMdl model = Load("layer_states/visible_features.prt");
    // Feature 6 is an axis on no layer and would not be shown without a datum-tag reference; only
    // feature 12 is referred to by a set tag.
    writtenSuppGeomFeatures = {{PRO_FEATURE, 6, model}, {PRO_FEATURE, 12, model}};
    WriteLayerState(model, {PRO_LAYER_STATE, 1, model}, {PRO_COMBINED_STATE, 1, model});
    // Looking at the tag for the axis it does not refer to leaves the tag's
    // text height on "VisibleItems".
    EXPECT_EQ(Indented(Written("LayerState")->FirstChildElement("VisibleItems")), R"(<VisibleItems textHeightStatus="-4">
  <VisibleItem name="AXIS_TAGGED" id="12" type="FEATURE" ownerName="visible_features" ownerId="73" ownerType="PART" featureType="DATUM AXIS" featureSubType="" />
</VisibleItems>
)");
}

// State 3's layers cannot be read, so HiddenItems and VisibleItems are left out even though
// feature 30 is a candidate. Their progress records are still written, but the
// supplemental-geometry record is not.
TEST_F(LayerStates, AStateWhoseLayersCannotBeReadHoldsOnlyTheVisibleEntities)
{
    writtenSuppGeomFeatures.push_back({PRO_FEATURE, 30, states});
    WriteLayerState(states, State(3), ProCombstate{PRO_COMBINED_STATE, 1, states});
    const TiXmlElement* state = Written("LayerState");
    EXPECT_EQ(Outline(state, {}), "LayerState\n  VisibleEntities\n    VisibleEntity\n      VisibleQuilts\n"
                                  "        VisibleQuilt\n      VisibleCurves\n        VisibleCurve\n"
                                  "        VisibleCurve\n    VisibleEntity\n      VisibleQuilts\n"
                                  "      VisibleCurves\n        VisibleCurve\n");
    EXPECT_THAT(Records(), ElementsAre("1", "Got HiddenItems", "1", "Got VisibleItems", "1", "Got VisibleEntities"));
}

// Under TopLevel an assembly writes no component entities, but a part at the top writes itself on
// the empty path, giving a lone ",". Under All each component path is written.
TEST_F(LayerStates, AtTopLevelOnlyTheTopModelsOwnEntitiesAreWritten)
{
    ProMdl plate = Plate();
    struct Case {
        const char* level;
        ProMdl model;
        ProMdl top;
        const char* entities;
    } cases[] = {
        {"All", states, states, "11 ,12 ,"},
        {"TopLevel", states, states, ""},
        {"TopLevel", plate, plate, ","},  // a part shows itself on the empty path
        {"All", plate, states, ","},
    };
    for (const Case& c : cases) {
        pmi.Clear();
        // Both the option and topModel are shared state, set afresh before each write.
        translationOptions.suppGeomLevel = c.level;
        topModel = c.top;
        WriteVisibleEntities(c.model);
        std::string paths;
        for (const TiXmlElement* e = Written("VisibleEntities")->FirstChildElement(); e != nullptr;
             e = e->NextSiblingElement()) {
            paths += std::string(e->Attribute("compPath")) + ",";
        }
        EXPECT_EQ(paths, c.entities) << c.level;
    }
}

// Component 12 shows no quilt and is dropped. An assembly with no quilt-showing component still
// gets an empty element. Quilts go straight under VisibleEntity, with no VisibleQuilts wrapper.
TEST_F(LayerStates, WithQuiltsAnEntityIsKeptOnlyWhenItShowsAQuilt)
{
    WriteVisibleEntitiesWithQuilts(states);
    WriteVisibleEntitiesWithQuilts(Load("layer_states/without_quilts.asm"));
    EXPECT_EQ(WrittenText(), R"(<VisibleEntitiesWithQuilts>
  <VisibleEntity compPath="11 " name="plate" id="71" type="PART" ownerName="plate" ownerId="71" ownerType="PART">
    <VisibleQuilt quiltId="51" />
  </VisibleEntity>
</VisibleEntitiesWithQuilts>
<VisibleEntitiesWithQuilts />
)");
}

TEST_F(LayerStates, FailedGettersLeaveOutWhatNeededThem)
{
    // Each nth counts that call across the whole run. The first ProMdlToModelitem and the first
    // ProQuiltIdGet belong to entity 11. The second ProCurveIdGet is that entity's curve 62, and
    // entity 12's curve 62 is read by the third call.
    UseSettings(R"({"faults": [{"call": "ProMdlToModelitem", "status": -1, "nth": 1},
                               {"call": "ProQuiltIdGet", "status": -1, "nth": 1},
                               {"call": "ProCurveIdGet", "status": -1, "nth": 2}]})");
    WriteVisibleEntities(Load("layer_states/states.asm"));
    // The first entity has no model-item attributes, no quilt and one curve.
    EXPECT_EQ(Outline(Written("VisibleEntities"), {"compPath", "name", "quiltId", "curveId"}),
              "VisibleEntities\n"
              "  VisibleEntity compPath=11 \n    VisibleQuilts\n    VisibleCurves\n      VisibleCurve curveId=61\n"
              "  VisibleEntity compPath=12  name=plate\n    VisibleQuilts\n    VisibleCurves\n"
              "      VisibleCurve curveId=62\n");
}

// Status -11 from ProLayerstateLayersGet throws CommError and is logged at level 4. With nth 1 it
// fails while the hidden items are written; with nth 2 it fails after "Got HiddenItems", when the
// visible axis needs the layers again.
TEST_F(LayerStates, ACommErrorReadingTheStatesLayersEndsTheRun)
{
    // First while writing the hidden items, then while asking for the layer
    // status of a visible item.
    for (int nth : {1, 2}) {
        UseSettings(R"({"faults": [{"call": "ProLayerstateLayersGet", "status": -11, "nth": )" +
                    std::to_string(nth) + "}]}");
        states = Load("layer_states/states.asm");
        // Axis 21 is a visible-item candidate, and its layer status forces the second read of the
        // state's layers.
        writtenSuppGeomItems = {{PRO_AXIS, 21, states}};
        EXPECT_THROW(WriteLayerState(states, State(1), ProCombstate{PRO_COMBINED_STATE, 1, states}), CommError);
    }
    EXPECT_THAT(Records(), ElementsAre("4", "Comm error status= from ProLayerstateLayersGet -11", "1",
                                       "Got HiddenItems", "4", "Comm error status= from ProLayerstateLayersGet -11"));
}

}  // namespace
