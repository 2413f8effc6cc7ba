// The description document's frame and its save.
#include <gtest/gtest.h>

#include "log_channel.h"
#include "support/pipe_server.h"
#include "support/temp_folder.h"
#include "translation_options.h"
#include "traverse_model.h"
#include "writer_state.h"

namespace {

// Each test starts with the log pipe opened to its own PipeServer and the install version set to
// 120, which the frame's PMI attribute shows. TearDown resets the globals the tests change, so the
// next test starts from zero.
class DescriptionDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogPipe = nullptr;
        OpenLogPipe(server.Name());
        creoInstallVersionCode = 120;
    }
    void TearDown() override
    {
        creoInstallVersionCode = 0;
        cosmeticTextWritten = false;
        if (LogPipe != nullptr) {
            CloseLogPipe();
            LogPipe = nullptr;
        }
    }

    // Closing the pipe first lets the server return everything written. LogPipe is set to null so
    // that TearDown does not close the pipe a second time.
    std::string Records()
    {
        CloseLogPipe();
        LogPipe = nullptr;
        return server.Received();
    }

    // Any handle will do: the sections only record and compare it.
    ProMdl model = reinterpret_cast<ProMdl>(&folder);
    TempFolder folder;
    PipeServer server;
};

TEST_F(DescriptionDocumentTest, FrameIsTheCommentThenPmiWithTheReleaseNumber)
{
    bool saved = false;
    std::string path = (folder / "model.xml").string();
    folder.Write("model.xml", "an earlier file, replaced");
    // The result says whether cosmetic text was written, which is false here. `saved` separately
    // reports the save.
    EXPECT_FALSE(TraverseModel(model, path, saved));
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadFile(path), "<!--XML dump from Quellbridge-->\n<PMI creoInstallVersionCode=\"120\" />\n");
    // The pass records the top model and the list of described models, and it leaves currentParent
    // null once the document is saved.
    EXPECT_EQ(topModel, model);
    EXPECT_EQ(describedModels, std::vector<ProMdl>{model});
    EXPECT_EQ(currentParent, nullptr);
    EXPECT_EQ(Records(), "");  // the writer's entry logs nothing itself
}

TEST_F(DescriptionDocumentTest, ResultIsCosmeticTextWritten)
{
    cosmeticTextWritten = true;
    bool saved = false;
    EXPECT_TRUE(TraverseModel(model, (folder / "model.xml").string(), saved));
    EXPECT_TRUE(saved);
}

// A path under a missing folder and a path that is itself a folder both fail to save. Each failure
// logs level 4 followed by the message naming that path.
TEST_F(DescriptionDocumentTest, FailedSaveIsReportedAndLogged)
{
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing folder", (folder / "missing" / "model.xml").string()},
        {"a folder in the way", folder.Path().string()},
    };
    std::string expected;
    for (const auto& c : cases) {
        // `saved` starts true, so a false result proves the call set it.
        bool saved = true;
        TraverseModel(model, c.path, saved);
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(currentParent, nullptr) << c.what;
        expected += "4\nFailed to save XML file " + c.path + "\n";
    }
    EXPECT_EQ(Records(), expected);
}

}  // namespace
