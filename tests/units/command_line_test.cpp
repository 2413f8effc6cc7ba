// Reading the command line into the run values and translationOptions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "driver/command_line.h"

namespace {

// Resets the global translationOptions around each test, because ParseCommandLine writes most
// options there; without it an option read in one test would still be set in the next.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { translationOptions = TranslationOptions{}; }
    void TearDown() override { translationOptions = TranslationOptions{}; }

    // Runs the parser over an argv built the way a program receives it; options land in
    // translationOptions as a side effect. The argv pointers stay valid because the by-value
    // arguments are not changed until Parse returns.
    RunValues Parse(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "NimbusQuellbridge");
        // Exactly argc entries, so that a read past the end is caught by the sanitizers.
        std::vector<const char*> argv;
        for (const auto& a : arguments) {
            argv.push_back(a.c_str());
        }
        RunValues values;
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), values);
        return values;
    }
};

// A repeated option keeps its last value: "-i" ends as "b.prt" and "-gdtLevel" as "Everything",
// while options given once keep theirs.
TEST_F(CommandLineTest, ValuesAreReadInOrderAndLaterOccurrencesReplaceEarlierOnes)
{
    RunValues values = Parse({"-i", "a.prt", "-o", "a.stp", "-e", "creo.exe", "-p", "C:\\creo", "-appVersion", "1",
                              "-i", "b.prt", "-attribLevel", "All", "-gdtLevel", "DisplayedInViews", "-suppGeomLevel",
                              "TopLevel", "-simplifiedRepName", "Rep", "-gdtLevel", "Everything"});
    EXPECT_EQ(values.inputPath, "b.prt");
    EXPECT_EQ(values.outputPath, "a.stp");
    EXPECT_EQ(values.executablePath, "creo.exe");
    EXPECT_EQ(values.appVersion, "1");
    EXPECT_FALSE(values.logPipeOpened);
    EXPECT_EQ(translationOptions.proeInstallPath, "C:\\creo");
    EXPECT_EQ(translationOptions.attribLevel, "All");
    EXPECT_EQ(translationOptions.gdtLevel, "Everything");  // levels are not validated
    EXPECT_EQ(translationOptions.suppGeomLevel, "TopLevel");
    EXPECT_EQ(translationOptions.simplifiedRepName, "Rep");
    // The Given flags record whether an option appeared at all, separately from its value.
    EXPECT_TRUE(translationOptions.simplifiedRepNameGiven);
    EXPECT_FALSE(translationOptions.familyInstanceNameGiven);
}

// "-qip" is a bare switch, so the "-i" after it is read as the next option and not as its value.
TEST_F(CommandLineTest, QipTakesNoValue)
{
    RunValues values = Parse({"-qip", "-i", "a.prt"});
    EXPECT_TRUE(translationOptions.qip);
    EXPECT_EQ(values.inputPath, "a.prt");
}

// An option that needs a value is dropped when it stands last. So inputPath stays empty, no pipe
// opens, familyInstanceNameGiven stays false, the chord height keeps its default, and the "-o"
// read before it still holds.
TEST_F(CommandLineTest, OptionStandingLastWithoutItsValueCountsAsNotGiven)
{
    for (const char* option : {"-i", "-o", "-e", "-p", "-familyInstanceName", "-meshChordHeightInMm", "-logpipe"}) {
        // The fixture resets only once per test, so each round starts from fresh options.
        translationOptions = TranslationOptions{};
        RunValues values = Parse({"-o", "a.stp", option});
        EXPECT_EQ(values.outputPath, "a.stp") << option;
        EXPECT_EQ(values.inputPath, "") << option;
        EXPECT_FALSE(values.logPipeOpened) << option;
        EXPECT_FALSE(translationOptions.familyInstanceNameGiven) << option;
        EXPECT_EQ(translationOptions.meshChordHeightInMm, 0.1) << option;
    }
}

// The option's presence alone sets the flag; the empty value is stored as it stands.
TEST_F(CommandLineTest, EmptyFamilyInstanceNameCountsAsGiven)
{
    Parse({"-familyInstanceName", ""});
    EXPECT_TRUE(translationOptions.familyInstanceNameGiven);
    EXPECT_EQ(translationOptions.familyInstanceName, "");
}

// The comparison is exact: it is case-sensitive, nothing is trimmed, and "1" is not read as true.
TEST_F(CommandLineTest, ImportQuiltsOnlyForExactlyTrue)
{
    struct Case {
        const char* value;
        bool importQuilts;
    } cases[] = {{"true", true}, {"TRUE", false}, {"True", false}, {"1", false}, {"true ", false}};
    for (const auto& c : cases) {
        translationOptions = TranslationOptions{};
        Parse({"-importQuilts", c.value});
        EXPECT_EQ(translationOptions.importQuilts, c.importQuilts) << c.value;
    }
}

// Both mesh options are read as float and then widened. "0.1" gives static_cast<double>(0.1f),
// about 0.10000000149, not the double 0.1. Leading blanks are skipped, trailing text is ignored,
// and hexadecimal and negative numbers are accepted.
TEST_F(CommandLineTest, MeshValuesAreSinglePrecisionWidenedToDouble)
{
    struct Case {
        const char* value;
        double expected;
    } cases[] = {
        {"0.1", static_cast<double>(0.1f)},
        {"0.25mm", 0.25},  // characters after the number are ignored
        {"  2.5", 2.5},
        {"1e-3", static_cast<double>(1e-3f)},
        {"0x1p-2", 0.25},
        {"-4", -4.0},
    };
    for (const auto& c : cases) {
        Parse({"-meshChordHeightInMm", c.value, "-meshAngleControl", c.value});
        EXPECT_EQ(translationOptions.meshChordHeightInMm, c.expected) << c.value;
        EXPECT_EQ(translationOptions.meshAngleControl, c.expected) << c.value;
    }
    // These are checked directly, since NaN never compares equal to itself.
    EXPECT_TRUE(std::isinf(ReadSingleAsDouble("inf")));
    EXPECT_TRUE(std::isnan(ReadSingleAsDouble("nan")));
}

// Text that does not start with a number, the empty string included, throws MeshValueError.
// "mm0.1" fails where "0.25mm" passes, because only trailing text is ignored. 1e39 exceeds float's
// largest value, about 3.4e38, so it is out of range even though a double would hold it.
TEST_F(CommandLineTest, MeshValueWithoutANumberOrOutOfRangeEndsTheRun)
{
    struct Case {
        const char* value;
        const char* text;
    } cases[] = {
        {"abc", "invalid stof argument"},
        {"", "invalid stof argument"},
        {"mm0.1", "invalid stof argument"},
        {"1e39", "stof argument out of range"},
        {"-1e39", "stof argument out of range"},
    };
    for (const auto& c : cases) {
        try {
            Parse({"-meshAngleControl", c.value});
            ADD_FAILURE() << c.value << " was accepted";
        } catch (const MeshValueError& e) {
            EXPECT_STREQ(e.what(), c.text) << c.value;
        }
    }
}

// HasRequiredOptions needs non-empty input, output and executable paths, an opened log pipe and a
// non-empty proeInstallPath. It refuses a quote, tab or line feed in the executable or
// installation path. The initialisers follow the RunValues field order: input, output, executable,
// appVersion, logPipeOpened.
TEST_F(CommandLineTest, RequiredOptionsMustBePresentAndUsable)
{
    struct Case {
        const char* what;
        RunValues values;
        std::string installPath;
        bool present;
    } cases[] = {
        {"all given", {"a.prt", "a.stp", "creo.exe", "", true}, "C:\\creo", true},
        {"empty input", {"", "a.stp", "creo.exe", "", true}, "C:\\creo", false},
        {"empty output", {"a.prt", "", "creo.exe", "", true}, "C:\\creo", false},
        {"empty executable", {"a.prt", "a.stp", "", "", true}, "C:\\creo", false},
        {"no pipe", {"a.prt", "a.stp", "creo.exe", "", false}, "C:\\creo", false},
        {"empty installation", {"a.prt", "a.stp", "creo.exe", "", true}, "", false},
        {"quote in executable", {"a.prt", "a.stp", "creo.exe\" -x", "", true}, "C:\\creo", false},
        {"tab in executable", {"a.prt", "a.stp", "creo\t.exe", "", true}, "C:\\creo", false},
        {"line feed in installation", {"a.prt", "a.stp", "creo.exe", "", true}, "C:\\creo\n", false},
        {"quote in installation", {"a.prt", "a.stp", "creo.exe", "", true}, "C:\\\"creo", false},
        {"blanks and UTF-8 are fine", {"a.prt", "a.stp", "C:\\Program Files\\cr\xC3\xA9o.exe", "", true},
         "C:\\Program Files\\creo", true},
        {"quote in the input path is not tested", {"a\"b.prt", "a.stp", "creo.exe", "", true}, "C:\\creo", true},
    };
    for (const auto& c : cases) {
        translationOptions.proeInstallPath = c.installPath;
        EXPECT_EQ(HasRequiredOptions(c.values), c.present) << c.what;
    }
}

// FitsWidePath counts UTF-16 units and accepts at most 259. A two-byte "é" is one unit, so 259 of
// them fit in 518 bytes. The four-byte emoji is a surrogate pair, so 257 letters plus it make 259
// and fit, while 258 plus it make 260 and do not.
TEST(FitsWidePath, CountsUtf16CharactersUpTo259)
{
    const std::string e = "\xC3\xA9";              // one UTF-16 character, two bytes
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 characters
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += s;
        }
        return out;
    };
    struct Case {
        const char* what;
        std::string text;
        bool fits;
    } cases[] = {
        {"empty", "", true},
        {"259", std::string(259, 'a'), true},
        {"260", std::string(260, 'a'), false},
        {"259 two-byte characters", repeat(e, 259), true},
        {"257 and a pair", std::string(257, 'a') + emoji, true},
        {"258 and a pair", std::string(258, 'a') + emoji, false},
        {"259 and a pair", std::string(259, 'a') + emoji, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitsWidePath(c.text), c.fits) << c.what;
    }
}

}  // namespace
