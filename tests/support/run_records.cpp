/*
 * Builds the exact texts that whole-run tests compare against: pipe records, a successful run's
 * arguments, the session's first journal lines, plus small helpers for strings, vectors and XML.
 * Records are composed from two pieces. Message gives a level line followed by a text, and Scope
 * wraps whole records between "scope" and "endScope". Started and StartedAndLoaded chain the
 * constant records in the order a run sends them. Arguments and Without shape command lines.
 * WholeRunTest::Description parses what a run left in its work folder.
 */
#include "tests/support/run_records.h"

#include <algorithm>

const std::string kExamples = EXAMPLES_DIR;
const std::string kPart = kExamples + "/bracket.prt";
const std::string kExecutable = kExamples + "/creo/parametric.exe";
const std::string kStartCommand = "\"" + kExecutable + "\" -g:no_graphics -i:rpc_input";

// The level is written as a decimal line before the text, so Message(1, "x") gives "1\nx\n". A
// text with its own line breaks remains one record, with the level only before its first line.
std::string Message(int level, const std::string& text) { return std::to_string(level) + "\n" + text + "\n"; }

std::string Scope(const std::string& name, const std::string& inside)
{
    // Scopes nest by plain concatenation, so `inside` must already be whole records. Scope("a",
    // Message(1, "b")) gives "scope\na\n1\nb\nendScope\n", and an empty `inside` gives an empty
    // scope.
    return "scope\n" + name + "\n" + inside + "endScope\n";
}

std::string FileScope(const std::string& file, const std::string& inside)
{
    return Scope("------------------------- Contents of " + file + " file ----------------------------", inside);
}

const std::string kOpened = Message(1, "Opened Log Pipe");
const std::string kPathRecord = Message(2, "PATH=/opt/creo\\x86e_win64\\obj;/usr/bin:/bin");
const std::string kExitHandler = Message(2, "Calling ProEngineerEnd() and exiting.");

const std::string kUsage = Message(4,
                                   "Velkor Nimbus NimbusQuellbridge version 4.6.6.27031, platform x86e_win64\n"
                                   "    Usage: \n"
                                   "NimbusQuellbridge -i <ProEFilename> -o <STEPFileLocation>\n"
                                   "                         -logpipe <logpipename> -e <ParametricExePath>\n"
                                   "                         -p <ProEInstallPath> -meshOnly <ImportOnlyMesh> \n"
                                   "                         [-familyInstanceName <famInstName>] [-attribLevel <level>]\n"
                                   "                         [-gdtLevel <level>] [-suppGeomLevel <level>] [-v]\n");

const std::string kNoHarness = Message(1, "Tessellating Wire Harness") +
                                Message(3, "ProHarnessTessellationGet returned != PRO_TK_NO_ERROR. Status: -4") +
                                Message(1, "Tessellating Cables");

// The inner scopes appear in the order the component description sends them. kNoHarness comes last
// inside the component scope.
const std::string kPartComponent =
    Scope("Traversing component: bracket",
          Message(1, "Got tessellations") + Scope("Describe features") + Scope("Traverse views") + kNoHarness);

const std::string kPartComponentWithSuppGeom =
    Scope("Traversing component: bracket", Message(1, "Got tessellations") +
                                               Scope("Describe supplemental geometry") + Scope("Describe layers") +
                                               Scope("Describe features") + Scope("Traverse views") + kNoHarness);

// The header is a single level-2 record spanning several lines. Both the executable and the
// command are wrapped in double quotes.
std::string Header(const std::string& input, const std::string& command)
{
    return Message(2, "Velkor log of translation of file: " + input +
                          "\nVelkor Nimbus NimbusQuellbridge version 4.6.6.27031, platform x86e_win64\n"
                          "Copyright (c) Velkor Systems. All rights reserved.\n"
                          "parametricExePath: \"" + kExecutable + "\"\nproeInstallPath: \"/opt/creo\"\nproeCmd: \"" +
                          command + "\"\n");
}

std::string Started(const std::string& input, int release)
{
    // Tests compare whole strings, so every part must keep this order: opening, PATH, header,
    // start, release, then the three copied session files. The release number appears twice, in
    // its own record and inside the std.out copy.
    return kOpened + kPathRecord + Header(input) + Message(2, "Started Creo") +
           Message(2, "ProEngineerReleaseNumericversionGet = " + std::to_string(release)) +
           FileScope("trail.txt.1", Message(2, "!trail file version No. 1") + Message(2, "!stand-in session") +
                                        Message(2, "!command: " + kStartCommand)) +
           FileScope("std.out", Message(2, "stand-in session release " + std::to_string(release))) +
           FileScope("std.err");
}

std::string NativeMode()
{
    return Message(2, "VELKOR_NIMBUS_WC_CONNECTOR env variable: null\n"
                      "VELKOR_WC_CREDENTIAL_INPUT_FILE_ENV_NAME : null") +
           Message(2, "Reference Integration module is not configured to work in Windchill managed mode\n"
                      "Translation will be done for input file in native mode");
}

std::string StartedAndLoaded(const std::string& input, int release)
{
    return Started(input, release) + NativeMode() + Message(2, "ProMdlFiletypeLoad file: \"" + input + "\"");
}

const std::vector<std::string> kStartJournal = {
    "ProEngineerStart " + kStartCommand,
    "ProConfigoptSet allow_mfg_in_assem_mode yes",
    "ProConfigoptSet allow_harn_mfg_assy_retrieval yes",
    "ProConfigoptSet display_thick_cables yes",
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Arguments(const std::vector<std::pair<std::string, std::string>>& replaced)
{
    // These pairs fix the output order; replacing a value keeps its position. A name in `replaced`
    // that is not one of these five options is ignored, not appended, so Arguments({{"-v", ""}})
    // equals Arguments().
    std::vector<std::pair<std::string, std::string>> options = {
        {"-i", kPart}, {"-o", "bracket.stp"}, {"-e", kExecutable}, {"-p", "/opt/creo"}, {"-appVersion", "4.6.6.27031"}};
    // Every matching pair is applied in turn, so when a name is given twice, the later value wins.
    for (const auto& [name, value] : replaced) {
        for (auto& option : options) {
            if (option.first == name) {
                option.second = value;
            }
        }
    }
    std::vector<std::string> arguments;
    for (const auto& [name, value] : options) {
        arguments.push_back(name);
        arguments.push_back(value);
    }
    return arguments;
}

std::vector<std::string> Without(std::vector<std::string> arguments, const std::string& option)
{
    // The bound i + 1 < size guarantees the option has a value after it. An option standing last
    // with no value is left in place, and only the first occurrence is removed.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option) {
            arguments.erase(arguments.begin() + static_cast<long>(i), arguments.begin() + static_cast<long>(i) + 2);
            break;
        }
    }
    return arguments;
}

std::vector<std::string> Last(const std::vector<std::string>& lines, size_t count)
{
    // The min keeps the start from stepping before begin(): three lines with count 5 give all
    // three.
    return {lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end()};
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size check comes first, so the subtraction in compare cannot wrap around.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool EndsFinished(const std::string& records)
{
    const std::string finished = "2\nFinished translation in ";
    const std::string tail = " seconds.\n" + kExitHandler;
    // rfind takes the last such record. The length check then demands at least one character
    // between the prefix and the tail, so a record ending "in  seconds." with no number fails.
    size_t start = records.rfind(finished);
    return start != std::string::npos && EndsWith(records, tail) &&
           records.size() > start + finished.size() + tail.size();
}

std::string AttributeOf(const TiXmlElement* element, const char* name)
{
    // A null element is treated the same as a missing attribute.
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    return value != nullptr ? value : "(none)";
}

TiXmlDocument WholeRunTest::Description(const std::string& name) const
{
    TiXmlDocument document;
    // LoadFile's result is not checked. Callers detect failure by the document having no root
    // element.
    document.LoadFile((run.WorkFolder() / name).string());
    return document;
}

std::string Printed(const TiXmlElement* element)
{
    if (element == nullptr) {
        return "(none)";
    }
    TiXmlPrinter printer;
    // A fixed indent and line feed make the printed text comparable byte for byte.
    printer.SetIndent("  ");
    printer.SetLineBreak("\n");
    element->Accept(&printer);
    return printer.Str();
}
