// The description document's frame and its save.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>

#include "ProToolkit.h"
#include "core/translation_options.h"
#include "platform/standin/session/session.h"
#include "tests/support/run_records.h"
#include "tests/support/served_log.h"
#include "tests/support/temp_folder.h"
#include "writer/traverse_model.h"
#include "writer/writer_state.h"

namespace {

class DescriptionDocumentTest : public ::testing::Test {
protected:
    // Every test starts from a reset session and writer state with bracket.prt loaded and a
    // release number of 120, which TearDown puts back to 0.
    void SetUp() override
    {
        // Both variables are cleared so the session the test builds does not depend on the
        // environment it runs in.
        unsetenv("STANDIN_SESSION");
        unsetenv("STANDIN_JOURNAL");
        standin::Session::Get().Reset();
        ResetWriterState();
        ProPath path = {};
        WstringFromString(path, (std::filesystem::path(EXAMPLES_DIR) / "bracket.prt").c_str());
        ASSERT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR);
        creoInstallVersionCode = 120;
    }
    void TearDown() override
    {
        creoInstallVersionCode = 0;
        // Reset again so topModel, describedModels and the other writer globals do not reach the
        // next test.
        ResetWriterState();
    }

    std::string Records() { return log.Records(); }

    ProMdl model = nullptr;
    TempFolder folder;
    ServedLog log;
};

TEST_F(DescriptionDocumentTest, FrameIsTheCommentThenPmiWithTheReleaseNumber)
{
    bool saved = false;
    std::string path = (folder / "model.xml").string();
    // A file already at the path must be replaced by the save, not kept or appended to.
    folder.Write("model.xml", "an earlier file, replaced");
    // The result is cosmeticTextWritten, false here, while `saved` reports whether the file was
    // written.
    EXPECT_FALSE(TraverseModel(model, path, saved));
    EXPECT_TRUE(saved);
    // No declaration before the comment; the sections that exist follow under "PMI".
    std::string text = ReadFile(path);
    // rfind at position 0 checks that the text starts with the comment, so no XML declaration
    // comes before it.
    EXPECT_EQ(text.rfind("<!--XML dump from Quellbridge-->\n<PMI creoInstallVersionCode=\"120\"", 0), 0u) << text;
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path));
    ASSERT_NE(document.FirstChild()->ToComment(), nullptr);
    EXPECT_EQ(document.FirstChild()->NextSibling(), document.RootElement());
    EXPECT_EQ(document.RootElement()->NextSibling(), nullptr);
    EXPECT_STREQ(document.RootElement()->Value(), "PMI");
    // After the run the loaded model is the top model and the only described one, and
    // currentParent is back to null.
    EXPECT_EQ(topModel, model);
    EXPECT_EQ(describedModels, std::vector<ProMdl>{model});
    EXPECT_EQ(currentParent, nullptr);
    // The entry logs nothing itself; the records are the component writer's.
    EXPECT_EQ(Records(), kPartComponent);
}

TEST_F(DescriptionDocumentTest, ResultIsCosmeticTextWritten)
{
    // The return value passes this global through, so setting it true beforehand makes
    // TraverseModel return true.
    cosmeticTextWritten = true;
    bool saved = false;
    EXPECT_TRUE(TraverseModel(model, (folder / "model.xml").string(), saved));
    EXPECT_TRUE(saved);
}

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
        // `saved` starts true so the test sees that the call set it to false.
        bool saved = true;
        TraverseModel(model, c.path, saved);
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(currentParent, nullptr) << c.what;
        // Each failed save logs after the component's records: "4", then the message with the
        // path; a path that is a folder fails the same way.
        expected += kPartComponent + "4\nFailed to save XML file " + c.path + "\n";
    }
    EXPECT_EQ(Records(), expected);
}

}  // namespace
