// The command line: the run's own values beside translationOptions.
#pragma once

#include <stdexcept>
#include <string>

// A mesh value with no number at its start or outside single precision.
struct MeshValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RunValues {
    std::string inputPath;       // "-i"
    std::string outputPath;      // "-o"
    std::string executablePath;  // "-e"
    std::string appVersion;      // "-appVersion"
    bool logPipeOpened = false;
};

// Reads the arguments from the first to the last into `values` and
// translationOptions. "-logpipe" opens the pipe at once; an unknown argument
// is logged once the pipe is open. An option standing last, without its
// value, counts as not given. Throws MeshValueError and LogPipeError.
void ParseCommandLine(int argc, const char* const* argv, RunValues& values);

// The mesh options' conversion: a single-precision number from the start of
// the text, widened to double; throws MeshValueError.
double ReadSingleAsDouble(const std::string& text);

// The required options are present and usable: input, output and executable
// path, the pipe, the installation path (tested in that order). An "-e" or
// "-p" holding a double quote or a control character counts as missing,
// since it would change the session's start command.
bool HasRequiredOptions(const RunValues& values);

// The usage text at level 4.
void LogUsage();
