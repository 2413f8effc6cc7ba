// Deciding whether a run is a Windchill import, and what both import roads share.
#include "driver/windchill_import.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "driver/windchill_support.h"

// Cleared and refilled by each ParseStagingFolder call; ListParameterFiles and LogTaskLogFile read
// it as it stands, so a parse has to come first.
ProPath stagingFolder = {};
// ImportWithCredentials and ImportWithJlinkTask read these values, so IsWindchillImport has to run
// before them.
std::optional<std::string> connectorPath;
std::optional<std::string> credentialsInputFile;

namespace {

// The folder separator of the file system the session runs on.
#ifdef _WIN32
constexpr char kFolderSeparator = '\\';
#else
constexpr char kFolderSeparator = '/';
#endif

// Copies the variable into a string, so the value stays after later environment changes; absent
// when unset rather than empty.
std::optional<std::string> ReadEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

struct ModelEnding {
    const char* ending;
    int type;
};

// Matched exactly against the last three characters of a model name, so case counts.
constexpr ModelEnding kModelEndings[] = {
    {"prt", PRO_MDL_PART},
    {"asm", PRO_MDL_ASSEMBLY},
    {"drw", PRO_MDL_DRAWING},
};

}  // namespace

std::string ValueOrNull(const std::optional<std::string>& value)
{
    return StringOrNull(value ? value->c_str() : nullptr);
}

std::string TrimRight(std::string_view text, std::string_view characters)
{
    // A text made only of characters in the set gives npos and an empty result, while "ws1"
    // followed by a space and a carriage return gives "ws1".
    size_t end = text.find_last_not_of(characters);
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

int ModelTypeFromName(const std::string& name)
{
    // For "bracket.asm" the ending "asm" gives PRO_MDL_ASSEMBLY; names shorter than three
    // characters, "BRACKET.ASM" and unknown endings all fall back to PRO_MDL_PART.
    if (name.size() >= 3) {
        std::string_view ending = std::string_view(name).substr(name.size() - 3);
        for (const auto& known : kModelEndings) {
            if (ending == known.ending) {
                return known.type;
            }
        }
    }
    return PRO_MDL_PART;
}

int ParseStagingFolder(const ProPath& inputPath)
{
    // Zeroed first so a failed parse leaves no folder from an earlier call.
    std::fill(std::begin(stagingFolder), std::end(stagingFolder), 0);
    return ProFileMdlnameParse(inputPath, stagingFolder, nullptr, nullptr, nullptr);
}

int ListParameterFiles(std::vector<std::u16string>& files)
{
    ProArray listed = nullptr;
    ProArray folders = nullptr;
    // Without both arrays there is nothing to list into: the listing fails
    // with the allocation's status.
    int status = ExpandableArrayAllocate(0, sizeof(ProPath), 1, &listed);
    if (status == PRO_TK_NO_ERROR) {
        status = ExpandableArrayAllocate(0, sizeof(ProPath), 1, &folders);
    }
    if (status == PRO_TK_NO_ERROR) {
        status = ProFilesList(stagingFolder, kParameterFileName, PRO_FILE_LIST_MATCHING, &listed, &folders);
    }
    if (status == PRO_TK_NO_ERROR) {
        int count = 0;
        ProArraySizeGet(listed, &count);
        const ProPath* paths = static_cast<const ProPath*>(listed);
        for (int i = 0; i < count; ++i) {
            // Each path's length is found within PRO_PATH_SIZE; paths are appended, so earlier
            // contents of files stay.
            files.emplace_back(paths[i], static_cast<size_t>(WstringLength(paths[i], PRO_PATH_SIZE)));
        }
    }
    // Both arrays are freed whichever step failed, as long as they were allocated.
    if (listed != nullptr) {
        ProArrayFree(&listed);
    }
    if (folders != nullptr) {
        ProArrayFree(&folders);
    }
    return status;
}

ImportParameters ReadParameterFile(const std::u16string& file)
{
    // Opened by its wide path, so that any folder name works.
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    // Only the third to fifth lines are used; a failed read stops the loop and leaves the rest
    // empty, as does a file that cannot be opened.
    std::string lines[5];
    for (std::string& line : lines) {
        if (!std::getline(in, line)) {
            break;
        }
    }
    // Trimming drops the carriage return that a Windows line end leaves after getline, along with
    // other trailing blanks.
    return {TrimRight(lines[2], kLineEndBlanks), TrimRight(lines[3], kLineEndBlanks),
            TrimRight(lines[4], kLineEndBlanks)};
}

void LogTaskLogFile()
{
    // Room for the longest 8-bit form of a full wide path.
    char folder[3 * PRO_PATH_SIZE + 1] = {};
    StringFromWstring(folder, stagingFolder);
    LogFileContents(LOG_DETAIL, std::string(folder) + kFolderSeparator + "Execute_Task_Log.txt");
}

bool IsWindchillImport(const ProPath& inputPath)
{
    // Both values are read again on each call, so an unset variable clears an earlier value.
    connectorPath = ReadEnv(kConnectorEnvName);
    credentialsInputFile = ReadEnv(kCredentialsInputFileEnvName);
    LogInfo("VELKOR_NIMBUS_WC_CONNECTOR env variable: {}\nVELKOR_WC_CREDENTIAL_INPUT_FILE_ENV_NAME : {}",
            ValueOrNull(connectorPath), ValueOrNull(credentialsInputFile));
    // When both variables are set, none of these branches applies and detection goes on to the
    // parameter file.
    if (connectorPath && !credentialsInputFile) {
        LogInfo("Windchill Connector path for Jlink application is set\n"
                "Jlink application will be downloading creo model\n"
                "Jlink application is deprecated and will soon be not supported\n"
                "Please review instructions for configuring reference Integration module without Jlink");
    } else if (!connectorPath && credentialsInputFile) {
        LogInfo("Windchill login credentials input file environment variable set\n"
                "Reference Integration module is configured to run without Jlink\n"
                "Translator will directly try to import model via workspace without Jlink connector");
    } else if (!connectorPath && !credentialsInputFile) {
        LogInfo("Reference Integration module is not configured to work in Windchill managed mode\n"
                "Translation will be done for input file in native mode");
        return false;
    }

    bool result = false;
    int status = ParseStagingFolder(inputPath);
    // Bad input ends detection before the closing result line is logged.
    if (status == PRO_TK_BAD_INPUTS) {
        LogInfo("The specified input file name was invalid");
        return false;
    }
    if (status != PRO_TK_NO_ERROR) {
        LogInfo("ProFilenameParse error {}", status);
    } else {
        LogInfo("Successfully parsed ProFileMdlnameParse...");
        std::vector<std::u16string> files;
        status = ListParameterFiles(files);
        if (status != PRO_TK_NO_ERROR) {
            LogInfo("ProFilesList error {}", status);
        } else {
            LogInfo("No error from ProFilesList...\nn_files = {}", files.size());
            // Only exactly one listed parameter file counts; none or two gives false.
            result = files.size() == 1;
            LogInfo(result ? "Windchill import parameter file found in the staging directory."
                           : "Expected only 1 file!");
        }
    }
    LogInfo("Is this Windchill import ?  {}", result ? 1 : 0);
    return result;
}
