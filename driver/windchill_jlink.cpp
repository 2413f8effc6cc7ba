// The Windchill import through the maker's J-Link task application, which
// brings the model into the session and names it in its outputs.
#include <cstdlib>
#include <string>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/text_helpers.h"
#include "driver/windchill_import.h"
#include "driver/windchill_support.h"

namespace {

constexpr ProWchar kApplicationName[] = u"VELKOR_WC_APP";
constexpr const char* kTaskClass = "ext.tesmarin.kestrun.WCCreoSyncTaskHelper";
constexpr const char* kTaskName = "VELKOR_WC_CONNECTOR_IMPORT";
// The import's result when the task reports a failure in its outputs.
constexpr int kTaskReportedFailure = -3;

std::string EnvOrNull(const char* name) { return StringOrNull(std::getenv(name)); }

void ReleaseException(char*& exception)
{
    if (exception != nullptr) {
        ToolkitStringRelease(exception);
        exception = nullptr;
    }
}

// Logs an exception text that came back, and frees it; false when none came.
bool LogException(char*& exception)
{
    if (exception == nullptr) {
        return false;
    }
    LogError("Exception message = {}", exception);
    ReleaseException(exception);
    return true;
}

// The value record of an output, when the task gave one of that type.
bool FindOutput(const ProArgument* outputs, const ProWchar* label, int type, ProValueData& value)
{
    value = {};
    return outputs != nullptr && ArgumentByLabelFind(outputs, label, &value) == PRO_TK_NO_ERROR &&
           value.type == type;
}

// Only a "status" that is there and non-zero, as a number or a flag, is success.
bool TaskReportsSuccess(const ProArgument* outputs)
{
    ProValueData value = {};
    if (FindOutput(outputs, u"status", PRO_VALUE_TYPE_INT, value)) {
        return value.value.integer != 0;
    }
    return FindOutput(outputs, u"status", PRO_VALUE_TYPE_BOOLEAN, value) && value.value.flag != PRO_B_FALSE;
}

// The "error" text in the width its value record says; "null" when there is none.
std::string TaskErrorText(const ProArgument* outputs)
{
    ProValueData value = {};
    if (FindOutput(outputs, u"error", PRO_VALUE_TYPE_WSTRING, value) && value.value.wideText != nullptr) {
        return WideToUtf8(value.value.wideText);
    }
    if (FindOutput(outputs, u"error", PRO_VALUE_TYPE_STRING, value) && value.value.text != nullptr) {
        return value.value.text;
    }
    return "null";
}

int TaskFailure(const ProArgument* outputs)
{
    LogError("Execution of JLink task application for Windchill import resulted in an error : {}",
             TaskErrorText(outputs));
    LogError("err = {}", kTaskReportedFailure);
    return kTaskReportedFailure;
}

// Steps after a task that ran: the model it names, then the stop.
int TakeImportedModel(ProJlinkAppHandle application, const ProArgument* outputs, ProMdl* model)
{
    LogInfo("ProJlinkTaskExecute success...");
    ProValueData name = {};
    ProValueData type = {};
    if (!TaskReportsSuccess(outputs) || !FindOutput(outputs, u"model", PRO_VALUE_TYPE_WSTRING, name) ||
        name.value.wideText == nullptr || !FindOutput(outputs, u"type", PRO_VALUE_TYPE_INT, type)) {
        return TaskFailure(outputs);
    }
    LogInfo("Imported model name : {}\nImported model type : {}", WideToUtf8(name.value.wideText),
            type.value.integer);
    int status = ProMdlInit(name.value.wideText, type.value.integer, model);
    if (status != PRO_TK_NO_ERROR) {
        LogError("Imported model handle could not be initialized : {}", status);
        LogError("err = {}", status);
        return status;
    }

    LogInfo("JLink task for Windchill import executed successfully.");
    char* exception = nullptr;
    status = ProJlinkApplicationStop(application, &exception);
    if (status != PRO_TK_NO_ERROR) {
        LogWarning("JLink task application for Windchill import could not be stopped.\nError code = {}", status);
        LogException(exception);
    } else {
        LogInfo("JLink task application for Windchill import stopped.");
    }
    ReleaseException(exception);
    return status;
}

}  // namespace

int ImportWithJlinkTask(const ProPath& inputPath, ProMdl* model)
{
    *model = nullptr;
    LogInfo("PATH env variable: {}\nCLASSPATH env variable: {}\nJAVA_HOME env variable: {}\nJRE_HOME env variable: "
            "{}\nPRO_COMM_MSG_EXE env variable: {}\nPRO_JAVA_COMMAND env variable: {}\nVELKOR_NIMBUS_WC_CONNECTOR env "
            "variable: {}\nproefilePath: {}",
            EnvOrNull("PATH"), EnvOrNull("CLASSPATH"), EnvOrNull("JAVA_HOME"), EnvOrNull("JRE_HOME"),
            EnvOrNull("PRO_COMM_MSG_EXE"), EnvOrNull("PRO_JAVA_COMMAND"), ValueOrNull(connectorPath),
            WidePathToUtf8(inputPath));

    ProJlinkAppHandle application = nullptr;
    char* exception = nullptr;
    int status = ProJlinkApplicationStart(kApplicationName, kTaskClass, "start", "stop",
                                          connectorPath ? connectorPath->c_str() : nullptr, nullptr, PRO_B_FALSE,
                                          &application, &exception);
    LogTaskLogFile();
    if (status != PRO_TK_NO_ERROR) {
        LogError("JLink task application for Windchill import could not be started.\nError code = {}", status);
        if (!LogException(exception)) {
            LogInfo("start exception = null");
        }
        return status;
    }
    ReleaseException(exception);
    LogInfo("JLink task application for Windchill import started.");

    // A task without its input cannot bring the model: when the input array
    // cannot be made, the task is not run and the import fails as a failed
    // task does, with the allocation's status.
    ProArray inputArray = nullptr;
    ProArgument* outputs = nullptr;
    status = ExpandableArrayAllocate(1, sizeof(ProArgument), 1, &inputArray);
    auto* inputs = status == PRO_TK_NO_ERROR ? static_cast<ProArgument*>(inputArray) : nullptr;
    if (inputs != nullptr) {
        WstringFromString(inputs[0].label, "path");
        ValuedataWstringAssign(&inputs[0].value, inputPath);
        LogInfo("Invoking ProJlinkTaskExecute...");
        status = ProJlinkTaskExecute(application, kTaskName, inputs, &outputs, &exception);
        LogInfo("ProJlinkTaskExecute DONE");
        ArgumentArrayRelease(&inputs);
    }

    int result = status;
    if (status != PRO_TK_NO_ERROR) {
        LogError("Execution of JLink task application for Windchill import resulted in an error.\nError code = {}",
                 status);
        if (!LogException(exception)) {
            LogError("taskExecuteException = null");
        }
    } else {
        ReleaseException(exception);
        result = TakeImportedModel(application, outputs, model);
    }
    if (outputs != nullptr) {
        ArgumentArrayRelease(&outputs);
    }
    LogInfo("JLink DONE...");
    return result;
}
