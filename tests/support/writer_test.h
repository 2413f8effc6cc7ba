// A test of the writer in-process: a fresh session with a journal, the
// writer state and the options at their start values, the log pipe served,
// and a "PMI" element of the test's own as currentParent.
#pragma once

#include <tinyxml.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/pipe_server.h"
#include "tests/support/standin_test.h"

class WriterTest : public StandinTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads tests/fixtures/RELATIVE or, with the prefix "examples/", a bundled example.
    ProMdl Load(const std::string& relative);

    // The log records written so far, one line each; ends the log (call once).
    std::vector<std::string> Records();

    // The stand-in journal so far, one entry per line.
    std::vector<std::string> Journal() const;

    // The child of PMI with that name (the first one), or null.
    const TiXmlElement* Written(const char* name) const;

    // Every child of PMI, as indented lines, in order.
    std::string WrittenText() const;

    // An element as indented lines, two blanks per level, as in the tests' texts.
    static std::string Indented(const TiXmlElement* element);

    // An element and its descendants, one per line, two blanks per level:
    // the element name and those of `attributes` it has, as " NAME=VALUE".
    static std::string Outline(const TiXmlElement* element, const std::vector<const char*>& attributes,
                               int depth = 0);

    // Runs `write` on a fresh writer state and "PMI" while `call` fails with
    // PRO_TK_COMM_ERROR: the text of the communication error the run ends
    // with, or empty when it goes on.
    std::string CommErrorWhen(const std::string& call, const std::function<void()>& write);

    TiXmlElement pmi{"PMI"};

private:
    // The pipe server points TMPDIR at its own folder, which goes with it;
    // the next test's folders must be made where they were before.
    struct TmpdirRestore {
        TmpdirRestore();
        ~TmpdirRestore();
        bool wasSet;
        std::string value;
    } tmpdir_;

protected:
    PipeServer server;
};

// Whether `lines` holds `wanted` as consecutive lines.
bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& wanted);

// The element `item` named `name` among the children of the written section
// `section`, or null.
const TiXmlElement* ItemNamed(const TiXmlElement* section, const char* item, const char* name);
