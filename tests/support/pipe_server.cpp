#include "tests/support/pipe_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

void Close(int& fd)
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

PipeServer::PipeServer(const std::string& name) : name_(name)
{
    ownFolder_.emplace();
    Listen(ownFolder_->Path());
    if (const char* tmpdir = std::getenv("TMPDIR")) {
        savedTmpdir_ = tmpdir;
    }
    setenv("TMPDIR", ownFolder_->Path().c_str(), 1);
}

PipeServer::PipeServer(const std::filesystem::path& tmpdir, const std::string& name) : name_(name) { Listen(tmpdir); }

PipeServer::~PipeServer()
{
    Vanish();
    if (!ownFolder_) {
        return;
    }
    if (savedTmpdir_) {
        setenv("TMPDIR", savedTmpdir_->c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

void PipeServer::Listen(const std::filesystem::path& tmpdir)
{
    // The translator's pipe client takes no folder that others may write in.
    auto folder = tmpdir / "pipe";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    path_ = (folder / name_).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.size() >= sizeof(address.sun_path)) {
        throw std::runtime_error("pipe path too long for a socket: " + path_);
    }
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    // Every end the server keeps is close-on-exec, so that a translator
    // started meanwhile holds none open; the listener does not block, so
    // that taking the waiting connections stops when there are no more.
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bound_ = listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (!bound_ || listen(listener_, 8) != 0 || pipe2(stop_, O_CLOEXEC) != 0) {
        std::string reason = std::strerror(errno);
        StopServing();
        throw std::runtime_error("cannot serve " + path_ + ": " + reason);
    }
    thread_ = std::thread([this] { Serve(); });
}

void PipeServer::Serve()
{
    for (bool stopped = false; !stopped;) {
        std::vector<pollfd> fds{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (int fd : connections_) {
            fds.push_back({fd, POLLIN, 0});  // poll passes over an ended one's -1
        }
        if (poll(fds.data(), fds.size(), -1) < 0) {
            continue;
        }
        stopped = (fds[0].revents & (POLLIN | POLLHUP)) != 0;
        for (size_t i = 0; i + 2 < fds.size(); ++i) {
            if ((fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !ReadFrom(i)) {
                Close(connections_[i]);
            }
        }
        if ((fds[1].revents & POLLIN) != 0) {
            AcceptWaiting();
        }
    }
}

void PipeServer::AcceptWaiting()
{
    for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections_.push_back(fd);
        received_.emplace_back();
    }
}

// False once the connection has ended.
bool PipeServer::ReadFrom(size_t connection)
{
    char buffer[4096];
    ssize_t n = read(connections_[connection], buffer, sizeof(buffer));
    if (n > 0) {
        received_[connection].append(buffer, static_cast<size_t>(n));
        return true;
    }
    return n < 0 && errno == EINTR;
}

// The open connections stay, for Received() to read to their ends or for
// Vanish() to close.
void PipeServer::StopServing()
{
    if (thread_.joinable()) {
        Close(stop_[1]);
        thread_.join();
    }
    if (listener_ >= 0) {
        AcceptWaiting();  // made before the stop, not yet taken
    }
    Close(listener_);
    Close(stop_[0]);
    Close(stop_[1]);
    if (bound_) {
        // The run's pipe folder may serve the name again; and a client that
        // comes now finds no pipe rather than one nobody reads.
        std::error_code ignored;  // called on destruction too, when the folder may be gone
        std::filesystem::remove(path_, ignored);
        bound_ = false;
    }
}

std::string PipeServer::Received()
{
    StopServing();
    std::string text;
    for (size_t i = 0; i < connections_.size(); ++i) {
        if (connections_[i] >= 0) {
            while (ReadFrom(i)) {
            }
            Close(connections_[i]);
        }
        text += received_[i];
    }
    return text;
}

void PipeServer::Vanish()
{
    StopServing();
    for (size_t i = 0; i < connections_.size(); ++i) {
        Close(connections_[i]);
    }
}
