// In-process tests of the Windchill import: the records go over a real pipe,
// the stand-in session starts clean and keeps a journal. A table test calls
// SetUp() again for each case: each case gets a fresh pipe and session.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "platform/standin/session/session.h"
#include "tests/support/pipe_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/windchill_fixture.h"

class WindchillTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (started_) {
            TearDown();
            setenv("TMPDIR", firstFolder_.c_str(), 1);  // side by side, not ever deeper
            laterServers_.push_back(std::make_unique<PipeServer>());
            server_ = laterServers_.back().get();
        }
        started_ = true;
        for (const char* name : {"VELKOR_NIMBUS_WC_CONNECTOR", "VELKOR_WC_CREDENTIALS_INPUT_FILE", "STANDIN_SESSION"}) {
            unsetenv(name);
        }
        setenv("STANDIN_JOURNAL", (work / "journal.txt").c_str(), 1);
        standin::Session::Get().Reset();
        WstringFromString(inputPath, windchill.InputPath().c_str());
        LogPipe = nullptr;
        OpenLogPipe(server_->Name());
    }

    void TearDown() override
    {
        if (LogPipe != nullptr) {
            CloseLogPipe();
            LogPipe = nullptr;
        }
    }

    // Plans faults of the stand-in session (before any call is made).
    void UseSettings(const std::string& json)
    {
        setenv("STANDIN_SESSION", work.Write("session.json", json).c_str(), 1);
        standin::Session::Get().Reset();
    }

    // Closes the pipe and returns every record that reached the caller.
    std::string Finish()
    {
        CloseLogPipe();
        LogPipe = nullptr;
        return server_->Received();
    }

    std::string JournalText() const { return ReadFile(work / "journal.txt"); }

    std::vector<std::string> Journal() const
    {
        std::vector<std::string> lines;
        std::string text = JournalText();
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }

    static bool EndsWith(const std::string& text, const std::string& tail)
    {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }

    static std::string Record(int level, const std::string& text) { return std::to_string(level) + "\n" + text + "\n"; }

private:
    PipeServer firstServer_;  // its folder holds the test's other temporary folders
    std::string firstFolder_ = std::getenv("TMPDIR");

protected:
    TempFolder work;
    WindchillFixture windchill;
    ProPath inputPath = {};

private:
    std::vector<std::unique_ptr<PipeServer>> laterServers_;
    PipeServer* server_ = &firstServer_;
    bool started_ = false;
};
