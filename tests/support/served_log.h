// The translator's log opened on a pipe served in-process, for one test: the
// records as the caller receives them, and the log closed at the end however
// the test ends.
#pragma once

#include <string>

#include "tests/support/pipe_server.h"

class ServedLog {
public:
    ServedLog();   // opens the log on its own pipe
    ~ServedLog();  // closes it when Records() has not

    ServedLog(const ServedLog&) = delete;
    ServedLog& operator=(const ServedLog&) = delete;

    // Closes the log and returns every record that reached the caller.
    std::string Records();

private:
    void Close();

    PipeServer server_;
    bool open_ = false;
};
