/*
 * Builds and runs child processes for the tests: each TranslationRun holds an environment overlay,
 * standard input text and pipe options, and Execute forks a child in the work folder with those
 * settings, sends its standard streams to files there, waits for it and reads the files back. Run
 * puts the caller program in front of the translator and splits the caller's closing line off
 * standard error to get the exit code. RunWithoutCaller takes the code from the process status
 * instead, and RunServingPipe serves the named pipe from the test while the translator runs alone.
 * Journal reads the file that STANDIN_JOURNAL names, and RecordLines splits record bytes at line
 * feeds.
 */
#include "tests/support/translation_run.h"

#include "tests/support/pipe_server.h"
#include "tools/caller/record_printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

extern char** environ;

TranslationRun::TranslationRun()
{
    // TMPDIR points at this run's own pipe folder, the same folder RunServingPipe gives to
    // PipeServer.
    env_["TMPDIR"] = pipes_.Path().string();
    // Execute deletes this file before each run, so Journal only ever shows the last run.
    env_["STANDIN_JOURNAL"] = (work_ / "journal.txt").string();
    // The run decides these itself; the tester's own environment must not leak in.
    for (const char* name : {"VELKOR_DEBUGGER_WAIT", "VELKOR_RUN_CREO_GRAPHICS", "VELKOR_WC_CREDENTIALS_INPUT_FILE",
                             "VELKOR_NIMBUS_WC_CONNECTOR", "STANDIN_SESSION"}) {
        // kUnset marks a name that Execute removes from the inherited environment instead of
        // setting it.
        env_[name] = kUnset;
    }
}

void TranslationRun::SessionSettings(const std::string& json)
{
    // Each call overwrites session.json and replaces the kUnset the constructor left for this
    // name.
    env_["STANDIN_SESSION"] = work_.Write("session.json", json).string();
}

TranslationResult TranslationRun::Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{CALLER_PATH, "--raw"};
    if (!pipeName_.empty()) {
        // "--pipe NAME" is added only after PipeName has set a name.
        argv.insert(argv.end(), {"--pipe", pipeName_});
    }
    argv.push_back(TRANSLATOR_PATH);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TranslationResult result = Execute(argv);
    // The caller's own last line tells the documented code; the rest is the translator's.
    std::string allErrors = result.callerErrors;
    // rfind takes the last occurrence. For "warn\ntranslator exit code 3\n" this gives
    // callerErrors "translator exit code 3\n", translatorErrors "warn\n" and exitCode 3, because
    // stoi stops at the line feed.
    auto marker = allErrors.rfind("translator exit code ");
    if (marker != std::string::npos) {
        result.callerErrors = allErrors.substr(marker);
        result.translatorErrors = allErrors.substr(0, marker);
        result.exitCode = std::stoi(allErrors.substr(marker + std::strlen("translator exit code ")));
    } else {
        // The marker is missing when the caller's last line was lost, for example after
        // CloseStandardError.
        result.exitCode = -1000;
    }
    return result;
}

TranslationResult TranslationRun::RunWithoutCaller(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{TRANSLATOR_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TranslationResult result = Execute(argv);
    // With no caller in front, all of standard error belongs to the translator.
    result.translatorErrors = result.callerErrors;
    result.callerErrors.clear();
    result.exitCode = DocumentedExitCode(result.processStatus);
    return result;
}

TranslationResult TranslationRun::RunServingPipe(const std::string& name, const std::vector<std::string>& arguments)
{
    // Where the translator's pipe client looks, TMPDIR being the run's pipe folder.
    PipeServer server(pipes_.Path(), name);
    // The server is built before the translator starts and stays alive until Received has been
    // read after the process ends.
    TranslationResult result = RunWithoutCaller(arguments);
    result.records = server.Received();
    return result;
}

TranslationResult TranslationRun::Execute(const std::vector<std::string>& argvIn)
{
    std::vector<std::string> argv = argvIn;
    std::map<std::string, std::string> environment;
    // Entries without '=' get an empty value.
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        environment[entry.substr(0, eq)] = eq == std::string::npos ? "" : entry.substr(eq + 1);
    }
    // The overlay wins over the inherited environment: kUnset erases the name, any other value
    // replaces it.
    for (const auto& [name, value] : env_) {
        if (value == kUnset) {
            environment.erase(name);
        } else {
            environment[name] = value;
        }
    }
    std::vector<std::string> envStrings;
    // The map is ordered by name, so the child's environment is sorted.
    for (const auto& [name, value] : environment) {
        envStrings.push_back(name + "=" + value);
    }

    auto input = work_.Write("stdin.txt", stdin_);
    auto output = work_ / "records.bin";
    auto errors = work_ / "stderr.txt";
    std::filesystem::remove(work_ / "journal.txt");

    pid_t pid = fork();
    if (pid == 0) {
        // These pointers point into the copies argv and envStrings, which stay alive until execve.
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
        // A chdir or pipe failure exits with 126, a failed execve with 127, and the parent reads
        // both as ordinary exit statuses.
        if (chdir(work_.Path().c_str()) != 0) {
            _exit(126);
        }
        int in = open(input.c_str(), O_RDONLY);
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The pipe's read end is closed at once, so every write the child makes to descriptor 2
        // fails.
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
        // execve does no PATH search, so args[0] must be a full path.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);

    TranslationResult result;
    // A child killed by a signal is reported as 128 plus the signal number; SIGKILL (9) gives 137.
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
    // "a\nb" gives {"a","b"}, "a\n" gives {"a"}, "a\n\nb" gives {"a","","b"}, and "" gives no
    // lines.
    for (size_t end; (end = records.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(records.substr(start, end - start));
    }
    if (start < records.size()) {
        lines.push_back(records.substr(start));
    }
    return lines;
}
