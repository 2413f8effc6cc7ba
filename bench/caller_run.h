// One whole translation as a caller starts it: the caller program runs the
// translator with the usual options for this machine and serves its log
// pipe, in a folder of the benchmark's choice.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

struct CallerRun {
    double seconds = 0;
    long peakKilobytes = 0;  // the larger of the caller and the translator
    int status = -1;         // as wait gives it
};

// Translates `model` in `folder` with `options` after the usual ones; the
// output path is `output`, so the description is written beside it.
inline CallerRun TranslateThroughCaller(const std::filesystem::path& folder, const std::filesystem::path& model,
                                        const std::string& output, const std::vector<std::string>& options)
{
    std::string input = model.string();
    std::string creo = std::string(EXAMPLES_DIR) + "/creo/parametric.exe";
    std::vector<std::string> words = {CALLER_PATH, TRANSLATOR_PATH, "-i",          input, "-o", output, "-e", creo,
                                      "-p",        "/opt/creo",     "-appVersion", "4.6.6.27031"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    std::fflush(nullptr);  // the child must not print what the parent buffered
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        execv(CALLER_PATH, arguments.data());
        _exit(127);
    }
    CallerRun run;
    rusage usage = {};
    wait4(child, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The caller waits for the translator, so this is the larger of the two.
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

inline bool Succeeded(const CallerRun& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

// The same translation made `runs` times: each time, and the largest peak.
// A failed translation ends the benchmark.
struct RunSeries {
    std::vector<double> seconds;
    long peakKilobytes = 0;

    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Max() const { return *std::max_element(seconds.begin(), seconds.end()); }
    double Median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

inline RunSeries TranslateRepeatedly(int runs, const std::filesystem::path& folder, const std::filesystem::path& model,
                                     const std::string& output, const std::vector<std::string>& options)
{
    RunSeries series;
    for (int run = 0; run < runs; ++run) {
        CallerRun one = TranslateThroughCaller(folder, model, output, options);
        if (!Succeeded(one)) {
            std::fprintf(stderr, "the translation of %s failed (status %d)\n", model.c_str(), one.status);
            std::exit(1);
        }
        series.seconds.push_back(one.seconds);
        series.peakKilobytes = std::max(series.peakKilobytes, one.peakKilobytes);
    }
    return series;
}

// A benchmark's command line "[RUNS] [SIZES...]": 3 runs and `defaultSizes`
// when not given.
struct SeriesPlan {
    int runs = 3;
    std::vector<int> sizes;
};

inline SeriesPlan ReadSeriesPlan(int argc, char** argv, std::vector<int> defaultSizes)
{
    SeriesPlan plan;
    if (argc > 1) {
        plan.runs = std::max(1, std::atoi(argv[1]));
    }
    for (int i = 2; i < argc; ++i) {
        plan.sizes.push_back(std::max(1, std::atoi(argv[i])));
    }
    if (plan.sizes.empty()) {
        plan.sizes = std::move(defaultSizes);
    }
    return plan;
}

// The time of each size against the first, median over median, beside the
// ratio linear growth would give.
inline void PrintTimeRatios(const SeriesPlan& plan, const std::vector<double>& medians)
{
    for (size_t i = 1; i < plan.sizes.size(); ++i) {
        std::printf("time ratio %d / %d: %.2f (median over median; linear is %.2f)\n", plan.sizes[i], plan.sizes[0],
                    medians[i] / medians[0], static_cast<double>(plan.sizes[i]) / plan.sizes[0]);
    }
}
