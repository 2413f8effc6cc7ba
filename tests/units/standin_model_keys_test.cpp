// The stand-in's model-file keys of components, parameters, units,
// appearances and states: the state the session keeps. What they reject is
// in standin_bad_model_files_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProToolkit.h"
#include "platform/standin/model/model_data.h"
#include "platform/standin/session/session.h"
#include "tests/support/standin_test.h"

namespace {

// Writes the given model-file text under a name in the temporary folder, loads it, and returns the
// load status with the model in `model`.
class StandinModelKeys : public StandinTest {
protected:
    int Load(const std::string& name, const std::string& content, ProMdl& model)
    {
        ProPath path = {};
        WstringFromString(path, folder.Write(name, content).string().c_str());
        return ProMdlFiletypeLoad(path, -1, 0, &model);
    }
};

// Deleting a user name falls back to a name from the model file: the bolt has no defaultName, so
// it gets its file's stem, "bolt", and the nut gets its defaultName, "NUT". The hidden flag read
// from the file changes with Unhide for every later read.
TEST_F(StandinModelKeys, UserNamesAndHiddenFlagsChangeForLaterReads)
{
    ProMdl model = nullptr;
    ASSERT_EQ(Load("top.asm", R"({"features": [
        {"id": 3, "name": "BOLT_1", "type": 1000, "model": "bolt.prt", "hidden": true},
        {"id": 4, "name": "NUT_1", "type": 1000, "model": "nut.prt", "defaultName": "NUT"}]})", model),
              PRO_TK_NO_ERROR);
    // Components are items of type PRO_FEATURE, addressed by their feature id within the assembly
    // that lists them.
    ProModelitem bolt = {PRO_FEATURE, 3, model};
    ProModelitem nut = {PRO_FEATURE, 4, model};
    ProName name = {};
    ASSERT_EQ(ProModelitemUsernameDelete(&bolt), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProModelitemNameGet(&bolt, name), PRO_TK_NO_ERROR);
    EXPECT_EQ(std::u16string(name), u"bolt");
    ASSERT_EQ(ProModelitemUsernameDelete(&nut), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProModelitemNameGet(&nut, name), PRO_TK_NO_ERROR);
    EXPECT_EQ(std::u16string(name), u"NUT");
    ProBoolean hidden = PRO_B_FALSE;
    ASSERT_EQ(ProModelitemIsHidden(&bolt, &hidden), PRO_TK_NO_ERROR);
    EXPECT_EQ(hidden, PRO_B_TRUE);
    ASSERT_EQ(ProModelitemUnhide(&bolt), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProModelitemIsHidden(&bolt, &hidden), PRO_TK_NO_ERROR);
    EXPECT_EQ(hidden, PRO_B_FALSE);
}

// The model's own item takes its id from the file's "id" key, its owner is the model itself, and
// its name is the file's stem.
TEST_F(StandinModelKeys, TheModelIsAnItemOfItsOwn)
{
    ProMdl model = nullptr;
    ASSERT_EQ(Load("gear.prt", R"({"id": 9})", model), PRO_TK_NO_ERROR);
    ProModelitem item = {};
    ASSERT_EQ(ProMdlToModelitem(model, &item), PRO_TK_NO_ERROR);
    EXPECT_EQ(item.type, PRO_MDL_PART);
    EXPECT_EQ(item.id, 9);
    EXPECT_EQ(item.owner, model);
    ProName name = {};
    ASSERT_EQ(ProModelitemNameGet(&item, name), PRO_TK_NO_ERROR);
    EXPECT_EQ(std::u16string(name), u"gear");
}

// Components 2 (status 5), 3 (hidden) and 4 (a bulk item with no model) are left out of the
// expected calls, and component 5 (status 6) is kept. Sub-assembly 1 is entered before its child 7
// and left after it, so each leave mirrors its enter.
TEST_F(StandinModelKeys, TheDisplayVisitEntersAndLeavesEachDisplayedComponent)
{
    ProMdl model = nullptr;
    folder.Write("sub.asm", R"({"features": [{"id": 7, "type": 1000, "model": "leaf.prt"}]})");
    folder.Write("leaf.prt", "{}");
    ASSERT_EQ(Load("top.asm", R"({"features": [
        {"id": 1, "type": 1000, "model": "sub.asm"},
        {"id": 2, "type": 1000, "model": "leaf.prt", "status": 5},
        {"id": 3, "type": 1000, "model": "leaf.prt", "hidden": true},
        {"id": 4, "type": 1000, "bulkItem": true},
        {"id": 5, "type": 1000, "model": "leaf.prt", "status": 6}]})", model),
              PRO_TK_NO_ERROR);
    std::vector<std::string> calls;
    // The lambda captures nothing, so it can convert to the function pointer the visit takes. The
    // call list travels through the app data instead, and each call is recorded as its direction
    // followed by the path's component ids.
    auto action = [](ProAsmcomppath* path, ProMdl, ProBoolean down, ProAppData data) -> ProError {
        std::string text = down ? "enter" : "leave";
        for (int i = 0; i < path->count; ++i) {
            text += " " + std::to_string(path->componentIds[i]);
        }
        static_cast<std::vector<std::string>*>(data)->push_back(text);
        return PRO_TK_NO_ERROR;
    };
    ASSERT_EQ(ProSolidDispCompVisit(model, action, nullptr, &calls), PRO_TK_NO_ERROR);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter 1", "enter 1 7", "leave 1 7", "leave 1", "enter 5", "leave 5"}));

    // A part displays itself, on the empty path.
    calls.clear();
    // A part has no components, so the only visit is of the part itself, with a path of count
    // zero.
    ProMdl part = nullptr;
    ASSERT_EQ(Load("part.prt", "{}", part), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProSolidDispCompVisit(part, action, nullptr, &calls), PRO_TK_NO_ERROR);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(StandinModelKeys, ALayerStateGivesItsLayersTheirDisplaysAndTheItemsItHides)
{
    ProMdl model = nullptr;
    folder.Write("leaf.prt", "{}");
    ASSERT_EQ(Load("top.asm", R"({"features": [{"id": 3, "type": 1000, "model": "leaf.prt"}],
        "layers": [{"id": 1}, {"id": 2}],
        "layerStates": [
          {"id": 4, "name": "HIDING", "layers": [2, 1], "displays": [3],
           "hiddenItems": [{"type": 21, "id": 5}, {"type": 62, "id": 6, "model": "leaf.prt"},
                           {"type": 66, "id": 7, "path": {"root": "top.asm", "componentIds": [3]}}]},
          {"id": 5, "layers": null}]})", model),
              PRO_TK_NO_ERROR);
    // Layer states are items of type PRO_LAYER_STATE, addressed by their id within the model.
    ProLayerstate hiding = {PRO_LAYER_STATE, 4, model};
    ProName name = {};
    ProLayer* layers = nullptr;
    int* displays = nullptr;
    ProLayeritem* hidden = nullptr;
    ASSERT_EQ(ProLayerstateLayersGet(&hiding, name, &layers, &displays, &hidden, nullptr, nullptr), PRO_TK_NO_ERROR);
    EXPECT_EQ(std::u16string(name), u"HIDING");
    int layerCount = 0, displayCount = 0, hiddenCount = 0;
    ASSERT_EQ(ProArraySizeGet(layers, &layerCount), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProArraySizeGet(displays, &displayCount), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProArraySizeGet(hidden, &hiddenCount), PRO_TK_NO_ERROR);
    // The layers come back in the state's listed order, [2, 1], not sorted by id, so the first one
    // has id 2.
    ASSERT_EQ(layerCount, 2);
    EXPECT_EQ(layers[0].type, PRO_LAYER);
    EXPECT_EQ(layers[0].id, 2);
    EXPECT_EQ(layers[1].owner, model);
    ASSERT_EQ(displayCount, 1);  // the lists are handed out as they stand
    EXPECT_EQ(displays[0], 3);
    ASSERT_EQ(hiddenCount, 3);
    // The leaf is fetched through component 3 so that it can be compared with the owner of the
    // hidden item that names "leaf.prt".
    ProAsmcomp component = {PRO_FEATURE, 3, model};
    ProMdl leaf = nullptr;
    ASSERT_EQ(ProAsmcompMdlGet(&component, &leaf), PRO_TK_NO_ERROR);
    // A hidden item with neither a model nor a path belongs to the top model. One naming a model
    // belongs to that model. One with a path is given as a path from the root, "top.asm", through
    // the single component 3.
    EXPECT_EQ(hidden[0].ownerKind, PRO_LAYITEM_FROM_MODEL);
    EXPECT_EQ(hidden[0].owner, model);
    EXPECT_EQ(hidden[1].ownerKind, PRO_LAYITEM_FROM_MODEL);
    EXPECT_EQ(hidden[1].owner, leaf);
    EXPECT_EQ(hidden[2].ownerKind, PRO_LAYITEM_FROM_PATH);
    EXPECT_EQ(hidden[2].path.owner, model);
    EXPECT_EQ(hidden[2].path.count, 1);
    EXPECT_EQ(hidden[2].type, 66);
    EXPECT_EQ(hidden[2].id, 7);
    // Each array is freed through a copy of its pointer, so layers, displays and hidden keep their
    // old values after this loop.
    for (void* array : {static_cast<void*>(layers), static_cast<void*>(displays), static_cast<void*>(hidden)}) {
        EXPECT_EQ(ProArrayFree(&array), PRO_TK_NO_ERROR);
    }

    // State 5 lists its layers as null, which the call refuses with a general error.
    ProLayerstate unreadable = {PRO_LAYER_STATE, 5, model};
    // Reset so that the check below shows the failing call leaves the layers null, not the pointer
    // freed above.
    layers = nullptr;
    EXPECT_EQ(ProLayerstateLayersGet(&unreadable, nullptr, &layers, &displays, &hidden, nullptr, nullptr),
              PRO_TK_GENERAL_ERROR);
    EXPECT_EQ(layers, nullptr);
}

TEST_F(StandinModelKeys, AnOccurrenceDisplaysTheQuiltsAndCurvesItsRootListsOrElseAllOfItsModel)
{
    ProMdl model = nullptr;
    folder.Write("leaf.prt", R"({"quilts": [{"id": 41}, {"id": 42}], "curves": [{"id": 61}, {"id": 62}]})");
    // Components 3, 4 and 5 all use the same leaf model. Only 3 and 5 have displayed-entity
    // entries: 3 lists quilt 42 with an empty curve list, and 5 lists quilt 43, which the leaf
    // lacks, and has no curves key at all.
    ASSERT_EQ(Load("top.asm", R"({"features": [{"id": 3, "type": 1000, "model": "leaf.prt"},
                                             {"id": 4, "type": 1000, "model": "leaf.prt"},
                                             {"id": 5, "type": 1000, "model": "leaf.prt"}],
        "displayedEntities": [{"path": [3], "quilts": [42], "curves": []}, {"path": [5], "quilts": [43]}]})",
                   model),
              PRO_TK_NO_ERROR);
    ProAsmcomp component = {PRO_FEATURE, 3, model};
    ProMdl leaf = nullptr;
    ASSERT_EQ(ProAsmcompMdlGet(&component, &leaf), PRO_TK_NO_ERROR);
    // Both visit actions capture nothing. Each records the id of every quilt or curve it is handed
    // and returns the status of reading that id.
    auto quiltIds = [](ProQuilt quilt, ProError, ProAppData data) -> ProError {
        int id = 0;
        ProError status = ProQuiltIdGet(quilt, &id);
        static_cast<std::vector<int>*>(data)->push_back(id);
        return status;
    };
    auto curveIds = [](ProCurve curve, ProError, ProAppData data) -> ProError {
        int id = 0;
        ProError status = ProCurveIdGet(curve, &id);
        static_cast<std::vector<int>*>(data)->push_back(id);
        return status;
    };
    // Component 3 shows that an empty curve list displays none, not all. Component 5 shows that an
    // unknown quilt fails the quilt visit before any id is recorded, while its curve visit still
    // succeeds and shows no curves.
    struct Case {
        int component;
        ProError status;
        std::vector<int> quilts;
        std::vector<int> curves;
    } cases[] = {
        {3, PRO_TK_NO_ERROR, {42}, {}},            // listed
        {4, PRO_TK_NO_ERROR, {41, 42}, {61, 62}},  // not listed: all of its model's
        {5, PRO_TK_E_NOT_FOUND, {}, {}},           // a listed quilt its model lacks; no curves listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        ProAsmcomppath path = {};
        // A one-step path from the top assembly to the component, which leads to the leaf.
        ASSERT_EQ(ProAsmcomppathInit(model, &c.component, 1, &path), PRO_TK_NO_ERROR);
        std::vector<int> quilts, curves;
        EXPECT_EQ(ProAsmcomppathDispQuiltVisit(&path, leaf, nullptr, quiltIds, &quilts), c.status);
        EXPECT_EQ(ProAsmcomppathDispCurveVisit(&path, leaf, nullptr, curveIds, &curves), PRO_TK_NO_ERROR);
        EXPECT_EQ(quilts, c.quilts);
        EXPECT_EQ(curves, c.curves);
    }
    // The path must lead to the model.
    ProAsmcomppath path = {};
    // An empty path leads to the top assembly itself, not to the leaf, so the visit is refused as
    // bad input.
    ASSERT_EQ(ProAsmcomppathInit(model, nullptr, 0, &path), PRO_TK_NO_ERROR);
    std::vector<int> quilts;
    EXPECT_EQ(ProAsmcomppathDispQuiltVisit(&path, leaf, nullptr, quiltIds, &quilts), PRO_TK_BAD_INPUTS);
}

}  // namespace
