// Running a measured job in a child process of its own, so that the peak
// resident size (ru_maxrss) it reports is that job's alone.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct Measurement {
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs `setUp` and then the timed `job` in a child: the job's time and the
// child's peak resident size, set-up included. A child that fails ends the
// program.
template <typename SetUp, typename Job>
Measurement InChild(SetUp&& setUp, Job&& job)
{
    int channel[2];
    if (pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        auto input = setUp();
        auto start = std::chrono::steady_clock::now();
        job(input);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _exit(write(channel[1], &seconds, sizeof seconds) == sizeof seconds ? 0 : 2);
    }
    close(channel[1]);
    Measurement measurement;
    if (read(channel[0], &measurement.seconds, sizeof measurement.seconds) != sizeof measurement.seconds) {
        std::fprintf(stderr, "the measured job failed\n");
        std::exit(1);
    }
    close(channel[0]);
    int status = 0;
    rusage usage = {};
    wait4(child, &status, 0, &usage);
    measurement.peakKilobytes = usage.ru_maxrss;
    return measurement;
}
