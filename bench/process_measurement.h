// Running a measured program in a process of its own: fork, then exec at
// once, from a launcher that holds little. The kernel carries the memory the
// forked copy had mapped into the new program's peak resident size, so a
// launcher that holds a large text or mesh would inflate every figure; this
// one holds only its own few megabytes, which `LauncherPeakKilobytes` shows.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct ProcessRun {
    double seconds = 0;      // from the fork to the end of the wait
    long peakKilobytes = 0;  // the largest ru_maxrss of the process and its waited-for children
    int status = -1;         // as waitpid gives it
    std::string output;      // what the process wrote to its standard output, when asked for
};

inline bool Succeeded(const ProcessRun& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

// Runs `arguments` (the first one the program's path) in `folder`, its
// standard error and, unless `keepOutput`, its standard output going to
// /dev/null.
inline ProcessRun RunProcess(const std::vector<std::string>& arguments, const std::string& folder, bool keepOutput)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int channel[2] = {-1, -1};
    if (keepOutput && pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::fflush(nullptr);  // the child must not print what the launcher buffered
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        int output = keepOutput ? channel[1] : quiet;
        if (quiet < 0 || chdir(folder.c_str()) != 0 || dup2(output, STDOUT_FILENO) < 0 ||
            dup2(quiet, STDERR_FILENO) < 0) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProcessRun run;
    if (keepOutput) {
        close(channel[1]);
        char block[256];
        ssize_t size = 0;
        while ((size = read(channel[0], block, sizeof block)) > 0) {
            run.output.append(block, static_cast<size_t>(size));
        }
        close(channel[0]);
    }
    rusage usage = {};
    wait4(child, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

// The launcher's own peak: no measured process can have started with more.
inline long LauncherPeakKilobytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
