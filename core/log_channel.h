// Progress and error records on the caller's log pipe.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "windows.h"

typedef int LogLevel;
enum : LogLevel { LOG_DETAIL = 1, LOG_INFO = 2, LOG_WARNING = 3, LOG_ERROR = 4 };

// Null until the pipe is opened; INVALID_HANDLE_VALUE after a failed open.
extern HANDLE LogPipe;

// The pipe could not be opened: nothing can be reported any more.
struct LogPipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opens the pipe NAME; throws LogPipeError("Could not open logging pipe!").
void OpenLogPipe(const std::string& name);
void CloseLogPipe();

// One message record: the level line, then the text line.
void Log(LogLevel level, std::string_view text);

// Brackets the records written during its lifetime with scope records.
class LogScope {
public:
    explicit LogScope(std::string_view name);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
};

// Copies a text file into the log, one record per line, inside a scope.
void LogFileContents(LogLevel level, const std::string& fileName);

namespace log_detail {
void LogFormatFailure(std::string_view format) noexcept;

template <typename... Args>
void LogFormatted(LogLevel level, std::string_view format, const Args&... args) noexcept
{
    try {
        Log(level, fmt::vformat(format, fmt::make_format_args(args...)));
    } catch (...) {
        LogFormatFailure(format);
    }
}
}  // namespace log_detail

// The level functions: "{}" placeholders filled in order; a message that
// cannot be built is replaced by "Invalid format string: {}" at level 4.
template <typename... Args>
void LogDetail(std::string_view format, const Args&... args) noexcept
{
    log_detail::LogFormatted(LOG_DETAIL, format, args...);
}

template <typename... Args>
void LogInfo(std::string_view format, const Args&... args) noexcept
{
    log_detail::LogFormatted(LOG_INFO, format, args...);
}

template <typename... Args>
void LogWarning(std::string_view format, const Args&... args) noexcept
{
    log_detail::LogFormatted(LOG_WARNING, format, args...);
}

template <typename... Args>
void LogError(std::string_view format, const Args&... args) noexcept
{
    log_detail::LogFormatted(LOG_ERROR, format, args...);
}
