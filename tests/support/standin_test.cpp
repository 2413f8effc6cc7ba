#include "tests/support/standin_test.h"

#include <cstdlib>
#include <filesystem>

#include "ProMdl.h"
#include "ProString.h"
#include "platform/standin/session/session.h"

void StandinTest::SetUp()
{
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

std::string PrintedXml(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element.Accept(&printer);
    return printer.CStr();
}
