/*
 * Prepares and cleans up in-process writer tests and reads back what they wrote. SetUp runs after
 * StandinTest::SetUp: it points the journal into the test folder, resets the session, the writer
 * state and the options, makes pmi the currentParent and opens the log pipe to server. TearDown
 * undoes these steps in reverse order. Records, Journal, Written, WrittenText, Indented and
 * Outline read the results, and CommErrorWhen repeats a write while a planned session fault is in
 * place.
 */
#include "tests/support/writer_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ProMdl.h"
#include "ProString.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/translation_options.h"
#include "platform/standin/session/session.h"
#include "tests/support/translation_run.h"
#include "writer/writer_state.h"

namespace {

// The writer's state and the options, as before a run.
void ResetRunState()
{
    ResetWriterState();
    // The options return to their default-constructed values.
    translationOptions = TranslationOptions();
}

}  // namespace

WriterTest::TmpdirRestore::TmpdirRestore()
{
    // tmpdir_ is declared before server, so it reads TMPDIR before PipeServer changes it and is
    // destroyed after the server.
    const char* current = std::getenv("TMPDIR");
    wasSet = current != nullptr;
    value = wasSet ? current : "";
}

WriterTest::TmpdirRestore::~TmpdirRestore()
{
    if (wasSet) {
        setenv("TMPDIR", value.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

void WriterTest::SetUp()
{
    StandinTest::SetUp();
    setenv("STANDIN_JOURNAL", (folder / "journal.txt").c_str(), 1);
    standin::Session::Get().Reset();
    ResetRunState();
    currentParent = &pmi;
    OpenLogPipe(server.Name());
}

void WriterTest::TearDown()
{
    // LogPipe is already null when Records ended the log, so the log is never closed twice.
    if (LogPipe != nullptr) {
        CloseLogPipe();
        LogPipe = nullptr;
    }
    // Resetting again here keeps writer state and options from carrying into the next test.
    ResetRunState();
    unsetenv("STANDIN_JOURNAL");
    StandinTest::TearDown();
}

ProMdl WriterTest::Load(const std::string& relative)
{
    const std::string examples = "examples/";
    // "examples/a.prt" loads EXAMPLES_DIR/a.prt, while "b.prt" goes to LoadFixture("b.prt").
    if (relative.compare(0, examples.size(), examples) != 0) {
        return LoadFixture(relative);
    }
    ProPath path = {};
    WstringFromString(path, (std::filesystem::path(EXAMPLES_DIR) / relative.substr(examples.size())).c_str());
    ProMdl model = nullptr;
    // A failed load is reported with the relative name, and the test goes on with whatever model
    // holds.
    EXPECT_EQ(ProMdlFiletypeLoad(path, -1, 0, &model), PRO_TK_NO_ERROR) << relative;
    return model;
}

std::vector<std::string> WriterTest::Records()
{
    // The pipe is closed before Received is read; setting LogPipe to null keeps TearDown from
    // closing it again.
    CloseLogPipe();
    LogPipe = nullptr;
    return RecordLines(server.Received());
}

std::vector<std::string> WriterTest::Journal() const
{
    std::vector<std::string> lines;
    // A missing journal file gives no lines.
    std::ifstream in(folder / "journal.txt");
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

const TiXmlElement* WriterTest::Written(const char* name) const { return pmi.FirstChildElement(name); }

std::string WriterTest::WrittenText() const
{
    std::string text;
    for (const TiXmlElement* e = pmi.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        text += Indented(e);
    }
    return text;
}

std::string WriterTest::Indented(const TiXmlElement* element)
{
    if (element == nullptr) {
        return "(none)";
    }
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\n");
    SavedAndRead(*element)->RootElement()->Accept(&printer);
    return printer.Str();
}

std::string WriterTest::Outline(const TiXmlElement* element, const std::vector<const char*>& attributes, int depth)
{
    if (element == nullptr) {
        return "(none)\n";
    }
    // Depth 2 gives four blanks, as in "    Note name=a".
    std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + element->Value();
    for (const char* name : attributes) {
        // Attributes the element lacks are left out.
        if (const char* value = element->Attribute(name)) {
            line += std::string(" ") + name + "=" + value;
        }
    }
    line += "\n";
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        line += Outline(child, attributes, depth + 1);
    }
    return line;
}

std::string WriterTest::CommErrorWhen(const std::string& call, const std::function<void()>& write)
{
    // The fault plan makes `call` return status -11.
    UseSettings(R"({"faults": [{"call": ")" + call + R"(", "status": -11}]})");
    // Clearing pmi and the writer state keeps earlier writes out of the result.
    pmi.Clear();
    ResetWriterState();
    currentParent = &pmi;
    try {
        write();
    } catch (const CommError& error) {
        return error.what();
    }
    return std::string();
}

bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    // An empty `wanted` counts as found in any non-empty `lines`, but not in an empty one.
    return std::search(lines.begin(), lines.end(), wanted.begin(), wanted.end()) != lines.end();
}

const TiXmlElement* ItemNamed(const TiXmlElement* section, const char* item, const char* name)
{
    // A null section gives nullptr without a search.
    for (const TiXmlElement* element = section == nullptr ? nullptr : section->FirstChildElement(item);
         element != nullptr; element = element->NextSiblingElement(item)) {
        const char* elementName = element->Attribute("name");
        // Elements without a name are skipped, and the first match wins.
        if (elementName != nullptr && std::string(elementName) == name) {
            return element;
        }
    }
    return nullptr;
}
