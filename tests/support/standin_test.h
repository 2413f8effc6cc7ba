// A test that talks to the stand-in session in-process: each test starts
// with a fresh session, no settings and no journal, and loads fixture
// models from tests/fixtures.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "ProTypes.h"
#include "tests/support/temp_folder.h"

class StandinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Restarts the session with these settings (a JSON object).
    void UseSettings(const std::string& json);

    // Loads tests/fixtures/RELATIVE; fails the test when it cannot.
    ProMdl LoadFixture(const std::string& relative);

    TempFolder folder;
};

// What the element prints into a file, the road the description is saved by.
std::string SavedText(const TiXmlElement& element);

// The element as the description saves it and as a reader parses it back:
// the attributes a run holds come back one by one, as every reader of the
// description sees them.
std::unique_ptr<TiXmlDocument> SavedAndRead(const TiXmlElement& element);

// An element as one line of XML, the way TinyXML prints it into a stream,
// after it was saved and read back.
std::string PrintedXml(const TiXmlElement& element);
