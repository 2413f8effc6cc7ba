// How a run ends when one of the events that stop it escapes as an exception.
#pragma once

#include <functional>

// Runs `run` and returns its exit code. The events that end a run become
// exit codes instead of an abort, so that the process ends normally and the
// exit handler, when registered, ends the session:
//   LogPipeError -> 777; MeshValueError -> 777, its text logged at level 4;
//   CommError -> -11 (already logged); any other exception -> -1, its text
//   logged at level 4.
int RunWithOrderlyEnd(const std::function<int()>& run);
