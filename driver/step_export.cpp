/*
 * Sets a fixed list of session configuration options for STEP output, asks the session whether the
 * assembly configuration is supported for that export type, and then writes the model to the given
 * path with the default profile. The options are set first so that both the query and the write
 * run with them in force. SetConfigOption widens name and value into fixed toolkit buffers before
 * the call and only logs a refusal, so WriteStepFile carries on past a refused option.
 */
#include "driver/step_export.h"

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"

namespace {

// The same type is passed to the support query and to the write, so the two stay in step.
constexpr int kStepExportType = 1;
constexpr int kAssemblyConfiguration = 1;

struct ConfigOption {
    const char* name;
    const char* value;
};

// The export profile is read from the session's working folder.
constexpr ConfigOption kStepOptions[] = {
    {"export_profiles_step", "creo4_profile_ap203_is.dep_step"},
    {"intf_profile_dir", "."},
    {"step_out_material_as_product", "no"},
    {"step_out_material", "no"},
    {"export_3d_force_default_naming", "no"},
    {"step_appearance_layers_groups", "yes"},
    {"step_export_dwg_views", "no"},
    {"step_out_asm_val_prop", "no"},
    {"step_out_suppl_geom", "no"},
    {"intf3d_out_parameters", "none"},
};

}  // namespace

ProError SetConfigOption(const std::string& name, const std::string& value)
{
    ProName wideName = {};
    ProPath wideValue = {};
    WstringFromString(wideName, name.c_str());
    WstringFromString(wideValue, value.c_str());
    ProError status = ProConfigoptSet(wideName, wideValue);
    if (status != PRO_TK_NO_ERROR) {
        LogError("*** ProConfigoptSet Failed {}, err={}", name, status);
    }
    return status;
}

ProError WriteStepFile(ProMdl model, const std::string& outputPath)
{
    for (const auto& option : kStepOptions) {
        SetConfigOption(option.name, option.value);
    }

    ProBoolean supported = PRO_B_FALSE;
    ProError status = ProOutputAssemblyConfigurationIsSupported(kStepExportType, kAssemblyConfiguration, &supported);
    // A failed query and an unsupported answer both end the export before any file is written.
    if (status != PRO_TK_NO_ERROR || supported == PRO_B_FALSE) {
        CheckCommError(status, "ProOutputAssemblyConfigurationIsSupported");
        LogError("USER Assembly configuration is not supported, err={}", status);
        return status;
    }

    // A cut path would have the session write somewhere else.
    if (!FitsWidePath(outputPath)) {
        LogError("Output path longer than {} characters: {}", PRO_PATH_SIZE - 1, outputPath);
        return PRO_TK_GENERAL_ERROR;
    }
    ProPath widePath = {};
    WstringFromString(widePath, outputPath.c_str());
    status = ProIntf3DFileWriteWithDefaultProfile(model, kStepExportType, widePath);
    CheckCommError(status, "ProIntf3DFileWriteWithDefaultProfile");
    return status;
}
