// What whole runs of the translator show: the records they send over the
// pipe, the arguments of a run that succeeds and the session's first calls.
// Shared by the tests that run the translator through the caller.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/translation_run.h"

extern const std::string kExamples;
extern const std::string kPart;        // the example part
extern const std::string kExecutable;  // the session's executable
extern const std::string kStartCommand;

std::string Message(int level, const std::string& text);
std::string Scope(const std::string& name, const std::string& inside = "");
// The copy of a file into the log, with its lines as `inside`.
std::string FileScope(const std::string& file, const std::string& inside = "");

extern const std::string kOpened;
extern const std::string kPathRecord;
extern const std::string kExitHandler;
extern const std::string kUsage;

// What the harness step logs for a model that is no harness.
extern const std::string kNoHarness;
// What describing the example part logs: its component scope.
extern const std::string kPartComponent;
// The same at a supplemental-geometry level that selects it.
extern const std::string kPartComponentWithSuppGeom;

std::string Header(const std::string& input, const std::string& command = kStartCommand);

// From the pipe's opening to the session files, for a session of `release`.
std::string Started(const std::string& input, int release = 70);

// What the Windchill decision logs when neither of its variables is set.
std::string NativeMode();

// From the pipe's opening to the loaded model's file name, for a plain file run.
std::string StartedAndLoaded(const std::string& input, int release = 70);

// The journal of a session that started: the start and its three options.
extern const std::vector<std::string> kStartJournal;

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b);

// The arguments of a run that succeeds, with `replaced` options given other values.
std::vector<std::string> Arguments(const std::vector<std::pair<std::string, std::string>>& replaced = {});

// `arguments` without the first occurrence of `option` and its value.
std::vector<std::string> Without(std::vector<std::string> arguments, const std::string& option);

// The last `count` lines (all of them when there are fewer).
std::vector<std::string> Last(const std::vector<std::string>& lines, size_t count);

// True when `text` ends with `tail`.
bool EndsWith(const std::string& text, const std::string& tail);

// True when the run's records end with the "Finished translation in {} seconds."
// record and the exit handler's.
bool EndsFinished(const std::string& records);

// An attribute's value, or "(none)" when the element or the attribute is missing.
std::string AttributeOf(const TiXmlElement* element, const char* name);

// An element printed with two-blank indents and line feeds; "(none)" for null.
std::string Printed(const TiXmlElement* element);

// A test of whole runs, with a known PATH so that its record is known.
class WholeRunTest : public ::testing::Test {
protected:
    WholeRunTest() { run.SetEnv("PATH", "/usr/bin:/bin"); }

    bool Exists(const std::string& name) const { return std::filesystem::exists(run.WorkFolder() / name); }

    // The description the run wrote as `name` in its work folder, parsed; it
    // has no root element when the file is missing or does not parse.
    TiXmlDocument Description(const std::string& name) const;

    TranslationRun run;
};
