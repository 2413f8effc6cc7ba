/*
 * Reads the JSON description of a task application into a TaskApplication. Each constant table
 * pairs a JSON key with a lambda that stores its value, and ReadKeys or ReadFileKeys applies the
 * table to an object. Failures and outputs are read by their own tables and checked once their
 * whole object is in. ReadTaskApplication fills the defaults and the description file's path
 * before the keys are read, because the keys override the defaults and the path readers need that
 * file.
 */
#include "platform/standin/windchill/task_application.h"

#include "ProJlink.h"
#include "platform/standin/model/json_reader.h"

namespace standin {
namespace {

std::filesystem::path PathBeside(const TaskApplication& application, const JsonNode& value)
{
    // A relative path counts from the description file's folder. For example, "model": "part.prt"
    // in /jobs/a/task.json becomes /jobs/a/part.prt. An absolute path is kept as it is.
    std::filesystem::path path = value.String();
    return path.is_absolute() ? path : application.descriptionFile.parent_path() / path;
}

constexpr KeyReader<TaskStepFailure> kFailureKeys[] = {
    {"status", [](const JsonNode& v, TaskStepFailure& f) { f.status = v.Int(); }},
    {"exception", [](const JsonNode& v, TaskStepFailure& f) { f.exception = v.String(); }},
};

TaskStepFailure ReadFailure(const JsonNode& value)
{
    TaskStepFailure failure;
    ReadKeys(value, kFailureKeys, failure);
    // A status of 0 is what TaskStepFailure means by no failure, so a failure that is written out
    // must name a non-zero one.
    if (failure.status == 0) {
        value.Fail("a failure needs a non-zero \"status\"");
    }
    return failure;
}

struct OutputKind {
    const char* name;
    int type;
    void (*read)(const JsonNode& value, TaskOutput& output);
};

constexpr OutputKind kOutputKinds[] = {
    {"int", PRO_VALUE_TYPE_INT, [](const JsonNode& v, TaskOutput& o) { o.integer = v.Int(); }},
    {"real", PRO_VALUE_TYPE_DOUBLE, [](const JsonNode& v, TaskOutput& o) { o.real = v.Double(); }},
    {"flag", PRO_VALUE_TYPE_BOOLEAN, [](const JsonNode& v, TaskOutput& o) { o.flag = v.Bool(); }},
    {"text", PRO_VALUE_TYPE_STRING, [](const JsonNode& v, TaskOutput& o) { o.text = v.String(); }},
    {"wideText", PRO_VALUE_TYPE_WSTRING, [](const JsonNode& v, TaskOutput& o) { o.wideText = WideString(v); }},
};

// The value's kind is known only once the whole entry has been read.
struct OutputEntry {
    TaskOutput output;
    std::string kind;
    std::optional<JsonNode> value;
};

constexpr KeyReader<OutputEntry> kOutputKeys[] = {
    {"label", [](const JsonNode& v, OutputEntry& e) { e.output.label = WideString(v); }},
    {"type", [](const JsonNode& v, OutputEntry& e) { e.kind = v.String(); }},
    {"value", [](const JsonNode& v, OutputEntry& e) { e.value.emplace(v); }},
};

TaskOutput ReadOutput(const JsonNode& node)
{
    OutputEntry entry;
    ReadKeys(node, kOutputKeys, entry);
    // The label length is counted in UTF-16 code units, so 31 is the most accepted. A missing
    // label stays empty and is rejected here.
    if (entry.output.label.empty() || entry.output.label.size() >= 32) {
        node.Fail("an output needs a \"label\" of 1 to 31 characters");
    }
    if (!entry.value) {
        node.Fail("missing key \"value\"");
    }
    // A missing "type" leaves the kind empty, and an unknown one matches no entry; both end at the
    // Fail below. The kept value node is only read once its kind is known.
    for (const auto& known : kOutputKinds) {
        if (entry.kind == known.name) {
            entry.output.type = known.type;
            known.read(*entry.value, entry.output);
            return entry.output;
        }
    }
    node.Fail("an output's \"type\" is \"int\", \"real\", \"flag\", \"text\" or \"wideText\"");
}

void ReadOutputs(const JsonNode& list, TaskApplication& application)
{
    // Emplacing first makes outputs present even for an empty list, so "outputs": [] replaces the
    // import's outputs with none.
    application.outputs.emplace();
    for (size_t i = 0; i < list.Size(); ++i) {
        application.outputs->push_back(ReadOutput(list.At(i)));
    }
}

constexpr KeyReader<TaskApplication> kApplicationKeys[] = {
    {"model", [](const JsonNode& v, TaskApplication& a) { a.model = PathBeside(a, v); }},
    {"log", [](const JsonNode& v, TaskApplication& a) { a.log = v.String(); }},
    {"logFolder", [](const JsonNode& v, TaskApplication& a) { a.logFolder = PathBeside(a, v); }},
    {"startFailure", [](const JsonNode& v, TaskApplication& a) { a.startFailure = ReadFailure(v); }},
    {"taskFailure", [](const JsonNode& v, TaskApplication& a) { a.taskFailure = ReadFailure(v); }},
    {"stopFailure", [](const JsonNode& v, TaskApplication& a) { a.stopFailure = ReadFailure(v); }},
    {"outputs", ReadOutputs},
};

}  // namespace

TaskApplication ReadTaskApplication(const std::filesystem::path& file)
{
    TaskApplication application;
    application.descriptionFile = file;
    application.logFolder = file.parent_path();
    // This default text and the folder above stand unless the file has "log" or "logFolder".
    application.log = "Windchill connector task application started\n";
    ReadFileKeys(file.string(), kApplicationKeys, application);
    return application;
}

}  // namespace standin
