// The stand-in's model-file keys of components, parameters, units,
// appearances and states: what they reject, and the state the session keeps.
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

TEST_F(StandinModelKeys, MalformedValuesAreRejectedWithTheirPlace)
{
    struct Case {
        const char* content;
        const char* reason;
    } cases[] = {
        {R"({"parameters": [{"name": "A", "type": 50}, {"name": "A", "type": 52}]})",
         "at /parameters/1: two parameters of one item have the same name"},
        {R"({"parameters": [{"name": "A"}]})", "at /parameters/0: a parameter needs"},
        {R"({"parameters": [{"name": "A", "type": 57, "value": 1}]})", "at /parameters/0/value: a parameter of this type"},
        {R"({"parameters": [{"name": "A", "type": 53, "value": 1}]})", "at /parameters/0/value: expected true or false"},
        {R"({"features": [{"id": 1, "placement": [[1, 0, 0]]}]})", "at /features/0/placement: a matrix is"},
        {R"({"appearance": [0.5, 2, 0]})", "at /appearance: a colour is three numbers"},
        {R"({"units": {"length": "mm", "angle": "deg"}})", "at /units/angle: unknown key"},
        {R"({"combinedStates": [{"id": 1}, {"id": 1}]})", "at /combinedStates/1: two combined states have"},
        {R"({"simplifiedReps": [{"name": "A"}]})", "at /simplifiedReps/0: a simplified representation needs"},
        {R"({"occurrenceColors": [{"path": [], "color": [0, 0, 0]}]})", "at /occurrenceColors/0: an occurrence needs"},
    };
    for (const auto& c : cases) {
        ProMdl model = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_NE(Load("bad.asm", c.content, model), PRO_TK_NO_ERROR) << c.content;
        std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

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
