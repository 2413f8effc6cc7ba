// The test pipe server as a translator run meets it, with a client of the
// test's own: the translator may connect late or never, and what it wrote
// may still be unread when it has ended and the test stops serving.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/pipe_server.h"
#include "tests/support/temp_folder.h"

namespace {

class PipeServerTest : public ::testing::Test {
protected:
    // A client connected to the served pipe, or -1.
    int Connect() const
    {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd);
            fd = -1;
        }
        EXPECT_GE(fd, 0) << path_;
        return fd;
    }

    // All of `text`, unless the server has closed the connection.
    static void Send(int fd, std::string text)
    {
        for (ssize_t n; !text.empty() && (n = send(fd, text.data(), text.size(), MSG_NOSIGNAL)) > 0;) {
            text.erase(0, static_cast<size_t>(n));
        }
    }

    TempFolder pipes_;
    PipeServer server_{pipes_.Path(), "log"};
    std::string path_ = (pipes_ / "pipe" / "log").string();
};

// Nothing to wait for; and the run's pipe folder can serve the name again.
TEST_F(PipeServerTest, NobodyConnectingIsNothingReceived)
{
    EXPECT_EQ(server_.Received(), "");
    EXPECT_NO_THROW(PipeServer(pipes_.Path(), "log").Received());
}

TEST_F(PipeServerTest, AClientConnectingAfterAnotherHasGoneIsReadAfterIt)
{
    int early = Connect();
    Send(early, "early\n");
    close(early);
    int late = Connect();
    Send(late, "late\n");
    close(late);
    EXPECT_EQ(server_.Received(), "early\nlate\n");
}

// The pipe's name goes when serving stops; only then does the client write
// the rest, as a translator's last records may still wait unread.
TEST_F(PipeServerTest, AClientStillWritingWhenServingStopsIsReadToItsEnd)
{
    int client = Connect();
    Send(client, "before the stop\n");
    std::thread rest([&] {
        while (std::filesystem::exists(path_)) {
            std::this_thread::yield();
        }
        Send(client, "after the stop\n");
        close(client);
    });
    std::string received = server_.Received();
    rest.join();
    EXPECT_EQ(received, "before the stop\nafter the stop\n");
}

}  // namespace
