/*
 * Turns bytes from a log connection into readable lines, and maps a truncated process status back
 * to the translator's exit code. Feed buffers the bytes and hands each complete line to Line. Line
 * is a three-state machine: it reads a keyword or a digit-only level line, then the one line that
 * keyword announces. Print indents each line by two spaces per open scope.
 */
#include "tools/caller/record_printer.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsLevelLine(const std::string& line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); });
}

// What a message is shown after: its level by name.
std::string LevelLabel(const std::string& level)
{
    if (level == "1") {
        return "[DETAIL] ";
    }
    if (level == "2") {
        return "[INFO] ";
    }
    if (level == "3") {
        return "[WARNING] ";
    }
    if (level == "4") {
        return "[ERROR] ";
    }
    return "[LEVEL " + level + "] ";
}

}  // namespace

void RecordPrinter::Feed(std::string_view bytes)
{
    pending_.append(bytes);
    size_t start = 0;
    // Each line feed found yields one line without it, so "a\nb" passes "a" to Line and keeps "b"
    // in pending_ for the next Feed or Finish.
    for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
        Line(pending_.substr(start, end - start));
    }
    pending_.erase(0, start);
}

void RecordPrinter::Finish()
{
    if (!pending_.empty()) {
        Line(pending_);
        pending_.clear();
    }
    std::fflush(out_);
}

void RecordPrinter::Line(const std::string& line)
{
    switch (expect_) {
    case Expect::ScopeName:
        Print("", line);
        // The scope's name prints at the outer depth; only the lines after it are indented one
        // step further.
        ++depth_;
        expect_ = Expect::Record;
        return;
    case Expect::MessageText:
        Print(LevelLabel(level_), line);
        expect_ = Expect::Record;
        return;
    case Expect::Record:
        break;
    }
    if (line == "scope") {
        expect_ = Expect::ScopeName;
    } else if (line == "endScope") {
        // An unmatched endScope stays at depth zero.
        depth_ = depth_ > 0 ? depth_ - 1 : 0;
    } else if (IsLevelLine(line)) {
        level_ = line;
        expect_ = Expect::MessageText;
    } else {
        // A further line of the last message's text.
        Print("    ", line);
    }
}

void RecordPrinter::Print(std::string_view prefix, const std::string& text)
{
    // %*s pads an empty string to depth_ * 2 characters, so depth 2 gives four leading spaces.
    std::fprintf(out_, "%*s%.*s%s\n", depth_ * 2, "", static_cast<int>(prefix.size()), prefix.data(), text.c_str());
}

int DocumentedExitCode(int processStatus)
{
    // The process status keeps only the low 8 bits of the translator's code.
    switch (processStatus) {
    case 777 & 0xFF:
        return 777;
    case 778 & 0xFF:
        return 778;
    case 999 & 0xFF:
        return 999;
    default:
        // 777, 778 and 999 come back from statuses 9, 10 and 231. Any other status of 128 or more
        // reads as a negative code, so 200 gives -56.
        return processStatus >= 128 ? processStatus - 256 : processStatus;
    }
}
