// The stand-in's model-file keys of geometry items, sketches and layers:
// what they reject, and what the session makes of them.
#include <gtest/gtest.h>

#include "ProToolkit.h"
#include "support/standin_test.h"

namespace {

// Builds on StandinTest, whose folder holds the written model files.
class StandinGeometry : public StandinTest {
protected:
    // Writes content under name in folder and returns the load status; model is set only by a
    // successful load.
    int Load(const std::string& name, const std::string& content, ProMdl& model)
    {
        ProPath path = {};
        WstringFromString(path, folder.Write(name, content).string().c_str());
        return ProMdlFiletypeLoad(path, -1, 0, &model);
    }
};

TEST_F(StandinGeometry, MalformedValuesAreRejectedWithTheirPlace)
{
    // A place is a path from the file's root with 0-based indexes, so /axes/1 is the second axis,
    // the one repeating id 5. Each reason only has to appear somewhere in what the load prints.
    struct Case {
        const char* content;
        const char* reason;
    } cases[] = {
        {R"({"features": [{"id": 1, "geomitems": [{"axis": 5}]}]})",
         "at /features/0/geomitems/0: the model has no such geometry item"},
        {R"({"features": [{"id": 1, "geomitems": [{"plane": 5}]}]})",
         "at /features/0/geomitems/0: unknown geometry item kind \"plane\""},
        {R"({"features": [{"id": 1, "geomitems": [{"axis": 5, "edge": 6}]}]})",
         "at /features/0/geomitems/0: a geometry item is {\"KIND\": ID}"},
        {R"({"axes": [{"id": 5}, {"id": 5}]})", "at /axes/1: two geometry items have the same id"},
        {R"({"axes": [{"id": 5, "end1": [0, 0]}]})", "at /axes/0/end1: expected three numbers"},
        {R"({"curves": [{"id": 0}]})", "at /curves/0: a geometry item needs an \"id\" above 0"},
        {R"({"edges": [{"id": 1, "faces": [2]}]})", "at /edges/0/faces: an edge has two faces"},
        {R"({"csys": [{"id": 1, "w": [0, 0, 1]}]})", "at /csys/0/w: unknown key"},
        {R"({"surfaces": [{"id": 1, "origin": [0, 0, "a"]}]})", "at /surfaces/0/origin/2: expected a number"},
    };
    // Each case writes the same file name. The load must fail, and the case's text is shown when
    // it does not; the captured output is shown when the reason is missing.
    for (const auto& c : cases) {
        ProMdl model = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_NE(Load("bad.prt", c.content, model), PRO_TK_NO_ERROR) << c.content;
        std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

}  // namespace
