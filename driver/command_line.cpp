/*
 * Reads the program's arguments through a table of options, each a name, whether it takes the next
 * argument, and a function that stores the value in RunValues or the global translationOptions.
 * ParseCommandLine walks argv once from index 1; HasRequiredOptions then checks the result, and
 * LogUsage reports at error level through the pipe that -logpipe opened.
 */
#include "driver/command_line.h"

#include <algorithm>
#include <string_view>

#include "core/log_channel.h"
#include "core/translation_options.h"
#include "driver/program_texts.h"

namespace {

struct Option {
    const char* name;
    bool takesValue;  // the next argument, which is then skipped
    // Gets an empty string for options without a value.
    void (*apply)(RunValues& values, const std::string& value);
};

// In the order they are tested.
constexpr Option kOptions[] = {
    {"-i", true, [](RunValues& v, const std::string& value) { v.inputPath = value; }},
    {"-o", true, [](RunValues& v, const std::string& value) { v.outputPath = value; }},
    {"-qip", false, [](RunValues&, const std::string&) { translationOptions.qip = true; }},
    {"-meshChordHeightInMm", true,
     [](RunValues&, const std::string& value) { translationOptions.meshChordHeightInMm = ReadSingleAsDouble(value); }},
    {"-meshAngleControl", true,
     [](RunValues&, const std::string& value) { translationOptions.meshAngleControl = ReadSingleAsDouble(value); }},
    {"-importQuilts", true,
     [](RunValues&, const std::string& value) { translationOptions.importQuilts = value == "true"; }},
    {"-appVersion", true, [](RunValues& v, const std::string& value) { v.appVersion = value; }},
    {"-e", true, [](RunValues& v, const std::string& value) { v.executablePath = value; }},
    {"-p", true, [](RunValues&, const std::string& value) { translationOptions.proeInstallPath = value; }},
    {"-familyInstanceName", true,
     [](RunValues&, const std::string& value) {
         translationOptions.familyInstanceName = value;
         translationOptions.familyInstanceNameGiven = true;
     }},
    {"-simplifiedRepName", true,
     [](RunValues&, const std::string& value) {
         translationOptions.simplifiedRepName = value;
         translationOptions.simplifiedRepNameGiven = true;
     }},
    {"-attribLevel", true, [](RunValues&, const std::string& value) { translationOptions.attribLevel = value; }},
    {"-gdtLevel", true, [](RunValues&, const std::string& value) { translationOptions.gdtLevel = value; }},
    {"-suppGeomLevel", true, [](RunValues&, const std::string& value) { translationOptions.suppGeomLevel = value; }},
    {"-logpipe", true,
     [](RunValues& v, const std::string& value) {
         // A pipe that cannot be opened throws LogPipeError, which leaves ParseCommandLine at
         // once.
         OpenLogPipe(value);
         v.logPipeOpened = true;
         LogDetail("Opened Log Pipe");
     }},
};

// Matches the whole argument exactly and case by case, so "-I" or "-o=out" finds nothing.
const Option* FindOption(std::string_view argument)
{
    for (const auto& option : kOptions) {
        if (argument == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// Rejects an empty text and any with a double quote or a control byte, so a path holding a tab
// fails.
bool UsableInCommand(const std::string& value)
{
    return !value.empty() && std::none_of(value.begin(), value.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

double ReadSingleAsDouble(const std::string& text)
{
    try {
        // stof reads a float and ignores text after the number, so "0.1" becomes 0.100000001490116
        // as a double and "2mm" becomes 2.
        return static_cast<double>(std::stof(text));
    } catch (const std::invalid_argument&) {
        // Both failures of stof become MeshValueError, so callers catch one type.
        throw MeshValueError("invalid stof argument");
    } catch (const std::out_of_range&) {
        throw MeshValueError("stof argument out of range");
    }
}

void ParseCommandLine(int argc, const char* const* argv, RunValues& values)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (const Option* option = FindOption(argument)) {
            if (!option->takesValue) {
                option->apply(values, {});
            } else if (i + 1 < argc) {
                // The value is taken as it stands, even when it looks like an option, and the
                // increment keeps it from being read again as one.
                option->apply(values, argv[++i]);
            }
        } else if (values.logPipeOpened) {
            LogWarning("Unrecognized option {}", argument);
        }
    }
}

bool HasRequiredOptions(const RunValues& values)
{
    // Input and output need only be present, while both paths must also pass UsableInCommand.
    return !values.inputPath.empty() && !values.outputPath.empty() && UsableInCommand(values.executablePath) &&
           values.logPipeOpened && UsableInCommand(translationOptions.proeInstallPath);
}

void LogUsage()
{
    // Goes out at level 4, like every other error record.
    LogError("{} NimbusQuellbridge version {}, platform {}\n"
             "    Usage: \n"
             "NimbusQuellbridge -i <ProEFilename> -o <STEPFileLocation>\n"
             "                         -logpipe <logpipename> -e <ParametricExePath>\n"
             "                         -p <ProEInstallPath> -meshOnly <ImportOnlyMesh> \n"
             "                         [-familyInstanceName <famInstName>] [-attribLevel <level>]\n"
             "                         [-gdtLevel <level>] [-suppGeomLevel <level>] [-v]\n",
             kProductLabel, kProgramVersion, kPlatformFolder);
}
