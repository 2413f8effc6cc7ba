// Shows the records of one log connection readably: scopes as indentation,
// levels by name. Message texts may span several lines.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class RecordPrinter {
public:
    explicit RecordPrinter(std::FILE* out) : out_(out) {}

    // Bytes as they arrive; whole lines are printed at once.
    void Feed(std::string_view bytes);
    // The connection ended: print a last line that had no line feed.
    void Finish();

private:
    enum class Expect { Record, ScopeName, MessageText };

    void Line(const std::string& line);
    void Print(std::string_view prefix, const std::string& text);

    std::FILE* out_;
    std::string pending_;
    Expect expect_ = Expect::Record;
    std::string level_;
    int depth_ = 0;
};

// The translator's documented exit code behind an 8-bit process status.
int DocumentedExitCode(int processStatus);
