/*
 * Sends log records as newline-ended lines down a named pipe held in the global LogPipe. A message
 * is two lines, its level number and then its text; a LogScope writes "scope" and its name when
 * made and "endScope" when it ends, so the records in between sit inside it. OpenLogPipe sets the
 * handle up and CloseLogPipe closes it.
 */
#include "core/log_channel.h"

#include <fstream>
#include <stdexcept>
#include <string>

HANDLE LogPipe = nullptr;

namespace {

void WritePipe(std::string_view bytes)
{
    DWORD written = 0;
    // The count of bytes written is not looked at; each call is a single WriteFile.
    WriteFile(LogPipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// One write, so that a line never reaches the reader in pieces.
void WriteLine(std::string_view text)
{
    std::string line(text);
    line += '\n';
    WritePipe(line);
}

}  // namespace

void OpenLogPipe(const std::string& name)
{
    std::string path = fmt::format("\\\\.\\pipe\\{}", name);
    LogPipe = CreateFileA(path.c_str(), FILE_WRITE_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (LogPipe == INVALID_HANDLE_VALUE) {
        throw LogPipeError("Could not open logging pipe!");
    }
}

void CloseLogPipe()
{
    CloseHandle(LogPipe);
}

void Log(LogLevel level, std::string_view text)
{
    // Records are dropped after a failed open.
    if (LogPipe == INVALID_HANDLE_VALUE) {
        return;
    }
    // The level goes as a decimal line, so LOG_ERROR gives "4".
    WriteLine(std::to_string(level));
    WriteLine(text);
}

LogScope::LogScope(std::string_view name)
{
    WritePipe("scope\n");
    WriteLine(name);
}

LogScope::~LogScope()
{
    WritePipe("endScope\n");
}

void LogFileContents(LogLevel level, const std::string& fileName)
{
    LogScope scope(fmt::format("------------------------- Contents of {} file ----------------------------", fileName));
    std::ifstream file(fileName, std::ios::binary);
    std::string line;
    // getline drops each newline, so a three-line file gives three records, six lines, between the
    // scope lines.
    while (file && std::getline(file, line)) {
        Log(level, line);
    }
}

namespace log_detail {

void LogFormatFailure(std::string_view format) noexcept
{
    // The catch keeps this noexcept even when logging itself throws.
    try {
        Log(LOG_ERROR, fmt::format("Invalid format string: {}", format));
    } catch (...) {
        // Nothing is left to report with.
    }
}

}  // namespace log_detail
