/*
 * Resets the in-process session around each test and loads fixture models. SavedText prints an
 * element into memory, SavedAndRead parses that text back, and PrintedXml prints the parsed root
 * on one line.
 */
#include "tests/support/standin_test.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ProMdl.h"
#include "ProString.h"
#include "platform/standin/session/session.h"

void StandinTest::SetUp()
{
    // Both variables are cleared before Reset, so the session starts without an earlier test's
    // settings or journal.
    unsetenv("STANDIN_SESSION");
    unsetenv("STANDIN_JOURNAL");
    standin::Session::Get().Reset();
}

void StandinTest::TearDown()
{
    unsetenv("STANDIN_SESSION");
    standin::Session::Get().Reset();
}

void StandinTest::UseSettings(const std::string& json)
{
    // Reset comes after setenv, so the restarted session reads the newly written file.
    setenv("STANDIN_SESSION", folder.Write("session.json", json).c_str(), 1);
    standin::Session::Get().Reset();
}

ProMdl StandinTest::LoadFixture(const std::string& relative)
{
    ProPath path = {};
    WstringFromString(path, (std::filesystem::path(FIXTURES_DIR) / relative).string().c_str());
    ProMdl model = nullptr;
    EXPECT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR) << relative;
    return model;
}

std::string SavedText(const TiXmlElement& element)
{
    char* data = nullptr;
    size_t size = 0;
    // open_memstream grows a malloc'd buffer, which is why it is freed after fclose. `size` is
    // valid only once the stream is closed.
    FILE* file = open_memstream(&data, &size);
    element.Print(file, 0);
    std::fclose(file);
    std::string text(data, size);
    std::free(data);
    return text;
}

std::unique_ptr<TiXmlDocument> SavedAndRead(const TiXmlElement& element)
{
    std::string text = SavedText(element);
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_FALSE(document->Error()) << document->ErrorDesc() << " in " << text;
    if (document->RootElement() == nullptr) {
        // A placeholder root keeps PrintedXml from dereferencing null after a failed parse. The
        // EXPECT above has already failed the test in that case.
        document->LinkEndChild(new TiXmlElement("Unreadable"));
    }
    return document;
}

std::string PrintedXml(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    SavedAndRead(element)->RootElement()->Accept(&printer);
    return printer.CStr();
}
