// Runs the real translator through the real caller in a fresh working folder
// and hands back what a caller sees: the exit code and the record bytes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

struct TranslationResult {
    int exitCode = 0;       // the documented code, decoded by the caller
    int processStatus = 0;  // the 8-bit process status
    std::string records;    // the raw bytes of the log pipe
    std::string callerErrors;
    std::string translatorErrors;  // what the translator wrote on standard error
};

class TranslationRun {
public:
    TranslationRun();

    // The folder the translator runs in; session files land here.
    const TempFolder& WorkFolder() const { return work_; }

    // Environment for the translator on top of the test's own.
    void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
    void UnsetEnv(const std::string& name) { env_[name] = kUnset; }

    // Writes a session settings file and points the stand-in session at it.
    void SessionSettings(const std::string& json);

    // Text given to the translator on standard input.
    void StandardInput(const std::string& text) { stdin_ = text; }

    // Standard error becomes a pipe whose reading end is closed, as when the
    // reader has gone away: every write to it fails. What was written there
    // is then lost, the caller's last line with the documented code too.
    void CloseStandardError() { closeStandardError_ = true; }

    // The name the caller serves its pipe under, so that a test can give
    // "-logpipe NAME" itself, after the caller's own at the start.
    void PipeName(const std::string& name) { pipeName_ = name; }

    // Through the caller, which gives "-logpipe NAME" before the arguments.
    TranslationResult Run(const std::vector<std::string>& arguments);

    // The translator alone, its pipe `name` served by the test in the
    // caller's place, so that "-logpipe" stands wherever the arguments put it
    // (the caller puts its own first): "records" holds the bytes of every
    // connection the translator made, one connection after the other.
    TranslationResult RunServingPipe(const std::string& name, const std::vector<std::string>& arguments);

    // A program and its arguments as they stand, the caller included only if
    // named: "records" holds its standard output, "callerErrors" its standard
    // error.
    TranslationResult RunAsIs(const std::vector<std::string>& argv) { return Execute(argv); }

    // The translator alone, without the caller and its pipe: no records.
    TranslationResult RunWithoutCaller(const std::vector<std::string>& arguments);

    // The stand-in session's journal of the last run, one entry per line.
    std::vector<std::string> Journal() const;

private:
    static constexpr const char* kUnset = "\x01unset";
    // Runs argv in the work folder; the process status and output files.
    TranslationResult Execute(const std::vector<std::string>& argv);
    TempFolder work_;
    TempFolder pipes_;
    std::map<std::string, std::string> env_;
    std::string stdin_;
    std::string pipeName_;
    bool closeStandardError_ = false;
};

// Splits raw record bytes into their lines (the last line feed ends the last line).
std::vector<std::string> RecordLines(const std::string& records);
