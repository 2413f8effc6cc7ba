// The one check every toolkit status gets: a session that stopped answering
// ends the run.
#pragma once

#include <stdexcept>
#include <string>

#include "ProTypes.h"

// The run cannot go on once the session is unreachable.
struct CommError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// PRO_TK_COMM_ERROR becomes a level-4 record and a CommError; every other
// status passes.
void CheckCommError(ProError status, const std::string& callName);
