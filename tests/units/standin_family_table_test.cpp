// The stand-in's family tables: instances held in the generic's model file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ProToolkit.h"
#include "platform/standin/session/session.h"
#include "tests/support/temp_folder.h"

namespace {

class StandinFamilyTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both variables are cleared before Reset, so the shell that runs the tests cannot change
        // the session these tests see.
        unsetenv("STANDIN_SESSION");
        unsetenv("STANDIN_JOURNAL");
        standin::Session::Get().Reset();
    }

    // Converts the path to a ProPath and loads it. The load status is passed back only when status
    // is given; model stays null unless the load sets it.
    ProMdl Load(const std::filesystem::path& file, int* status = nullptr)
    {
        ProPath path = {};
        WstringFromString(path, file.string().c_str());
        ProMdl model = nullptr;
        int loaded = ProMdlFiletypeLoad(path, -1, 0, &model);
        if (status != nullptr) {
            *status = loaded;
        }
        return model;
    }

    TempFolder folder;
};

// Gathers, through the app data, the instances the visit hands to Keep.
struct Visited {
    std::vector<ProFaminstance> instances;
    // -1 is never a count of instances, so by default the visit runs to the end.
    int stopAfter = -1;  // the action's count at which it ends the visit
};

ProError Keep(ProFaminstance* instance, ProError, ProAppData data)
{
    auto* visited = static_cast<Visited*>(data);
    visited->instances.push_back(*instance);
    // Stops the visit at the stopAfter-th instance by returning -5. The visit then gives back that
    // same status, as the stopped case shows with stopAfter 2.
    return static_cast<int>(visited->instances.size()) == visited->stopAfter ? -5 : PRO_TK_NO_ERROR;
}

ProError SkipSecond(ProFaminstance* instance, ProAppData)
{
    // PRO_TK_CONTINUE keeps "B" from the action, so only A and C are collected.
    return std::u16string(instance->name) == u"B" ? PRO_TK_CONTINUE : PRO_TK_NO_ERROR;
}

TEST_F(StandinFamilyTableTest, VisitHandsOverTheInstancesInTableOrder)
{
    folder.Write("a.prt", "{}");
    // A and B share one file. C's name is 31 characters long and it has a failure set, yet it is
    // still visited: the failure only shows when C is retrieved, as with "BAD" below.
    ProMdl generic = Load(folder.Write("g.prt", R"({"familyTable": [
        {"name": "A", "file": "a.prt"}, {"name": "B", "file": "a.prt"},
        {"name": "C123456789012345678901234567890", "failure": -4}]})"));
    ASSERT_NE(generic, nullptr);
    ProFamtable table = {};
    ASSERT_EQ(ProFamtableInit(generic, &table), PRO_TK_NO_ERROR);
    EXPECT_EQ(table.owner, generic);

    Visited all;
    EXPECT_EQ(ProFamtableInstanceVisit(&table, Keep, nullptr, &all), PRO_TK_NO_ERROR);
    ASSERT_EQ(all.instances.size(), 3u);
    EXPECT_EQ(std::u16string(all.instances[0].name), u"A");
    EXPECT_EQ(all.instances[0].owner, generic);
    EXPECT_EQ(all.instances[2].name[PRO_NAME_SIZE - 1], 0);  // 31 characters and the terminator

    Visited filtered;
    EXPECT_EQ(ProFamtableInstanceVisit(&table, Keep, SkipSecond, &filtered), PRO_TK_NO_ERROR);
    ASSERT_EQ(filtered.instances.size(), 2u);
    // The 31-character name comes back whole, not cut short.
    EXPECT_EQ(std::u16string(filtered.instances[1].name), u"C123456789012345678901234567890");

    Visited stopped;
    stopped.stopAfter = 2;
    EXPECT_EQ(ProFamtableInstanceVisit(&table, Keep, nullptr, &stopped), -5);
    EXPECT_EQ(stopped.instances.size(), 2u);
}

TEST_F(StandinFamilyTableTest, ModelWithoutTableHasOneWithoutInstances)
{
    ProMdl part = Load(folder.Write("plain.prt", "{}"));
    ProFamtable table = {};
    ASSERT_EQ(ProFamtableInit(part, &table), PRO_TK_NO_ERROR);
    Visited none;
    // A table without instances makes the visit return PRO_TK_E_NOT_FOUND, and the action is never
    // called.
    EXPECT_EQ(ProFamtableInstanceVisit(&table, Keep, nullptr, &none), PRO_TK_E_NOT_FOUND);
    EXPECT_TRUE(none.instances.empty());
    // A null model has no table.
    EXPECT_NE(ProFamtableInit(nullptr, &table), PRO_TK_NO_ERROR);
}

TEST_F(StandinFamilyTableTest, RetrieveLoadsTheInstanceFileFromTheGenericsFolder)
{
    // The instance file lies in sub/, next to the generic. "a_instance.prt" is found there, not in
    // the folder the test runs in.
    folder.Write("sub/a_instance.prt", R"({"id": 42})");
    ProMdl generic = Load(folder.Write("sub/g.prt", R"({"familyTable": [
        {"name": "A", "file": "a_instance.prt"}, {"name": "GONE", "file": "missing.prt"},
        {"name": "BAD", "failure": -17}]})"));
    // The name is A, followed by zeros, and the owner is the generic.
    ProFaminstance instance = {{u'A'}, generic};
    ProMdl model = nullptr;
    ASSERT_EQ(ProFaminstanceRetrieve(&instance, &model), PRO_TK_NO_ERROR);
    ASSERT_NE(model, nullptr);
    // The model's name is the file name without its extension.
    EXPECT_EQ(model->name, u"a_instance");
    EXPECT_EQ(model->id, 42);
    ProMdl again = nullptr;
    ASSERT_EQ(ProFaminstanceRetrieve(&instance, &again), PRO_TK_NO_ERROR);
    // The same handle comes back, so the model loaded the first time is reused rather than loaded
    // again.
    EXPECT_EQ(again, model);

    struct Case {
        ProName name;
        int status;
    } failing[] = {
        {u"GONE", PRO_TK_E_NOT_FOUND},
        {u"BAD", -17},
        {u"a", PRO_TK_E_NOT_FOUND},  // names are matched exactly
    };
    // Each name is copied whole into a fresh record owned by the generic. Standard error is
    // captured and thrown away, and the model must stay null.
    for (const auto& c : failing) {
        ProFaminstance record = {};
        std::copy(std::begin(c.name), std::end(c.name), record.name);
        record.owner = generic;
        ProMdl none = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ProFaminstanceRetrieve(&record, &none), c.status);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(none, nullptr);
    }
}

}  // namespace
