// The stand-in's own error messages on standard error. Names and keys in
// them come from files and the command line, so they are shown escaped: a
// message never moves a terminal's cursor or garbles what follows it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

// `text` with control characters escaped ("\n", "\t", "\r", otherwise
// "\x1b" or, beyond ASCII, "\u0085") and each byte that is not part of valid
// UTF-8 shown as "\xff". Every other character stands for itself.
std::string PrintableText(std::string_view text);

// Writes "standin: WHAT FILE: REASON" and a line feed on standard error,
// with the file and the reason escaped. A closed standard error is ignored.
void ReportFileError(std::string_view what, const std::filesystem::path& file, std::string_view reason);

}  // namespace standin
