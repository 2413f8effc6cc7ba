/*
 * Turns a lost-session status into a level-4 record and a thrown CommError; other statuses return
 * quietly.
 */
#include "core/status_check.h"

#include <fmt/format.h>

#include "core/log_channel.h"

void CheckCommError(ProError status, const std::string& callName)
{
    if (status != PRO_TK_COMM_ERROR) {
        return;
    }
    std::string message = fmt::format("Comm error status= from {} {}", callName, status);
    LogError(message);
    throw CommError(message);
}
