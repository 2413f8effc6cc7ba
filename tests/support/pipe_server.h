// Serves one local pipe in a private temporary pipe folder (TMPDIR is pointed
// at it), so that the translator's log functions can be tested in-process
// over a real socket.
#pragma once

#include <string>
#include <thread>

#include "tests/support/temp_folder.h"

class PipeServer {
public:
    explicit PipeServer(const std::string& name = "test-log");
    ~PipeServer();

    const std::string& Name() const { return name_; }

    // Everything received, once the client has closed its end.
    std::string Received();

    // Stops serving: the listening socket and any open connection are closed.
    void Vanish();

private:
    void Serve();

    TempFolder folder_;
    std::string savedTmpdir_;
    bool hadTmpdir_ = false;
    std::string name_;
    int listener_ = -1;
    int connection_ = -1;
    int stop_[2] = {-1, -1};  // written to end the serving thread
    std::string received_;
    std::thread thread_;
};
