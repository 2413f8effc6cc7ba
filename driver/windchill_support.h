// What the two roads of the Windchill import share: the staging folder, the
// environment values kept by IsWindchillImport, the parameter file and the
// task application's log.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ProTypes.h"

inline constexpr const char* kConnectorEnvName = "VELKOR_NIMBUS_WC_CONNECTOR";

// The folder part of the input path; filled by IsWindchillImport and again
// by ImportWithCredentials.
extern ProPath stagingFolder;

// The two environment values as IsWindchillImport found them (absent when unset).
extern std::optional<std::string> connectorPath;
extern std::optional<std::string> credentialsInputFile;

// Copies the task application's "Execute_Task_Log.txt" of the staging folder
// into the log at level 1.
void LogTaskLogFile();

// `text` without the characters of `characters` at its end.
std::string TrimRight(std::string_view text, std::string_view characters);

// The parameter file's name, and the characters cut from the end of its lines.
inline constexpr ProWchar kParameterFileName[] = u"VELKOR_WC.TXT";
inline constexpr std::string_view kLineEndBlanks = " \t\n\r\f\v";

// ProFileMdlnameParse of the input path into stagingFolder; its status.
int ParseStagingFolder(const ProPath& inputPath);

// ProFilesList of the parameter file in stagingFolder; its status, and the
// listed paths in `files`.
int ListParameterFiles(std::vector<std::u16string>& files);

// "VELKOR_WC.TXT" lines 3 to 5, trimmed; empty when missing or unreadable.
struct ImportParameters {
    std::string workspaceName;
    std::string modelName;
    std::string serverUrl;
};
ImportParameters ReadParameterFile(const std::u16string& file);

// The model type a Windchill model name gives by its last three characters.
int ModelTypeFromName(const std::string& name);

// "null" for an absent value.
std::string ValueOrNull(const std::optional<std::string>& value);
