// Whole runs over a generic with a family table: the instance named on the
// command line, the one the user picks in the dialog (its actions on the
// translator's standard input), or the model as loaded.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/family_table_fixture.h"
#include "tests/support/run_records.h"
#include "tests/support/translation_run.h"

namespace {

const std::string kGeneric = kFamilyTableFixtures + "bolt.prt";
const std::string kWithoutTable = kFamilyTableFixtures + "no_family_table.prt";

const std::string kLoaded = Message(2, "ProMdlFiletypeLoad DONE");
const std::string kTraversal = "scope\nTraverseModel\n";

class FamilyInstanceRunTest : public WholeRunTest {
protected:
    // A run of `input` that would succeed, with `familyOption` after its options.
    TranslationResult Run(const std::string& input, const std::vector<std::string>& familyOption)
    {
        return run.Run(Concat(Arguments({{"-i", input}, {"-o", "out.stp"}}), familyOption));
    }

    // The journal of a run that loaded `loaded` and translated `model`.
    static std::vector<std::string> Translated(const std::string& loaded, const std::vector<std::string>& choice,
                                               const std::string& model)
    {
        return Concat(kStartJournal, Concat(Concat({"ProMdlFiletypeLoad " + loaded}, choice),
                                            {"ProMdlDisplay " + model, "ProMdlErase " + model, "ProEngineerEnd"}));
    }

    // A run that translated: the choice's records between the load and the
    // walk, the finish and the exit handler at the end, and the description's
    // "Product" reporting `reported` as the family instance.
    void ExpectTranslated(const TranslationResult& result, const std::string& input, const std::string& choice,
                          const std::string& reported, const std::string& what)
    {
        EXPECT_EQ(result.exitCode, 0) << what << "\n" << result.translatorErrors;
        EXPECT_EQ(result.records.rfind(StartedAndLoaded(input), 0), 0u) << what << "\n" << result.records;
        EXPECT_NE(result.records.find(kLoaded + choice + kTraversal), std::string::npos)
            << what << "\n" << result.records;
        EXPECT_TRUE(EndsFinished(result.records)) << what << "\n" << result.records;
        TiXmlDocument description = Description("out.xml");
        const TiXmlElement* product =
            TiXmlHandle(&description).FirstChildElement("PMI").FirstChildElement("Product").ToElement();
        EXPECT_EQ(AttributeOf(product, "familyInstanceName"), reported) << what;
        std::filesystem::remove(run.WorkFolder() / "out.xml");
    }
};

TEST_F(FamilyInstanceRunTest, NamedInstanceOrTheGenericKeptByName)
{
    struct Case {
        const char* name;
        std::string records;  // between the load and the walk
        std::vector<std::string> journal;
        const char* model;
        const char* reported;
    } cases[] = {
        // Another letter case finds the instance; the product reports the name as written.
        {"m8", Message(1, "SystemSelectFamilyTableInstance m8"), {"ProFaminstanceRetrieve M8 bolt_m8"}, "bolt_m8",
         "m8"},
        {"The generic", "", {}, "bolt", "The generic"},
        {"N/A", "", {}, "bolt", "N/A"},
        {"M12", Message(1, "SystemSelectFamilyTableInstance M12") +
                    Message(3, "Error: Family instance name not found: M12"),
         {}, "bolt", "M12 (Not found)"},
        // Only the exact text keeps the generic without a search.
        {"The Generic", Message(1, "SystemSelectFamilyTableInstance The Generic") +
                            Message(3, "Error: Family instance name not found: The Generic"),
         {}, "bolt", "The Generic (Not found)"},
    };
    for (const auto& c : cases) {
        auto result = Run(kGeneric, {"-familyInstanceName", c.name});
        ExpectTranslated(result, kGeneric, c.records, c.reported, c.name);
        EXPECT_EQ(run.Journal(), Translated("bolt", c.journal, c.model)) << c.name;
        EXPECT_EQ(result.translatorErrors, "") << c.name;  // no dialog
    }
}

TEST_F(FamilyInstanceRunTest, DialogChoiceIsTranslated)
{
    struct Case {
        const char* actions;
        std::string records;  // between the load and the walk
        std::vector<std::string> journal;
        const char* model;
        const char* reported;
    } cases[] = {
        {"3\nok\n", kBoltInstanceRecords + Message(1, "Chose instance Long") + "endScope\n",
         {"ProFaminstanceRetrieve Long bolt_long"}, "bolt_long", "Long"},
        {"ok\n", kBoltInstanceRecords + Message(1, "Chose the generic") + "endScope\n", {}, "bolt", "The generic"},
        {"enter\n", kBoltInstanceRecords + Message(1, "Chose the generic") + "endScope\n", {}, "bolt",
         "The generic"},
    };
    for (const auto& c : cases) {
        run.StandardInput(c.actions);
        auto result = Run(kGeneric, {"-familyInstanceName", ""});
        ExpectTranslated(result, kGeneric, c.records, c.reported, c.actions);
        EXPECT_EQ(run.Journal(), Translated("bolt", c.journal, c.model)) << c.actions;
        EXPECT_NE(result.translatorErrors.find("Select family instance to import\n  > 0  The generic\n"),
                  std::string::npos)
            << c.actions << "\n" << result.translatorErrors;
    }
}

TEST_F(FamilyInstanceRunTest, CancelledDialogEndsWith999AfterTheExitHandler)
{
    // The last: a selection that is not confirmed, then the end of input.
    for (const char* actions : {"cancel\n", "esc\n", "close\n", "", "2\nup\n"}) {
        run.StandardInput(actions);
        auto result = Run(kGeneric, {"-familyInstanceName", ""});
        EXPECT_EQ(result.exitCode, 999) << actions;
        EXPECT_EQ(result.processStatus, 231) << actions;
        EXPECT_TRUE(EndsWith(result.records, "endScope\n" + Message(2, "User cancel") + kExitHandler))
            << actions << "\n" << result.records;
        EXPECT_EQ(run.Journal(), Concat(kStartJournal, {"ProMdlFiletypeLoad bolt", "ProEngineerEnd"})) << actions;
        EXPECT_FALSE(Exists("out.xml")) << actions;
    }
}

TEST_F(FamilyInstanceRunTest, NoDialogForAModelWithoutInstances)
{
    run.StandardInput("cancel\n");
    auto result = Run(kWithoutTable, {"-familyInstanceName", ""});
    ExpectTranslated(result, kWithoutTable,
                     Scope("UserSelectFamilyTableInstance", Message(1, "No family table instances")), "N/A",
                     "no table");
    EXPECT_EQ(run.Journal(), Translated("no_family_table", {}, "no_family_table"));
    EXPECT_EQ(result.translatorErrors, "");
}

TEST_F(FamilyInstanceRunTest, WithoutTheOptionTheLoadedModelIsTranslated)
{
    struct Case {
        std::string input;
        const char* model;
        const char* reported;
    } cases[] = {{kGeneric, "bolt", "The generic"}, {kWithoutTable, "no_family_table", "N/A"}};
    for (const auto& c : cases) {
        run.StandardInput("cancel\n");
        auto result = Run(c.input, {});
        ExpectTranslated(result, c.input, "", c.reported, c.model);
        EXPECT_EQ(run.Journal(), Translated(c.model, {}, c.model));
        EXPECT_EQ(result.translatorErrors, "") << c.model;
    }
}

TEST_F(FamilyInstanceRunTest, LostSessionAtTheFamilyTableEndsTheRunInOrder)
{
    run.SessionSettings(R"({"faults": [{"call": "ProFamtableInit", "status": -11}]})");
    auto result = Run(kGeneric, {});
    EXPECT_EQ(result.exitCode, -11);
    EXPECT_TRUE(EndsWith(result.records, kLoaded + Message(4, "Comm error status= from ProFamtableInit -11") +
                                             kExitHandler))
        << result.records;
    EXPECT_EQ(run.Journal(),
              Concat(kStartJournal, {"ProMdlFiletypeLoad bolt", "fault ProFamtableInit -11", "ProEngineerEnd"}));
    EXPECT_FALSE(Exists("out.xml"));
}

}  // namespace
