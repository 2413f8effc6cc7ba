// Plays the calling product: serves a log pipe, starts the translator with
// "-logpipe NAME" followed by the given arguments, shows the records it sends
// and ends with the translator's exit status.
//
//   nimbus-caller [--raw] [--pipe NAME] TRANSLATOR [ARGUMENTS...]
//
// --raw writes the record bytes unchanged to standard output. The documented
// exit code (777, 778, 999, negative statuses) is shown on standard error.
// --help prints the usage; no translator prints it on standard error.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/standin/windows/pipe_folder.h"
#include "tools/caller/record_printer.h"

extern char** environ;

namespace {

struct Options {
    bool raw = false;
    std::string pipeName;
    std::vector<std::string> command;
};

constexpr const char* kUsage =
    "usage: nimbus-caller [--raw] [--pipe NAME] TRANSLATOR [ARGUMENTS...]\n"
    "Serves a log pipe, starts TRANSLATOR with \"-logpipe NAME\" followed by\n"
    "ARGUMENTS, prints the records it sends and ends with its process status; the\n"
    "documented exit code is shown on standard error.\n"
    "  --raw        print the record bytes as they come\n"
    "  --pipe NAME  serve the pipe under NAME (default: nimbus-PID)\n"
    "  --help       print this text\n";

enum class Parsed { Run, Help, Wrong };

Parsed ParseOptions(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            return Parsed::Help;
        } else if (arg == "--raw") {
            options.raw = true;
        } else if (arg == "--pipe" && i + 1 < argc) {
            options.pipeName = argv[++i];
        } else if (arg.starts_with("--")) {
            // No translator path starts so; an option of ours misspelt or without its value.
            std::fprintf(stderr, "nimbus-caller: unknown option or missing value: %s\n", arg.c_str());
            return Parsed::Wrong;
        } else {
            break;
        }
    }
    for (; i < argc; ++i) {
        options.command.emplace_back(argv[i]);
    }
    if (options.pipeName.empty()) {
        options.pipeName = "nimbus-" + std::to_string(getpid());
    }
    return options.command.empty() ? Parsed::Wrong : Parsed::Run;
}

bool MakePipeFolder(const std::string& folder)
{
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "nimbus-caller: cannot create %s: %s\n", folder.c_str(), std::strerror(errno));
        return false;
    }
    if (!standin::IsPrivateFolder(folder)) {
        std::fprintf(stderr, "nimbus-caller: %s must be a folder of this user that only it can write\n",
                     folder.c_str());
        return false;
    }
    return true;
}

int Listen(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    unlink(path.c_str());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    chmod(path.c_str(), 0600);
    return fd;
}

pid_t Start(const Options& options)
{
    // The translator reports an argument it does not know only once its pipe
    // is open, so the pipe comes before everything the user gave.
    std::vector<std::string> arguments{options.command.front(), "-logpipe", options.pipeName};
    arguments.insert(arguments.end(), options.command.begin() + 1, options.command.end());
    std::vector<char*> argv;
    for (auto& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int error = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        std::fprintf(stderr, "nimbus-caller: cannot start %s: %s\n", argv[0], std::strerror(error));
        return -1;
    }
    return pid;
}

struct Connection {
    int fd;
    std::unique_ptr<RecordPrinter> printer;
};

class Server {
public:
    Server(int listener, bool raw) : listener_(listener), raw_(raw) {}

    // Serves until the translator has ended and every connection is drained.
    int Serve(pid_t child)
    {
        // A descriptor that becomes readable when the translator ends wakes
        // the poll at once; without one, the poll's timeout bounds the wait.
        exitWatch_ = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
        int status = 0;
        bool ended = false;
        while (!ended || !connections_.empty()) {
            if (!ended && waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                AcceptAll();
            }
            Poll(ended ? 0 : 100);
            if (ended) {
                DrainAll();
            }
        }
        if (exitWatch_ >= 0) {
            close(exitWatch_);
        }
        return status;
    }

private:
    void AcceptAll()
    {
        for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            connections_.push_back({fd, std::make_unique<RecordPrinter>(stdout)});
        }
    }

    void Poll(int timeoutMs)
    {
        // The exit watch (-1 when there is none, which poll passes over) first.
        std::vector<pollfd> fds{{exitWatch_, POLLIN, 0}, {listener_, POLLIN, 0}};
        constexpr size_t kFirstConnection = 2;
        for (auto& c : connections_) {
            fds.push_back({c.fd, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), timeoutMs) <= 0) {
            return;
        }
        if (fds[1].revents & POLLIN) {
            AcceptAll();
        }
        for (size_t i = kFirstConnection; i < fds.size(); ++i) {
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                ReadFrom(i - kFirstConnection);
            }
        }
        RemoveClosed();
    }

    void DrainAll()
    {
        // The translator has ended: what its connections still hold is all there is.
        for (size_t i = 0; i < connections_.size(); ++i) {
            while (connections_[i].fd >= 0) {
                ReadFrom(i);
            }
        }
        RemoveClosed();
    }

    void ReadFrom(size_t index)
    {
        Connection& c = connections_[index];
        char buffer[65536];
        ssize_t n = read(c.fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) {
            return;
        }
        if (n <= 0) {
            c.printer->Finish();
            close(c.fd);
            c.fd = -1;
            return;
        }
        if (raw_) {
            std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
            std::fflush(stdout);
        } else {
            c.printer->Feed(std::string_view(buffer, static_cast<size_t>(n)));
        }
    }

    void RemoveClosed()
    {
        std::erase_if(connections_, [](const Connection& c) { return c.fd < 0; });
    }

    int listener_;
    bool raw_;
    int exitWatch_ = -1;
    std::vector<Connection> connections_;
};

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    switch (ParseOptions(argc, argv, options)) {
    case Parsed::Help:
        std::fputs(kUsage, stdout);
        return 0;
    case Parsed::Wrong:
        std::fputs(kUsage, stderr);
        return 2;
    case Parsed::Run:
        break;
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::string folder = standin::PipeFolder();
    auto socketPath = standin::PipeSocketPath(options.pipeName);
    if (!socketPath) {
        std::fprintf(stderr, "nimbus-caller: unusable pipe name \"%s\"\n", options.pipeName.c_str());
        return 2;
    }
    if (!MakePipeFolder(folder)) {
        return 2;
    }
    int listener = Listen(*socketPath);
    if (listener < 0) {
        std::fprintf(stderr, "nimbus-caller: cannot serve %s: %s\n", socketPath->c_str(), std::strerror(errno));
        return 2;
    }
    pid_t child = Start(options);
    if (child < 0) {
        close(listener);
        unlink(socketPath->c_str());
        return 2;
    }
    int status = Server(listener, options.raw).Serve(child);
    close(listener);
    unlink(socketPath->c_str());

    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "translator ended by signal %d\n", WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    int processStatus = WEXITSTATUS(status);
    std::fprintf(stderr, "translator exit code %d (process status %d)\n", DocumentedExitCode(processStatus),
                 processStatus);
    return processStatus;
}
