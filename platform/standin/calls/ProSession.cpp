// Session start and end, release number and configuration options.
#include <filesystem>
#include <fstream>
#include <string>

#include "ProSession.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// The executable is the quoted first word of the command; nothing else of
// the command is ever interpreted, and no shell sees it.
std::string ExecutableOf(const std::string& command)
{
    // For the command "\"bin/app\" -x" the result is "bin/app"; an unquoted command, or one with
    // no closing quote, gives an empty name, which then fails the file check.
    if (command.size() < 2 || command[0] != '"') {
        return {};
    }
    auto end = command.find('"', 1);
    return end == std::string::npos ? std::string() : command.substr(1, end - 1);
}

void WriteSessionFile(const char* name, const std::string& text)
{
    // Names are relative, so the files land in the working directory, and trunc makes each start
    // replace their old contents.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string WideText(const ProWchar* text)
{
    return text == nullptr ? std::string() : standin::Utf16ToUtf8(text);
}

}  // namespace

ProError ProEngineerStart(const char* command, const char* /*textDirectory*/)
{
    auto& session = standin::Session::Get();
    std::string commandText = command == nullptr ? "" : command;
    session.Journal("ProEngineerStart " + commandText);

    std::string error;
    // A planned failure is taken first; the executable is checked only when none is planned.
    int status = session.PlannedFailure("ProEngineerStart", STANDIN_SITE);
    std::string executable = ExecutableOf(commandText);
    // The error_code keeps is_regular_file from throwing; any failure to inspect the path counts
    // as a missing executable.
    std::error_code ignored;
    if (status == PRO_TK_NO_ERROR && !std::filesystem::is_regular_file(executable, ignored)) {
        status = PRO_TK_GENERAL_ERROR;
        error = "cannot start the session: no executable \"" + executable + "\"\n";
    } else if (status != PRO_TK_NO_ERROR) {
        error = "cannot start the session: status " + std::to_string(status) + "\n";
    }

    // All three files are written whatever the status: std.out is empty on failure and std.err is
    // empty on success.
    WriteSessionFile("trail.txt.1", "!trail file version No. 1\n!stand-in session\n!command: " + commandText + "\n");
    WriteSessionFile("std.out", status == PRO_TK_NO_ERROR
                                    ? "stand-in session release " + std::to_string(session.Settings().release) + "\n"
                                    : std::string());
    WriteSessionFile("std.err", error);
    // started follows the outcome, so a failed start also clears a flag left set by an earlier
    // session.
    session.started = status == PRO_TK_NO_ERROR;
    return status;
}

ProError ProEngineerEnd()
{
    auto& session = standin::Session::Get();
    session.Journal("ProEngineerEnd");
    STANDIN_CALL("ProEngineerEnd");
    session.started = false;
    return PRO_TK_NO_ERROR;
}

ProError ProEngineerReleaseNumericversionGet(int* release)
{
    STANDIN_CALL("ProEngineerReleaseNumericversionGet");
    if (release == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *release = standin::Session::Get().Settings().release;
    return PRO_TK_NO_ERROR;
}

ProError ProConfigoptSet(const ProWchar* name, const ProWchar* value)
{
    auto& session = standin::Session::Get();
    // Names are converted before the call is recorded; a null pointer becomes an empty string and
    // is rejected just below.
    std::string option = WideText(name);
    std::string text = WideText(value);
    STANDIN_CALL("ProConfigoptSet");
    if (name == nullptr || value == nullptr || option.empty()) {
        return PRO_TK_BAD_INPUTS;
    }
    // A refused option returns its configured error code, is journaled with that code and is not
    // stored.
    auto refused = session.Settings().refusedConfigOptions.find(option);
    if (refused != session.Settings().refusedConfigOptions.end()) {
        session.Journal("ProConfigoptSet " + option + " " + text + " refused " + std::to_string(refused->second));
        return refused->second;
    }
    // A later set of the same option replaces the earlier value.
    session.configOptions[option] = text;
    session.Journal("ProConfigoptSet " + option + " " + text);
    return PRO_TK_NO_ERROR;
}
