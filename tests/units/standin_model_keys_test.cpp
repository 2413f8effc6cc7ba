// The stand-in's model-file keys of components, parameters, units,
// appearances and states: the state the session keeps. What they reject is
// in standin_bad_model_files_test.cpp.
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "model_data.h"
#include "session.h"
#include "support/standin_test.h"

namespace {

class StandinModelKeys : public StandinTest {
protected:
    int Load(const std::string& name, const std::string& content, ProMdl& model)
    {
        ProPath path = {};
        WstringFromString(path, folder.Write(name, content).string().c_str());
        return ProMdlFiletypeLoad(path, -1, 0, &model);
    }
};

TEST_F(StandinModelKeys, UserNamesAndHiddenFlagsChangeForLaterReads)
{
    ProMdl model = nullptr;
    ASSERT_EQ(Load("top.asm", R"({"features": [
        {"id": 3, "name": "BOLT_1", "type": 1000, "model": "bolt.prt", "hidden": true},
        {"id": 4, "name": "NUT_1", "type": 1000, "model": "nut.prt", "defaultName": "NUT"}]})", model),
              PRO_TK_NO_ERROR);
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
}

}  // namespace
