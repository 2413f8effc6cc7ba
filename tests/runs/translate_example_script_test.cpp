// scripts/translate-example.sh as a user runs it from a folder of their own
// or from the project root: which model it translates, where it looks for a
// model that is missing, what it asks the build for, the line that says
// where the description is, and its usage. It runs in a project copy whose
// setup and build steps are stand-ins and whose programs are the ones under
// test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/translation_run.h"

namespace {

namespace fs = std::filesystem;

class ExampleScript : public ::testing::Test {
protected:
    ExampleScript()
    {
        fs::path sources = fs::path(EXAMPLES_DIR).parent_path();
        fs::create_directories(project_ / "scripts");
        fs::create_directories(project_ / "build" / "tools");
        fs::create_directory_symlink(EXAMPLES_DIR, project_ / "examples");
        fs::create_symlink(sources / "scripts" / "translate-example.sh", project_ / "scripts" / "translate-example.sh");
        fs::create_symlink(TRANSLATOR_PATH, project_ / "build" / "NimbusQuellbridge");
        fs::create_symlink(CALLER_PATH, project_ / "build" / "tools" / "nimbus-caller");
        WriteScript("scripts/setup.sh", "#!/bin/sh\n");
        WriteScript("scripts/build.sh", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/../built.txt\"\n");
        fs::copy_file(fs::path(EXAMPLES_DIR) / "bracket.prt", user_ / "mine.prt");
    }

    void WriteScript(const std::string& name, const std::string& text)
    {
        std::ofstream(project_ / name) << text;
        fs::permissions(project_ / name, fs::perms::owner_all);
    }

    TranslationResult Run(const std::vector<std::string>& arguments) { return RunFrom(user_, project_, arguments); }

    // The script run in `folder`, named by its path in `project`.
    TranslationResult RunFrom(const fs::path& folder, const fs::path& project,
                              const std::vector<std::string>& arguments)
    {
        std::vector<std::string> argv{"/usr/bin/env", "-C", folder.string(),
                                      (project / "scripts" / "translate-example.sh").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return run_.RunAsIs(argv);
    }

    static std::string LastLine(std::string text)
    {
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text.substr(text.rfind('\n') + 1);  // npos + 1 is 0
    }

    TranslationRun run_;
    fs::path user_ = fs::canonical(run_.WorkFolder().Path());
    fs::path project_ = user_ / "project";
};

TEST_F(ExampleScript, TranslatesTheModelNamedFromTheUsersFolderAndSaysWhereTheDescriptionIs)
{
    const std::string examples = (project_ / "examples").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string model;        // as the translator is given it
        std::string description;  // relative to the project
        int status;
    } cases[] = {
        {{}, examples + "/gearbox.asm", "out/gearbox.xml", 0},
        {{"-attribLevel", "All"}, examples + "/gearbox.asm", "out/gearbox.xml", 0},
        {{"mine.prt"}, (user_ / "mine.prt").string(), "out/mine.xml", 0},
        {{"./mine.prt", "-o", "other.stp"}, (user_ / "./mine.prt").string(), "out/other.xml", 0},
        {{std::string(EXAMPLES_DIR) + "/bracket.prt"}, std::string(EXAMPLES_DIR) + "/bracket.prt", "out/bracket.xml",
         0},
        {{"examples/bracket.prt", "-o", "x"}, examples + "/bracket.prt", "out/x.xml", 0},
    };
    for (const auto& c : cases) {
        std::string shown = ::testing::PrintToString(c.arguments);
        fs::remove_all(project_ / "out");
        auto result = Run(c.arguments);
        EXPECT_EQ(result.processStatus, c.status) << shown << result.callerErrors;
        EXPECT_NE(result.records.find("Velkor log of translation of file: " + c.model + "\n"), std::string::npos)
            << shown << result.records;
        EXPECT_EQ(LastLine(result.callerErrors), "description: project/" + c.description) << shown;
        EXPECT_TRUE(fs::is_regular_file(project_ / c.description)) << shown;
    }
    // Each run built the two programs it runs and nothing else.
    std::string built;
    for (size_t i = 0; i < std::size(cases); ++i) {
        built += "NimbusQuellbridge nimbus-caller\n";
    }
    EXPECT_EQ(ReadFile(project_ / "built.txt"), built);
}

TEST_F(ExampleScript, SaysWhenNoDescriptionIsWritten)
{
    // The last "-e" wins: the session cannot start.
    auto result = Run({"-e", "/no/such/parametric.exe"});
    EXPECT_EQ(result.processStatus, 255);
    EXPECT_EQ(LastLine(result.callerErrors), "description: none written (it would be project/out/gearbox.xml)");
}

// Each place looked in is named once: run from the project root, the folder
// it is run in and the project root are one, however the project is named;
// a model named by its absolute path is the one place, not named again.
TEST_F(ExampleScript, RefusesAMissingModelBeforeBuilding)
{
    fs::create_directory_symlink(project_, user_ / "alias");
    auto lookedFor = [](const std::string& places) { return "no model file nosuch.prt (looked for " + places + ")"; };
    const std::string absolute = (user_ / "nosuch.prt").string();
    struct Case {
        const char* what;
        fs::path folder;   // where it is run
        fs::path project;  // the project as the script is named through it
        std::string model;
        std::string error;  // after the script's name
    } cases[] = {
        {"from the user's folder", user_, project_, "nosuch.prt",
         lookedFor((user_ / "nosuch.prt").string() + " " + (project_ / "nosuch.prt").string())},
        {"from the project root", project_, project_, "nosuch.prt", lookedFor((project_ / "nosuch.prt").string())},
        {"from the project root, named through a link", project_, user_ / "alias", "nosuch.prt",
         lookedFor((project_ / "nosuch.prt").string())},
        {"by its absolute path", user_, project_, absolute, "no model file " + absolute},
    };
    for (const auto& c : cases) {
        auto result = RunFrom(c.folder, c.project, {c.model, "-attribLevel", "All"});
        EXPECT_EQ(result.processStatus, 2) << c.what;
        EXPECT_EQ(result.callerErrors, "translate-example.sh: " + c.error + "\n") << c.what;
    }
    EXPECT_FALSE(fs::exists(project_ / "built.txt"));
}

// "--help" or "-h" first: the usage, whatever follows, and nothing is built or run.
TEST_F(ExampleScript, PrintsItsUsageOnHelpWithoutBuilding)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"-h", "examples/bracket.prt", "-attribLevel", "All"}}) {
        std::string shown = ::testing::PrintToString(arguments);
        auto result = Run(arguments);
        EXPECT_EQ(result.processStatus, 0) << shown;
        EXPECT_EQ(result.records.substr(0, result.records.find('\n') + 1),
                  "usage: translate-example.sh [MODEL] [TRANSLATOR OPTIONS...]\n")
            << shown;
        EXPECT_EQ(result.callerErrors, "") << shown;
    }
    EXPECT_FALSE(fs::exists(project_ / "built.txt"));
    EXPECT_FALSE(fs::exists(project_ / "out"));
}

}  // namespace
