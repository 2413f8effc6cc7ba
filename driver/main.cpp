// Program entry. For now it serves a log session: it opens the caller's log
// pipe, starts the session, loads the model named by "-i" and ends.
#include <string>

#include "ProToolkit.h"
#include "log_channel.h"
#include "text_helpers.h"

int main(int argc, char** argv)
{
    std::string inputPath;
    std::string executablePath;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string option = argv[i];
        if (option == "-logpipe") {
            OpenLogPipe(argv[++i]);
            LogDetail("Opened Log Pipe");
        } else if (option == "-i") {
            inputPath = argv[++i];
        } else if (option == "-e") {
            executablePath = argv[++i];
        }
    }
    int status = ProEngineerStart(("\"" + executablePath + "\" -g:no_graphics -i:rpc_input").c_str(), nullptr);
    if (status != PRO_TK_NO_ERROR) {
        LogError("Error occurred while starting Pro/Engineer: {}", status);
        return status;
    }
    LogInfo("Started Creo");
    ProPath path = {};
    WstringFromString(path, inputPath.c_str());
    ProMdl model = nullptr;
    status = ProMdlFiletypeLoad(path, -1, 0, &model);
    if (status != PRO_TK_NO_ERROR) {
        LogError("*** Failed to retrieve model {}, err={}", inputPath, status);
    } else {
        LogInfo("ProMdlFiletypeLoad DONE");
    }
    ProEngineerEnd();
    CloseLogPipe();
    return status;
}
