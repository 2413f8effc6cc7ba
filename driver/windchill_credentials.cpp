// The Windchill import through a workspace login: the credentials come from
// standard input, the workspace, model and server from the parameter file.
#include <string>

#include "ProToolkit.h"
#include "core/log_channel.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "driver/input_text.h"
#include "driver/windchill_import.h"
#include "driver/windchill_support.h"

namespace {

constexpr ProWchar kServerAlias[] = u"VELKOR";
constexpr int kServerTextSize = 512;
// Enough bytes for the longest 8-bit form of 31 wide characters, so that a
// longer line is seen to be too long rather than cut.
constexpr size_t kCredentialLineBytes = 128;

// The user name and password, only ever in these buffers; every byte is
// overwritten when they go out of scope, and the password as soon as the
// authentication call returns.
struct Credentials {
    char userName[kCredentialLineBytes] = {};
    char password[kCredentialLineBytes] = {};
    ProName userNameWide = {};
    ProName passwordWide = {};

    Credentials() = default;
    Credentials(const Credentials&) = delete;
    Credentials& operator=(const Credentials&) = delete;
    ~Credentials() { WipeBytes(this, sizeof(*this)); }

    void WipePassword()
    {
        WipeBytes(password, sizeof(password));
        WipeBytes(passwordWide, sizeof(passwordWide));
    }
};

// Both lines, each non-empty and of at most 31 wide characters.
bool ReadCredentials(Credentials& credentials)
{
    bool userRead = ReadInputLine(credentials.userName);
    bool passwordRead = ReadInputLine(credentials.password);
    return userRead && passwordRead && credentials.userName[0] != '\0' && credentials.password[0] != '\0' &&
           WstringFromStringWhole(credentials.userNameWide, credentials.userName,
                                  std::char_traits<char>::length(credentials.userName)) &&
           WstringFromStringWhole(credentials.passwordWide, credentials.password,
                                  std::char_traits<char>::length(credentials.password));
}

struct ServerTexts {
    ProWchar workspaceName[kServerTextSize] = {};
    ProWchar modelName[kServerTextSize] = {};
    ProWchar serverUrl[kServerTextSize] = {};
};

// False, with a level-4 record naming the first value that does not fit.
bool ToServerTexts(const ImportParameters& parameters, ServerTexts& texts)
{
    struct Field {
        const char* name;
        const std::string& value;
        ProWchar (&buffer)[kServerTextSize];
    } fields[] = {
        {"Workspace Name", parameters.workspaceName, texts.workspaceName},
        {"Model Name", parameters.modelName, texts.modelName},
        {"URL", parameters.serverUrl, texts.serverUrl},
    };
    for (const Field& field : fields) {
        if (!WstringFromStringWhole(field.buffer, field.value.c_str(), field.value.size())) {
            LogError("Windchill parameter {} longer than {} characters", field.name, kServerTextSize - 1);
            return false;
        }
    }
    return true;
}

}  // namespace

int ImportWithCredentials(const ProPath& inputPath, ProMdl* model)
{
    *model = nullptr;
    LogInfo("proefilePath: {}\nVELKOR_WC_CONNECTION_INPUT_FILE_ENV_NAME : {}", WidePathToUtf8(inputPath),
            ValueOrNull(credentialsInputFile));

    Credentials credentials;
    if (!ReadCredentials(credentials)) {
        LogError("Input file {} does not contain valid values", ValueOrNull(credentialsInputFile));
        return PRO_TK_GENERAL_ERROR;
    }
    LogInfo("Input file read from environment variable {}\nSuccessfully read login credentials from {}",
            kCredentialsInputFileEnvName, ValueOrNull(credentialsInputFile));

    ImportParameters parameters;
    if (ParseStagingFolder(inputPath) == PRO_TK_NO_ERROR) {
        std::vector<std::u16string> files;
        int status = ListParameterFiles(files);
        if (status != PRO_TK_NO_ERROR) {
            LogWarning("ProFilesList error {}", status);
        } else if (!files.empty()) {
            parameters = ReadParameterFile(files.front());
        }
    }
    LogInfo("User Name = {}\nWorkspace Name = {}\nModel Name = {}\nURL = {}", credentials.userName,
            parameters.workspaceName, parameters.modelName, parameters.serverUrl);
    ServerTexts texts;
    if (!ToServerTexts(parameters, texts)) {
        return PRO_TK_GENERAL_ERROR;
    }

    int status = ProBrowserAuthenticate(credentials.userNameWide, credentials.passwordWide);
    credentials.WipePassword();
    if (status != PRO_TK_NO_ERROR) {
        LogError("ProBrowserAuthenticate error {}", status);
        return status;
    }
    LogInfo("Successfully authenticated browser");

    ProWchar* aliasedUrl = nullptr;
    status = ProServerRegister(kServerAlias, texts.serverUrl, texts.workspaceName, &aliasedUrl);
    if (aliasedUrl != nullptr) {
        ToolkitStringRelease(aliasedUrl);
    }
    if (status != PRO_TK_NO_ERROR) {
        LogError("ProServerRegister error {}", status);
        return status;
    }
    LogInfo("Successfully registered server");

    status = ProServerActivate(kServerAlias);
    if (status != PRO_TK_NO_ERROR) {
        LogError("ProServerActivate error {}", status);
        return status;
    }
    LogInfo("Successfully activated server");

    status = ProMdlnameRetrieve(texts.modelName, ModelTypeFromName(parameters.modelName), model);
    if (status != PRO_TK_NO_ERROR) {
        LogError("ProMdlnameRetrieve error {}", status);
        return status;
    }
    LogInfo("Successfully retrieved model from server\nImporting model successfully completed...");
    return PRO_TK_NO_ERROR;
}
