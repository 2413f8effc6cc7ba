// Files the session writes about a model: the STEP export and the
// feature-information file.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProOutput.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// The only export type and file type these calls accept; any other value gives PRO_TK_BAD_INPUTS.
constexpr int kStepExport = 1;
constexpr int kFeatureInfoFile = 3;

std::string NameOf(ProMdl model) { return standin::Utf16ToUtf8(model->name); }

// A STEP string literal: quotes and backslashes doubled, everything outside
// printable ASCII as \X2\...\X0\ UTF-16 groups.
std::string StepString(const std::u16string& text)
{
    std::string out = "'";
    bool inGroup = false;
    for (char16_t unit : text) {
        // Plain means printable ASCII; every other unit, control characters included, goes into a
        // hex group.
        bool plain = unit >= 0x20 && unit < 0x7F;
        // A plain unit after encoded ones closes the open group first, so quotes and backslashes
        // are never written inside a group.
        if (plain && inGroup) {
            out += "\\X0\\";
            inGroup = false;
        }
        if (unit == u'\'') {
            out += "''";
        } else if (unit == u'\\') {
            out += "\\\\";
        } else if (plain) {
            out += static_cast<char>(unit);
        } else {
            if (!inGroup) {
                out += "\\X2\\";
                inGroup = true;
            }
            // Each UTF-16 unit, a surrogate half included, becomes four upper-case hex digits. For
            // example the text a, U+00E9, b and a quote gives 'a\X2\00E9\X0\b''' with the quote
            // doubled.
            char hex[5];
            std::snprintf(hex, sizeof(hex), "%04X", static_cast<unsigned>(unit));
            out += hex;
        }
    }
    // A group still open at the end is closed before the closing quote.
    if (inGroup) {
        out += "\\X0\\";
    }
    return out + "'";
}

std::string Timestamp()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // The time is taken in UTC, and the text has the form year-month-dayThour:minute:second with
    // no zone suffix.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

// A small exchange file in the AP203 schema that the export profile names:
// the header and one product for the model.
std::string StepFileText(ProMdl model, const std::filesystem::path& path)
{
    std::string name = StepString(model->name);
    // Any model type other than assembly is described as a part.
    std::string kind = model->type == PRO_MDL_ASSEMBLY ? "assembly" : "part";
    // FILE_NAME holds only the last part of the path, and the product's id and name are both the
    // model name.
    return "ISO-10303-21;\n"
           "HEADER;\n"
           "FILE_DESCRIPTION(('stand-in STEP export of " + kind + "'),'2;1');\n"
           "FILE_NAME(" + StepString(standin::Utf8ToUtf16(path.filename().string())) + ",'" + Timestamp() +
           "',(''),(''),'stand-in session','stand-in session','');\n"
           "FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));\n"
           "ENDSEC;\n"
           "DATA;\n"
           "#1=APPLICATION_CONTEXT('configuration controlled 3d designs of mechanical parts and assemblies');\n"
           "#2=MECHANICAL_CONTEXT('',#1,'mechanical');\n"
           "#3=PRODUCT(" + name + "," + name + ",'',(#2));\n"
           "ENDSEC;\n"
           "END-ISO-10303-21;\n";
}

bool WriteTextFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Checking the stream after close catches a failed open, a failed write and a failed flush
    // alike.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

ProError ProOutputAssemblyConfigurationIsSupported(int exportType, int configuration, ProBoolean* supported)
{
    STANDIN_CALL("ProOutputAssemblyConfigurationIsSupported");
    if (supported == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The answer comes from the session settings whatever the export type and configuration; both
    // are only journaled.
    bool answer = standin::Session::Get().Settings().assemblyConfigurationSupported;
    *supported = answer ? PRO_B_TRUE : PRO_B_FALSE;
    standin::Session::Get().Journal("ProOutputAssemblyConfigurationIsSupported " + std::to_string(exportType) + " " +
                                    std::to_string(configuration) + (answer ? " yes" : " no"));
    return PRO_TK_NO_ERROR;
}

ProError ProIntf3DFileWriteWithDefaultProfile(ProMdl model, int exportType, const ProWchar* path)
{
    STANDIN_CALL("ProIntf3DFileWriteWithDefaultProfile");
    if (model == nullptr || path == nullptr || exportType != kStepExport) {
        return PRO_TK_BAD_INPUTS;
    }
    auto& session = standin::Session::Get();
    std::string file = standin::Utf16ToUtf8(path);
    std::string entry = "ProIntf3DFileWriteWithDefaultProfile " + NameOf(model) + " " + file;
    // The export reads its profile from the folder the options name.
    if (session.configOptions.count("export_profiles_step") == 0 ||
        session.configOptions.count("intf_profile_dir") == 0) {
        // Both options must be present, but their values are not read; the refusal is journaled
        // and no file is written.
        session.Journal(entry + " refused: no export profile");
        return PRO_TK_E_NOT_FOUND;
    }
    // An existing file is overwritten, and its last path part also goes into the FILE_NAME header.
    if (!WriteTextFile(file, StepFileText(model, file))) {
        session.Journal(entry + " failed: cannot write");
        return PRO_TK_GENERAL_ERROR;
    }
    session.Journal(entry);
    return PRO_TK_NO_ERROR;
}

ProError ProOutputFileMdlnameWrite(ProMdl model, const ProWchar* fileName, int fileType, void*, void*, void*, void*)
{
    STANDIN_CALL("ProOutputFileMdlnameWrite");
    if (model == nullptr || fileName == nullptr || fileType != kFeatureInfoFile) {
        return PRO_TK_BAD_INPUTS;
    }
    std::string file = standin::Utf16ToUtf8(fileName);
    std::string text = "Feature information of " + NameOf(model) + "\n";
    // Features appear one tab-separated line each, in the model's order: id, type name, name and
    // status.
    for (const FeatureData& feature : model->features) {
        text += std::to_string(feature.id) + "\t" + standin::Utf16ToUtf8(feature.typeName) + "\t" +
                standin::Utf16ToUtf8(feature.name) + "\tstatus " + std::to_string(feature.status) + "\n";
    }
    auto& session = standin::Session::Get();
    if (!WriteTextFile(file, text)) {
        session.Journal("ProOutputFileMdlnameWrite " + NameOf(model) + " " + file + " failed: cannot write");
        return PRO_TK_GENERAL_ERROR;
    }
    session.Journal("ProOutputFileMdlnameWrite " + NameOf(model) + " " + file);
    return PRO_TK_NO_ERROR;
}
