#include "tests/support/pipe_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

PipeServer::PipeServer(const std::string& name) : name_(name)
{
    if (const char* tmpdir = std::getenv("TMPDIR")) {
        hadTmpdir_ = true;
        savedTmpdir_ = tmpdir;
    }
    setenv("TMPDIR", folder_.Path().c_str(), 1);
    std::string pipes = (folder_ / "pipe").string();
    mkdir(pipes.c_str(), 0700);
    std::string path = pipes + "/" + name;
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener_, 4) != 0) {
        throw std::runtime_error("cannot serve " + path);
    }
    if (pipe(stop_) != 0) {
        throw std::runtime_error("cannot make the stop pipe");
    }
    thread_ = std::thread([this] { Serve(); });
}

PipeServer::~PipeServer()
{
    Vanish();
    if (hadTmpdir_) {
        setenv("TMPDIR", savedTmpdir_.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

namespace {

// Waits until `fd` is readable; false when the stop pipe was written first.
bool WaitReadable(int fd, int stop)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    while (poll(fds, 2, -1) < 0) {
    }
    return (fds[1].revents & POLLIN) == 0;
}

}  // namespace

void PipeServer::Serve()
{
    if (!WaitReadable(listener_, stop_[0])) {
        return;
    }
    connection_ = accept(listener_, nullptr, nullptr);
    if (connection_ < 0) {
        return;
    }
    char buffer[4096];
    while (WaitReadable(connection_, stop_[0])) {
        ssize_t n = read(connection_, buffer, sizeof(buffer));
        if (n <= 0) {
            return;
        }
        received_.append(buffer, static_cast<size_t>(n));
    }
}

std::string PipeServer::Received()
{
    if (thread_.joinable()) {
        thread_.join();
    }
    return received_;
}

void PipeServer::Vanish()
{
    if (stop_[1] >= 0) {
        char stop = 1;
        (void)!write(stop_[1], &stop, 1);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    for (int* fd : {&listener_, &connection_, &stop_[0], &stop_[1]}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
}
