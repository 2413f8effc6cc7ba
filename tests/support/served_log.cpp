/*
 * Opens the translator's log on this object's own served pipe and closes it exactly once, before
 * the server's received text is collected.
 */
#include "tests/support/served_log.h"

#include "core/log_channel.h"

ServedLog::ServedLog()
{
    LogPipe = nullptr;
    OpenLogPipe(server_.Name());
    open_ = true;
}

ServedLog::~ServedLog() { Close(); }

std::string ServedLog::Records()
{
    Close();
    return server_.Received();
}

void ServedLog::Close()
{
    if (open_) {
        CloseLogPipe();
        LogPipe = nullptr;
        open_ = false;
    }
}
