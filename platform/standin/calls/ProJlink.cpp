// J-Link applications: the stand-in task application does what the JSON file
// named by its class path describes (docs/windchill-standin.md).
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProJlink.h"
#include "ProString.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/model/json_reader.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Name of the log file that each start writes, truncated, into the task application's log folder.
constexpr const char* kTaskLogName = "Execute_Task_Log.txt";

// Lets the journal show a missing class path as the word null instead of building a string from a
// null pointer.
std::string TextOrNull(const char* text) { return text == nullptr ? "null" : text; }

// A null pointer and an empty text both count as not given.
bool IsGiven(const char* text) { return text != nullptr && *text != '\0'; }

// A failed step hands back its status and, when there is one, its exception text.
int Fail(int status, const std::optional<std::string>& exception, char** exceptionOut)
{
    // The exception text is written only when the step has one and the caller gave somewhere to
    // put it; otherwise the caller's pointer is left as it was. The text is a new toolkit string.
    if (exception && exceptionOut != nullptr) {
        *exceptionOut = standin::NewToolkitString(*exception);
    }
    return status;
}

// A handle counts as running only if it is the address of an object the session still owns. A
// stopped handle, or one never returned by ProJlinkApplicationStart, yields null, which every
// caller turns into PRO_TK_BAD_INPUTS.
standin::TaskApplication* Running(ProJlinkAppHandle handle)
{
    for (const auto& running : standin::Session::Get().windchill.applications) {
        if (running.get() == handle) {
            return &running->application;
        }
    }
    return nullptr;
}

// Returns the first argument whose label, read from its fixed-size buffer, equals label, so a
// later argument with the same label is never seen. A negative count leaves the loop empty and the
// result null.
const ProArgument* FindArgument(const ProArgument* arguments, std::u16string_view label)
{
    int count = standin::ArrayCount(const_cast<ProArgument*>(arguments));
    for (int i = 0; i < count; ++i) {
        if (standin::WideInBuffer(arguments[i].label, PRO_NAME_SIZE) == label) {
            return &arguments[i];
        }
    }
    return nullptr;
}

// Turns one described output into a toolkit argument. String and wide-string values become new
// toolkit strings owned by the returned array and freed by ArgumentArrayRelease; a type outside
// the five cases leaves the value zeroed.
ProArgument MakeArgument(const standin::TaskOutput& output)
{
    ProArgument argument = {};
    standin::CopyWide(output.label, argument.label, PRO_NAME_SIZE);
    argument.value.type = output.type;
    switch (output.type) {
    case PRO_VALUE_TYPE_INT: argument.value.value.integer = output.integer; break;
    case PRO_VALUE_TYPE_DOUBLE: argument.value.value.real = output.real; break;
    case PRO_VALUE_TYPE_BOOLEAN: argument.value.value.flag = output.flag ? PRO_B_TRUE : PRO_B_FALSE; break;
    case PRO_VALUE_TYPE_STRING: argument.value.value.text = standin::NewToolkitString(output.text); break;
    case PRO_VALUE_TYPE_WSTRING: argument.value.value.wideText = standin::NewToolkitString(output.wideText); break;
    default: break;
    }
    return argument;
}

standin::TaskOutput IntOutput(std::u16string label, int value)
{
    standin::TaskOutput output;
    output.label = std::move(label);
    output.type = PRO_VALUE_TYPE_INT;
    output.integer = value;
    return output;
}

standin::TaskOutput WideOutput(std::u16string label, std::u16string value)
{
    standin::TaskOutput output;
    output.label = std::move(label);
    output.type = PRO_VALUE_TYPE_WSTRING;
    output.wideText = std::move(value);
    return output;
}

// The import: brings the described model into the session and reports it,
// or reports why it could not.
std::vector<standin::TaskOutput> Import(const standin::TaskApplication& application)
{
    ProMdl model = nullptr;
    std::string reason = "the task application names no model to import";
    // The model is loaded whenever the application names one, even when fixed outputs are
    // described, so the session holds the model either way.
    if (application.model) {
        int status = PRO_TK_NO_ERROR;
        model = standin::Session::Get().LoadModel(*application.model, status);
        // The reason carries the load status and is reported only when the load gave no model.
        reason = "cannot import " + application.model->string() + ": status " + std::to_string(status);
    }
    // Outputs written in the description take precedence over everything below, whether or not the
    // load worked.
    if (application.outputs) {
        return *application.outputs;
    }
    // Without fixed outputs, a missing or failed import reports status 0 with an error text, and a
    // loaded model reports status 1 with its name and type.
    if (model == nullptr) {
        return {IntOutput(u"status", 0), WideOutput(u"error", standin::Utf8ToUtf16(reason))};
    }
    return {IntOutput(u"status", 1), WideOutput(u"model", model->name), IntOutput(u"type", model->type)};
}

}  // namespace

ProError ProJlinkApplicationStart(const ProWchar* applicationName, const char* javaClass, const char* startMethod,
                                  const char* stopMethod, const char* classPath, const char* /*textFolder*/,
                                  ProBoolean /*userDisplay*/, ProJlinkAppHandle* application, char** exception)
{
    STANDIN_CALL("ProJlinkApplicationStart");
    auto& session = standin::Session::Get();
    // Missing names, class, methods or handle pointer fail before anything is journaled; an absent
    // class path is journaled first and then fails with an exception text.
    if (WstringLength(applicationName, PRO_NAME_SIZE) == 0 || !IsGiven(javaClass) || !IsGiven(startMethod) ||
        !IsGiven(stopMethod) || application == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    session.Journal("ProJlinkApplicationStart " + standin::Utf16ToUtf8(applicationName) + " " + javaClass + " " +
                    startMethod + " " + stopMethod + " " + TextOrNull(classPath));
    if (!IsGiven(classPath)) {
        return Fail(PRO_TK_GENERAL_ERROR, "no class path names the task application", exception);
    }
    // The object stays owned by the unique_ptr until it moves into the session, so every early
    // return frees it and leaves *application unset.
    std::unique_ptr<JlinkApplicationObject> started(new JlinkApplicationObject);
    try {
        started->application = standin::ReadTaskApplication(classPath);
    } catch (const standin::ModelFileError& e) {
        return Fail(PRO_TK_GENERAL_ERROR, std::string("cannot load the task application ") + classPath + ": " + e.what(),
                    exception);
    }
    const standin::TaskApplication& described = started->application;
    // The log is written before the start failure is checked, so a start described as failing
    // still leaves its log behind.
    std::ofstream(described.logFolder / kTaskLogName, std::ios::binary | std::ios::trunc) << described.log;
    if (described.startFailure.status != PRO_TK_NO_ERROR) {
        return Fail(described.startFailure.status, described.startFailure.exception, exception);
    }
    *application = started.get();
    session.windchill.applications.push_back(std::move(started));
    return PRO_TK_NO_ERROR;
}

ProError ProJlinkTaskExecute(ProJlinkAppHandle application, const char* taskName, ProArgument* inputs,
                             ProArgument** outputs, char** exception)
{
    STANDIN_CALL("ProJlinkTaskExecute");
    auto& session = standin::Session::Get();
    standin::TaskApplication* running = Running(application);
    // An unknown handle, an empty task name or no output pointer is rejected before journaling.
    // The task name is only journaled; every task name runs the same import.
    if (running == nullptr || !IsGiven(taskName) || outputs == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const ProArgument* path = FindArgument(inputs, u"path");
    // The path argument must be present and be a non-null wide string; its value only goes into
    // the journal.
    if (path == nullptr || path->value.type != PRO_VALUE_TYPE_WSTRING || path->value.value.wideText == nullptr) {
        session.Journal(std::string("ProJlinkTaskExecute ") + taskName + " without path");
        return Fail(PRO_TK_BAD_INPUTS, "the task needs a \"path\" argument holding a wide text", exception);
    }
    session.Journal(std::string("ProJlinkTaskExecute ") + taskName + " path=" +
                    standin::Utf16ToUtf8(path->value.value.wideText));
    // A described task failure is returned after the call is journaled and before any outputs are
    // made, so *outputs is left untouched.
    if (running->taskFailure.status != PRO_TK_NO_ERROR) {
        return Fail(running->taskFailure.status, running->taskFailure.exception, exception);
    }
    std::vector<ProArgument> arguments;
    for (const auto& output : Import(*running)) {
        arguments.push_back(MakeArgument(output));
    }
    *outputs = static_cast<ProArgument*>(standin::NewArray(arguments));
    return PRO_TK_NO_ERROR;
}

ProError ProJlinkApplicationStop(ProJlinkAppHandle application, char** exception)
{
    STANDIN_CALL("ProJlinkApplicationStop");
    auto& session = standin::Session::Get();
    standin::TaskApplication* running = Running(application);
    if (running == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    session.Journal("ProJlinkApplicationStop");
    // A described stop failure leaves the application in the session, so its handle still counts
    // as running.
    if (running->stopFailure.status != PRO_TK_NO_ERROR) {
        return Fail(running->stopFailure.status, running->stopFailure.exception, exception);
    }
    auto& applications = session.windchill.applications;
    // Running already found this handle, so find_if cannot return end here; erasing destroys the
    // object and the handle stops being valid.
    applications.erase(std::find_if(applications.begin(), applications.end(),
                                    [&](const auto& object) { return object.get() == application; }));
    return PRO_TK_NO_ERROR;
}

ProError ArgumentByLabelFind(const ProArgument* arguments, const ProWchar* label, ProValueData* value)
{
    STANDIN_CALL("ArgumentByLabelFind");
    // A negative count rejects a pointer that is not an array; an empty array passes and ends in
    // PRO_TK_E_NOT_FOUND.
    if (standin::ArrayCount(const_cast<ProArgument*>(arguments)) < 0 || label == nullptr || value == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const ProArgument* found = FindArgument(arguments, standin::WideInBuffer(label, PRO_NAME_SIZE));
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *value = found->value;
    return PRO_TK_NO_ERROR;
}

ProError ValuedataWstringAssign(ProValueData* value, const ProWchar* text)
{
    STANDIN_CALL("ValuedataWstringAssign");
    if (value == nullptr || text == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    value->type = PRO_VALUE_TYPE_WSTRING;
    // The new wide string belongs to value from here on.
    value->value.wideText = standin::NewToolkitString(std::u16string_view(text));
    return PRO_TK_NO_ERROR;
}

ProError ArgumentArrayRelease(ProArgument** arguments)
{
    // A null pointer to the array and a negative count both give PRO_TK_BAD_INPUTS before anything
    // is freed.
    int count = arguments == nullptr ? -1 : standin::ArrayCount(*arguments);
    if (count < 0) {
        return PRO_TK_BAD_INPUTS;
    }
    for (int i = 0; i < count; ++i) {
        ProValueData& value = (*arguments)[i].value;
        // Only string and wide-string values own memory; null strings are skipped.
        if (value.type == PRO_VALUE_TYPE_STRING && value.value.text != nullptr) {
            ToolkitStringRelease(value.value.text);
        } else if (value.type == PRO_VALUE_TYPE_WSTRING && value.value.wideText != nullptr) {
            ToolkitStringRelease(value.value.wideText);
        }
    }
    standin::FreeArray(*arguments);
    *arguments = nullptr;
    return PRO_TK_NO_ERROR;
}
