// Serves one local pipe in the caller's place, read all along so that a
// client writing more than a socket holds is never left waiting. By default
// the pipe lives in a private temporary pipe folder and TMPDIR is pointed at
// it, so that the translator's log functions can be tested in-process over a
// real socket; a translator run is served in the pipe folder handed to it as
// its TMPDIR instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

class PipeServer {
public:
    explicit PipeServer(const std::string& name = "test-log");
    // Serves TMPDIR/pipe/NAME for a client whose TMPDIR is `tmpdir`; the
    // test's own TMPDIR stays as it is.
    PipeServer(const std::filesystem::path& tmpdir, const std::string& name);
    ~PipeServer();

    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    const std::string& Name() const { return name_; }

    // Stops serving and returns what every connection wrote, one connection
    // after the other in the order they were made. Each is read to its end,
    // so call it once the clients have closed their ends or ended. Nothing
    // when nobody connected.
    std::string Received();

    // Stops serving as a caller that goes away does: the listening socket and
    // any open connection are closed, and what was not read yet is lost.
    void Vanish();

private:
    void Listen(const std::filesystem::path& tmpdir);
    void Serve();
    void AcceptWaiting();
    bool ReadFrom(size_t connection);
    void StopServing();

    std::optional<TempFolder> ownFolder_;
    std::optional<std::string> savedTmpdir_;  // the test's TMPDIR, when it had one
    std::string name_;
    std::string path_;
    bool bound_ = false;
    int listener_ = -1;
    int stop_[2] = {-1, -1};  // the writing end closed ends the serving thread
    std::vector<int> connections_;  // -1 once one has ended
    std::vector<std::string> received_;
    std::thread thread_;
};
