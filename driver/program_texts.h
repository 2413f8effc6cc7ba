// The program's own fixed texts and its exit codes.
#pragma once

inline constexpr const char* kProgramVersion = "4.6.6.27031";
inline constexpr const char* kProductLabel = "Velkor Nimbus";
inline constexpr const char* kLegalNotice = "Copyright (c) Velkor Systems. All rights reserved.";
// The session's platform folder under its installation.
inline constexpr const char* kPlatformFolder = "x86e_win64";

// Exit codes of our own; every other failure ends with the toolkit status.
enum : int {
    EXIT_USAGE = 777,             // a required option missing, empty or unusable
    EXIT_VERSION_MISMATCH = 778,  // the caller's version text differs from ours
    EXIT_USER_CANCEL = 999,       // the family-instance dialog was cancelled
};
