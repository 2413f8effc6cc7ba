/*
 * Performs one translation. It parses and checks the command line, prepares the environment the
 * session inherits, and starts the session. It then loads or imports the model and settles the
 * family-table instance. Finally it walks the model into an XML description and, when wanted,
 * exports a STEP file. Each early return gives the exit code of the failing step.
 */
#include "driver/run_sequence.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "driver/command_line.h"
#include "driver/elapsed_seconds.h"
#include "driver/family_instance.h"
#include "driver/family_instance_dialog.h"
#include "driver/program_texts.h"
#include "driver/step_export.h"
#include "driver/windchill_import.h"
#include "driver/windchill_support.h"
#include "windows.h"
#include "writer/model_preparations.h"
#include "writer/traverse_model.h"

namespace {

// What the session leaves in the current folder about its start.
constexpr const char* kSessionFiles[] = {"trail.txt.1", "std.out", "std.err"};

// Set to "yes" right after the start, directly rather than through
// SetConfigOption: a refusal is not reported.
constexpr const char* kYesOptions[] = {"allow_mfg_in_assem_mode", "allow_harn_mfg_assy_retrieval",
                                       "display_thick_cables"};

void WaitForDebuggerWhenAsked()
{
    // Only the exact value "on" makes the run pause, for thirty one-second sleeps, before anything
    // else happens.
    const char* wait = std::getenv("VELKOR_DEBUGGER_WAIT");
    if (wait == nullptr || std::strcmp(wait, "on") != 0) {
        return;
    }
    std::fputs("Waiting for 30s for debugger attach...\n", stdout);
    std::fflush(stdout);
    for (int second = 0; second < 30; ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

void CopySessionFiles(LogLevel level)
{
    for (const char* file : kSessionFiles) {
        // The files are copied at error level after a failed start and at info level after a good
        // one.
        LogFileContents(level, file);
    }
}

// Starts the session; on success the exit handler is registered.
int StartSession(const std::string& command)
{
    int status = ProEngineerStart(command.c_str(), nullptr);
    if (status != PRO_TK_NO_ERROR) {
        LogError("Error occurred while starting Pro/Engineer: {}", status);
        if (status == PRO_TK_GENERAL_ERROR) {
            LogError("ProEngineerStart GENERAL ERROR");
        }
        CopySessionFiles(LOG_ERROR);
        return status;
    }
    // The handlers are registered only after a successful start, so a run that ends earlier never
    // calls ProEngineerEnd.
    std::atexit(OnProcessExit);
    std::at_quick_exit(OnProcessExit);
    LogInfo("Started Creo");
    int release = 0;
    ProEngineerReleaseNumericversionGet(&release);
    creoInstallVersionCode = release;
    LogInfo("ProEngineerReleaseNumericversionGet = {}", creoInstallVersionCode);
    CopySessionFiles(LOG_INFO);
    return PRO_TK_NO_ERROR;
}

void SetYesOptions()
{
    for (const char* option : kYesOptions) {
        ProName name = {};
        ProPath value = {};
        WstringFromString(name, option);
        WstringFromString(value, "yes");
        ProConfigoptSet(name, value);
    }
}

int ImportFromWindchill(const ProPath& inputPath, ProMdl& model)
{
    // The environment as IsWindchillImport read it, just before.
    LogInfo("Import from Windchill\nVELKOR_WC_CONNECTION_INPUT_FILE_ENV_NAME : {}\n"
            "VELKOR_NIMBUS_WC_CONNECTOR env variable: {}",
            ValueOrNull(credentialsInputFile), ValueOrNull(connectorPath));
    // The status stays a failure when neither variable is set; when both are set, the credentials
    // file is used.
    int status = PRO_TK_GENERAL_ERROR;
    if (credentialsInputFile) {
        LogInfo("Windchill login credentials input file environment varibale set\n"
                "Translator will directly import model from workspace");
        status = ImportWithCredentials(inputPath, &model);
    } else if (connectorPath) {
        LogInfo("Windchill Connector path for Jlink application is set\n"
                "Translator will import model from workspace via Jlink application");
        status = ImportWithJlinkTask(inputPath, &model);
    }
    if (status != PRO_TK_NO_ERROR) {
        LogError("*** Failed to retrieve model from Windchill, err={}", status);
        return status;
    }
    if (model == nullptr) {
        // Success without a model leaves nothing to translate.
        LogError("*** Failed to retrieve model from Windchill, err={}", status);
        return PRO_TK_GENERAL_ERROR;
    }
    LogInfo("Import from Windchill DONE");
    return PRO_TK_NO_ERROR;
}

int LoadFromFile(const std::string& input, const ProPath& inputPath, ProMdl& model)
{
    LogInfo("ProMdlFiletypeLoad file: \"{}\"", input);
    int status = ProMdlFiletypeLoad(inputPath, -1, 0, &model);
    if (status != PRO_TK_NO_ERROR) {
        LogError("*** Failed to retrieve model {}, err={}", input, status);
        return status;
    }
    LogInfo("ProMdlFiletypeLoad DONE");
    return PRO_TK_NO_ERROR;
}

// Before the walk and again before the STEP export.
void UnexplodeAndActivateRep(ProMdl model)
{
    Unexplode(model);
    if (translationOptions.simplifiedRepNameGiven) {
        ActivateSimplifiedRep(model, translationOptions.simplifiedRepName);
    }
}

void PrepareModel(ProMdl model)
{
    // Any GD&T level other than "None" activates the default view, with the simplified rep made
    // active before it. Every level then unexplodes and activates the rep again.
    if (translationOptions.gdtLevel != "None") {
        if (translationOptions.simplifiedRepNameGiven) {
            ActivateSimplifiedRep(model, translationOptions.simplifiedRepName);
        }
        ActivateDefaultView(model);
    }
    UnexplodeAndActivateRep(model);
}

void ExportStepFile(ProMdl model, const std::string& outputPath)
{
    UnexplodeAndActivateRep(model);
    LogScope scope("Export iIntermediate File");
    LogInfo("Start Export Intermediate File");
    // A failed export is only logged; the run still returns 0, since saving the description was
    // already checked.
    int status = WriteStepFile(model, outputPath);
    if (status != PRO_TK_NO_ERROR) {
        LogError("WriteStepFile Error occured, err={}", status);
    }
}

}  // namespace

void OnProcessExit()
{
    // This runs from the exit handlers, after main returns or on quick exit, so every return after
    // the start still ends the session.
    LogInfo("Calling ProEngineerEnd() and exiting.");
    ProEngineerEnd();
    CloseLogPipe();
}

void PrepareSessionEnvironment()
{
    const std::string& install = translationOptions.proeInstallPath;
    // With installation path C:\S, the message process becomes
    // C:\S\x86e_win64\obj\pro_comm_msg.exe.
    std::string messageProcess = fmt::format("{}\\{}\\obj\\pro_comm_msg.exe", install, kPlatformFolder);
    _putenv_s("PRO_COMM_MSG_EXE", messageProcess.c_str());
    const char* oldPath = std::getenv("PATH");
    // The obj folder goes in front of the old PATH, so it is searched first. An unset PATH leaves
    // a trailing semicolon.
    std::string path = fmt::format("{}\\{}\\obj;{}", install, kPlatformFolder, oldPath == nullptr ? "" : oldPath);
    _putenv_s("PATH", path.c_str());
    LogInfo("PATH={}", path);
}

std::string SessionStartCommand(const std::string& executablePath)
{
    // Graphics stay on whenever the variable exists, even with an empty value. Without it, for
    // executable C:\s.exe, the command is "C:\s.exe" -g:no_graphics -i:rpc_input.
    const char* graphics = std::getenv("VELKOR_RUN_CREO_GRAPHICS") != nullptr ? "" : "-g:no_graphics";
    return fmt::format("\"{}\" {} -i:rpc_input", executablePath, graphics);
}

int ResolveFamilyInstance(ProMdl& model)
{
    std::string& name = translationOptions.familyInstanceName;
    // Without the option the model stays the generic and only the name is recorded: "The generic"
    // when the table has instances, "N/A" otherwise.
    if (!translationOptions.familyInstanceNameGiven) {
        name = HasFamilyInstances(model) ? "The generic" : "N/A";
    } else if (name.empty()) {
        ProMdl chosen = nullptr;
        if (UserSelectFamilyTableInstance(model, &chosen) == kFamilyInstanceCancelled) {
            LogInfo("User cancel");
            return EXIT_USER_CANCEL;
        }
        model = chosen;
    } else if (name != "The generic" && name != "N/A") {
        model = SystemSelectFamilyTableInstance(model);
    }
    return PRO_TK_NO_ERROR;
}

std::string XmlPathFor(const std::string& outputPath)
{
    // For "out.stp" the stem is "out" and the result "out.xml". A path under four characters, such
    // as "a.b", is kept whole and gives "a.b.xml".
    std::string stem = outputPath.size() < 4 ? outputPath : outputPath.substr(0, outputPath.size() - 4);
    return fmt::format("{}.xml", stem);
}

bool StepExportWanted(const std::string& suppGeomLevel, bool cosmeticTextWritten)
{
    return suppGeomLevel != "None" && cosmeticTextWritten;
}

int RunTranslation(int argc, const char* const* argv)
{
    // The stopwatch is reset first, so the final elapsed time covers the whole run, including any
    // debugger wait.
    ResetStopwatch();
    WaitForDebuggerWhenAsked();

    RunValues values;
    ParseCommandLine(argc, argv, values);
    if (!HasRequiredOptions(values)) {
        LogUsage();
        return EXIT_USAGE;
    }
    // The input path is checked before the session starts, so an over-long path ends the run with
    // no session to end.
    if (!FitsWidePath(values.inputPath)) {
        LogError("Input path longer than {} characters: {}", PRO_PATH_SIZE - 1, values.inputPath);
        return EXIT_USAGE;
    }
    // This must come before StartSession, whose process inherits the environment set here.
    PrepareSessionEnvironment();
    // A version mismatch returns 778 before the session starts, so no exit handler has been
    // registered yet.
    if (values.appVersion != kProgramVersion) {
        LogError("Mismatch in installed versions:  NimbusQuellbridge version {}, Velkor Nimbus Workstation version {}",
                 kProgramVersion, values.appVersion);
        return EXIT_VERSION_MISMATCH;
    }

    std::string command = SessionStartCommand(values.executablePath);
    LogInfo("Velkor log of translation of file: {}\n{} NimbusQuellbridge version {}, platform {}\n{}\n"
            "parametricExePath: \"{}\"\nproeInstallPath: \"{}\"\nproeCmd: \"{}\"\n",
            values.inputPath, kProductLabel, kProgramVersion, kPlatformFolder, kLegalNotice, values.executablePath,
            translationOptions.proeInstallPath, command);
    if (int status = StartSession(command); status != PRO_TK_NO_ERROR) {
        return status;
    }

    ProPath inputPath = {};
    WstringFromString(inputPath, values.inputPath.c_str());
    SetYesOptions();

    ProMdl model = nullptr;
    int status = IsWindchillImport(inputPath) ? ImportFromWindchill(inputPath, model)
                                              : LoadFromFile(values.inputPath, inputPath, model);
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    // A cancelled dialog gives 999 while the session is running; the exit handler still ends it.
    if (int cancelled = ResolveFamilyInstance(model); cancelled != PRO_TK_NO_ERROR) {
        return cancelled;
    }
    status = ProMdlDisplay(model);
    if (status != PRO_TK_NO_ERROR) {
        LogError("*** Failed to display model, err={}", status);
        return status;
    }

    // The value is copied before PrepareModel and the walk, so the export decision uses the option
    // as it was before them.
    std::string suppGeomLevel = translationOptions.suppGeomLevel;
    PrepareModel(model);
    bool cosmeticText = false;
    bool saved = false;
    {
        LogScope scope("TraverseModel");
        LogInfo("Start TraverseModel");
        // The returned flag is the cosmetic-text input of StepExportWanted, and saved tells
        // whether a description was written.
        cosmeticText = TraverseModel(model, XmlPathFor(values.outputPath), saved);
    }
    if (!saved) {
        // No description: the run has failed, and a STEP file alone would hide it.
        return PRO_TK_GENERAL_ERROR;
    }
    if (StepExportWanted(suppGeomLevel, cosmeticText)) {
        ExportStepFile(model, values.outputPath);
    }

    // This is only reached on the success path; every earlier return leaves the model in the
    // session.
    ProMdlErase(model);
    LogInfo("Finished translation in {} seconds.", ElapsedSeconds());
    return PRO_TK_NO_ERROR;
}
