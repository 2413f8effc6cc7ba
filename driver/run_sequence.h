// The one translation a process performs, from the command line to the exit
// code, and the pieces of it that stand on their own.
#pragma once

#include <string>

#include "ProTypes.h"

// Runs the whole translation and returns the exit code. The three events
// that end a run (LogPipeError, MeshValueError, CommError) leave it as
// exceptions; RunWithOrderlyEnd turns them into exit codes.
int RunTranslation(int argc, const char* const* argv);

// The exit handler, registered once the session has started: ends the
// session and closes the log pipe.
void OnProcessExit();

// Puts the message-process path and the session's "obj" folder into the
// environment that the session inherits, and logs the new PATH.
void PrepareSessionEnvironment();

// The session's start command, with or without graphics.
std::string SessionStartCommand(const std::string& executablePath);

// The family-table instance to translate, as the options decide; fills in
// familyInstanceName when the option was not given. Returns 0, or
// EXIT_USER_CANCEL when the user cancelled the choice.
int ResolveFamilyInstance(ProMdl& model);

// The output path less its last four characters, plus ".xml".
std::string XmlPathFor(const std::string& outputPath);

// The STEP file is written only when supplemental geometry is asked for
// (`suppGeomLevel` as it was before the walk) and the description holds
// cosmetic text.
bool StepExportWanted(const std::string& suppGeomLevel, bool cosmeticTextWritten);
