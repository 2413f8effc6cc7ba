// The log records as the caller receives them over a real socket.
#include <gtest/gtest.h>

#include <csignal>

#include "core/log_channel.h"
#include "core/status_check.h"
#include "tests/support/pipe_server.h"
#include "tests/support/temp_folder.h"

namespace {

// Points each test's log at a fresh PipeServer and clears the global LogPipe first, since the
// logging functions write through that global.
class LogChannelTest : public ::testing::Test {
protected:
    void SetUp() override { LogPipe = nullptr; }

    // Closes the client end and returns all that reached the server.
    std::string Finish()
    {
        // Closing the client first ends the stream, so Received can return everything that was
        // written.
        CloseLogPipe();
        LogPipe = nullptr;
        return server.Received();
    }

    PipeServer server;
};

// A record is two lines: the level number, then the text. The levels seen here are detail 1, info
// 2, warning 3 and error 4.
TEST_F(LogChannelTest, MessageRecordIsLevelLineThenTextLine)
{
    OpenLogPipe(server.Name());
    LogInfo("Started Creo");
    EXPECT_EQ(Finish(), "2\nStarted Creo\n");
}

// A scope writes "scope" and its name when it starts, and a bare "endScope" when it ends.
TEST_F(LogChannelTest, ScopeBracketsTheRecordsWrittenInside)
{
    OpenLogPipe(server.Name());
    {
        LogScope scope("TraverseModel");
        LogInfo("Start TraverseModel");
    }
    EXPECT_EQ(Finish(), "scope\nTraverseModel\n2\nStart TraverseModel\nendScope\n");
}

TEST_F(LogChannelTest, ScopesNest)
{
    OpenLogPipe(server.Name());
    {
        LogScope outer("a");
        LogScope inner("b");
    }
    EXPECT_EQ(Finish(), "scope\na\nscope\nb\nendScope\nendScope\n");
}

// Line feeds in the text are not escaped, so this record spans three lines.
TEST_F(LogChannelTest, TextWithLineFeedIsWrittenUnchanged)
{
    OpenLogPipe(server.Name());
    LogWarning("first\nsecond");
    EXPECT_EQ(Finish(), "3\nfirst\nsecond\n");
}

// Arguments fill the "{}" fields and extra ones are ignored. A line feed in the format stays and
// yields an empty line, and 1e-7 prints as "1e-07".
TEST_F(LogChannelTest, LevelFunctionsFormatTheirArguments)
{
    OpenLogPipe(server.Name());
    LogDetail("Opened Log Pipe");
    LogError("err={}", -11);
    LogInfo("{} seconds", 1e-7);
    LogInfo("{} {} {}", 0.5, 12.25, "text");
    LogError("{} NimbusQuellbridge version {}, platform {}\n", "a", "b", "c", "unused fourth");
    EXPECT_EQ(Finish(), "1\nOpened Log Pipe\n4\nerr=-11\n2\n1e-07 seconds\n2\n0.5 12.25 text\n"
                        "4\na NimbusQuellbridge version b, platform c\n\n");
}

// A format that cannot be built, because of an open brace or too few arguments, becomes an
// error-level record naming the format, whatever level was asked for. Logging then goes on.
TEST_F(LogChannelTest, UnbuildableMessageIsReplacedByLevelFourRecord)
{
    OpenLogPipe(server.Name());
    LogInfo("value {", 3);
    LogDetail("{} and {}", "only one");
    LogInfo("goes on");
    EXPECT_EQ(Finish(), "4\nInvalid format string: value {\n4\nInvalid format string: {} and {}\n2\ngoes on\n");
}

// Each line of the file becomes one record at the given level, inside a scope named by a banner.
// The carriage return stays, and a last line without a line feed is still a record.
TEST_F(LogChannelTest, FileContentsKeepCarriageReturnsAndALastLineWithoutLineFeed)
{
    TempFolder folder;
    auto file = folder.Write("std.out", "first\r\nsecond");
    OpenLogPipe(server.Name());
    LogFileContents(LOG_INFO, file.string());
    EXPECT_EQ(Finish(), "scope\n------------------------- Contents of " + file.string() +
                            " file ----------------------------\n2\nfirst\r\n2\nsecond\nendScope\n");
}

TEST_F(LogChannelTest, MissingFileGivesAnEmptyScope)
{
    OpenLogPipe(server.Name());
    LogFileContents(LOG_ERROR, "no-such-file.txt");
    EXPECT_EQ(Finish(), "scope\n------------------------- Contents of no-such-file.txt file "
                        "----------------------------\nendScope\n");
}

// Records and scopes sent before the pipe opens are dropped, not buffered.
TEST_F(LogChannelTest, RecordsBeforeThePipeIsOpenAreLost)
{
    LogInfo("before");
    {
        LogScope lost("lost");
    }
    OpenLogPipe(server.Name());
    LogInfo("after");
    EXPECT_EQ(Finish(), "2\nafter\n");
}

// Only PRO_TK_COMM_ERROR raises; the other statuses pass. On it, CheckCommError logs an error
// record, then throws CommError with the same text, where the status follows the call name.
TEST_F(LogChannelTest, CommErrorIsLoggedAndRaised)
{
    OpenLogPipe(server.Name());
    for (int status : {0, -1, -4, -7}) {
        EXPECT_NO_THROW(CheckCommError(status, "ProMdlDisplay"));
    }
    try {
        CheckCommError(PRO_TK_COMM_ERROR, "ProMdlDisplay");
        ADD_FAILURE() << "no error raised";
    } catch (const CommError& e) {
        EXPECT_STREQ(e.what(), "Comm error status= from ProMdlDisplay -11");
    }
    EXPECT_EQ(Finish(), "4\nComm error status= from ProMdlDisplay -11\n");
}

// The call name goes into the format, so its braces spoil it. The invalid-format record is logged,
// but CommError is still thrown.
TEST_F(LogChannelTest, BracesInACallNameLeadToTheInvalidFormatRecord)
{
    OpenLogPipe(server.Name());
    EXPECT_THROW(CheckCommError(PRO_TK_COMM_ERROR, "Visit{x}"), CommError);
    EXPECT_EQ(Finish(), "4\nInvalid format string: Comm error status= from Visit{x} -11\n");
}

// A failed connect throws and leaves LogPipe as INVALID_HANDLE_VALUE, and logging afterwards goes
// nowhere without throwing.
TEST_F(LogChannelTest, PipeWithoutServerCannotBeOpened)
{
    try {
        OpenLogPipe("nobody-serves-this");
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Could not open logging pipe!");
    }
    EXPECT_EQ(LogPipe, INVALID_HANDLE_VALUE);
    LogInfo("written nowhere");
    LogPipe = nullptr;
}

// Names that are empty, "." or "..", or that hold a slash, backslash or line feed are refused.
TEST_F(LogChannelTest, NamesThatLeaveThePipeFolderAreRefused)
{
    for (std::string name : std::vector<std::string>{"", ".", "..", "../pipe/" + server.Name(), "sub/" + server.Name(),
                             "back\\slash", std::string("line\nfeed")}) {
        EXPECT_THROW(OpenLogPipe(name), std::runtime_error) << name;
    }
    LogPipe = nullptr;
}

// After the server goes, 2000 more records must neither throw nor end the process; the test passes
// just by reaching its end.
TEST_F(LogChannelTest, AServerThatGoesAwayDoesNotEndTheWriter)
{
    OpenLogPipe(server.Name());
    LogInfo("first");
    server.Vanish();
    for (int i = 0; i < 2000; ++i) {
        LogInfo("record {} after the server left", i);
    }
    SUCCEED();
    CloseLogPipe();
    LogPipe = nullptr;
}

}  // namespace
