#include "tests/support/translation_run.h"

#include "tools/caller/record_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Accepts the connections on `listener` and reads them until the writing end
// of the pipe `stop` is closed, when the translator has ended, and then to
// their ends: all it wrote is waiting there. The bytes of each connection,
// in the order they were made. Reading all along, not just at the end, keeps
// a translator that writes more than a socket holds from waiting for a
// reader that never comes.
std::string ServeUntilStopped(int listener, int stop)
{
    std::vector<int> connections;
    std::vector<std::string> received;
    auto acceptAll = [&] {
        for (int fd; (fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            connections.push_back(fd);
            received.emplace_back();
        }
    };
    // False once the connection has ended.
    auto readFrom = [&](size_t i) {
        char buffer[4096];
        ssize_t n = read(connections[i], buffer, sizeof(buffer));
        if (n > 0) {
            received[i].append(buffer, static_cast<size_t>(n));
            return true;
        }
        return n < 0 && errno == EINTR;
    };
    auto finish = [&](size_t i) {
        close(connections[i]);
        connections[i] = -1;  // which poll passes over
    };
    for (bool stopped = false; !stopped;) {
        std::vector<pollfd> fds{{stop, POLLIN, 0}, {listener, POLLIN, 0}};
        for (int fd : connections) {
            fds.push_back({fd, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0) {
            continue;
        }
        stopped = (fds[0].revents & (POLLIN | POLLHUP)) != 0;
        for (size_t i = 0; i + 2 < fds.size(); ++i) {
            if ((fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !readFrom(i)) {
                finish(i);
            }
        }
        if ((fds[1].revents & POLLIN) != 0) {
            acceptAll();
        }
    }
    acceptAll();
    std::string records;
    for (size_t i = 0; i < connections.size(); ++i) {
        if (connections[i] >= 0) {
            while (readFrom(i)) {
            }
            finish(i);
        }
        records += received[i];
    }
    return records;
}

}  // namespace

TranslationRun::TranslationRun()
{
    env_["TMPDIR"] = pipes_.Path().string();
    env_["STANDIN_JOURNAL"] = (work_ / "journal.txt").string();
    // The run decides these itself; the tester's own environment must not leak in.
    for (const char* name : {"VELKOR_DEBUGGER_WAIT", "VELKOR_RUN_CREO_GRAPHICS", "VELKOR_WC_CREDENTIALS_INPUT_FILE",
                             "VELKOR_NIMBUS_WC_CONNECTOR", "STANDIN_SESSION"}) {
        env_[name] = kUnset;
    }
}

void TranslationRun::SessionSettings(const std::string& json)
{
    env_["STANDIN_SESSION"] = work_.Write("session.json", json).string();
}

TranslationResult TranslationRun::Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{CALLER_PATH, "--raw"};
    if (!pipeName_.empty()) {
        argv.insert(argv.end(), {"--pipe", pipeName_});
    }
    argv.push_back(TRANSLATOR_PATH);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TranslationResult result = Execute(argv);
    // The caller's own last line tells the documented code; the rest is the translator's.
    std::string allErrors = result.callerErrors;
    auto marker = allErrors.rfind("translator exit code ");
    if (marker != std::string::npos) {
        result.callerErrors = allErrors.substr(marker);
        result.translatorErrors = allErrors.substr(0, marker);
        result.exitCode = std::stoi(allErrors.substr(marker + std::strlen("translator exit code ")));
    } else {
        result.exitCode = -1000;
    }
    return result;
}

TranslationResult TranslationRun::RunWithoutCaller(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{TRANSLATOR_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TranslationResult result = Execute(argv);
    result.translatorErrors = result.callerErrors;
    result.callerErrors.clear();
    result.exitCode = DocumentedExitCode(result.processStatus);
    return result;
}

TranslationResult TranslationRun::RunServingPipe(const std::string& name, const std::vector<std::string>& arguments)
{
    // Where the translator's pipe client looks, TMPDIR being the run's pipe folder.
    auto folder = pipes_ / "pipe";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::string path = (folder / name).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        throw std::runtime_error("pipe path too long for a socket: " + path);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int stop[2] = {-1, -1};
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener, 8) != 0 || pipe2(stop, O_CLOEXEC) != 0) {
        std::string reason = std::strerror(errno);
        if (listener >= 0) {
            close(listener);
        }
        std::filesystem::remove(path);
        throw std::runtime_error("cannot serve " + path + ": " + reason);
    }
    std::string records;
    std::thread server([&] { records = ServeUntilStopped(listener, stop[0]); });
    TranslationResult result = RunWithoutCaller(arguments);
    close(stop[1]);  // tells the server that the translator has ended
    server.join();
    close(stop[0]);
    close(listener);
    std::filesystem::remove(path);
    result.records = records;
    return result;
}

TranslationResult TranslationRun::Execute(const std::vector<std::string>& argvIn)
{
    std::vector<std::string> argv = argvIn;
    std::map<std::string, std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        environment[entry.substr(0, eq)] = eq == std::string::npos ? "" : entry.substr(eq + 1);
    }
    for (const auto& [name, value] : env_) {
        if (value == kUnset) {
            environment.erase(name);
        } else {
            environment[name] = value;
        }
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : environment) {
        envStrings.push_back(name + "=" + value);
    }

    auto input = work_.Write("stdin.txt", stdin_);
    auto output = work_ / "records.bin";
    auto errors = work_ / "stderr.txt";
    std::filesystem::remove(work_ / "journal.txt");

    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (auto& a : argv) {
            args.push_back(a.data());
        }
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : envStrings) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        if (chdir(work_.Path().c_str()) != 0) {
            _exit(126);
        }
        int in = open(input.c_str(), O_RDONLY);
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (closeStandardError_) {
            int unread[2];
            if (pipe(unread) != 0) {
                _exit(126);
            }
            close(unread[0]);
            err = unread[1];
        }
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);

    TranslationResult result;
    result.processStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.records = ReadFile(output);
    result.callerErrors = ReadFile(errors);  // all of standard error, split by the callers of Execute
    return result;
}

std::vector<std::string> TranslationRun::Journal() const
{
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(work_ / "journal.txt"));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> RecordLines(const std::string& records)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = records.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(records.substr(start, end - start));
    }
    if (start < records.size()) {
        lines.push_back(records.substr(start));
    }
    return lines;
}
