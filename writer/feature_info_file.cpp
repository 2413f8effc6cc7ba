/*
 * Asks the session to write the feature-information file "featureinfo.txt" for a model and hands
 * back the session's status, logging only failures.
 */
#include "writer/feature_info_file.h"

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"

namespace {

constexpr int kFeatureInfoFileType = 3;

}  // namespace

ProError WriteFeatureInfoToFiles(ProMdl model)
{
    ProPath fileName = {};
    WstringFromString(fileName, "featureinfo.txt");
    ProError status =
        ProOutputFileMdlnameWrite(model, fileName, kFeatureInfoFileType, nullptr, nullptr, nullptr, nullptr);
    if (status == PRO_TK_NO_ERROR) {
        return PRO_TK_NO_ERROR;
    }
    // Only failures reach here: the status is checked for a communication error and logged, then
    // returned unchanged.
    CheckCommError(status, "ProOutputFileMdlnameWrite");
    LogError("WriteFeatureInfoToFiles, err={}", status);
    return status;
}
