// Where the local pipes live: shared by the translator's pipe client and the
// caller that serves the pipes.
#pragma once

#include <optional>
#include <string>

namespace standin {

// ${TMPDIR:-/tmp}/pipe
std::string PipeFolder();

// The socket path of pipe NAME, or nothing when NAME could reach outside the
// pipe folder or is too long for a socket address.
std::optional<std::string> PipeSocketPath(const std::string& name);

// True when the folder is a directory of this user that nobody else can write.
bool IsPrivateFolder(const std::string& folder);

}  // namespace standin
