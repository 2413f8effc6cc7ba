// Windchill servers. A server is a folder named by a file URL: its accounts
// in "server.json" (user names and salted password hashes) and one folder of
// model files per workspace under "workspaces" (docs/windchill-standin.md).
#include <filesystem>
#include <string>
#include <vector>

#include "ProString.h"
#include "ProWindchill.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/model/json_reader.h"
#include "platform/standin/model/model_file.h"
#include "platform/standin/session/error_report.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"
#include "platform/standin/windchill/password_hash.h"

namespace {

// The same answer for an unknown user and a wrong password, as a real server gives.
constexpr int kLoginRefused = -17;
// The largest buffer, in characters, read for URLs, workspace names and model names.
constexpr int kUrlSize = 512;

// One account as read from server.json; the hash is checked later by PasswordMatches.
struct Account {
    std::string user;
    std::string passwordHash;
};

struct ServerFile {
    std::vector<Account> accounts;
};

// Each entry maps a JSON key to the Account field it fills.
constexpr standin::KeyReader<Account> kAccountKeys[] = {
    {"user", [](const standin::JsonNode& v, Account& a) { a.user = v.String(); }},
    {"passwordHash", [](const standin::JsonNode& v, Account& a) { a.passwordHash = v.String(); }},
};

// Reads the entries of the "accounts" list in order; an entry without a non-empty user, or with a
// hash that does not start with "$argon2", goes to Fail.
void ReadAccounts(const standin::JsonNode& list, ServerFile& server)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        standin::JsonNode entry = list.At(i);
        Account account;
        ReadKeys(entry, kAccountKeys, account);
        // A password in the clear has no place here, not even in a fixture.
        if (account.user.empty() || account.passwordHash.rfind("$argon2", 0) != 0) {
            entry.Fail("an account needs a \"user\" and a \"passwordHash\" made by standin-account");
        }
        server.accounts.push_back(std::move(account));
    }
}

// server.json is read for the single key "accounts".
constexpr standin::KeyReader<ServerFile> kServerKeys[] = {
    {"accounts", ReadAccounts},
};

// Takes the text up to its terminator or up to limit characters and converts it to UTF-8.
std::string Narrow(const ProWchar* text, int limit)
{
    return standin::Utf16ToUtf8(standin::WideInBuffer(text, limit));
}

// True for a text of 1 to limit - 1 characters.
bool Fits(const ProWchar* text, int limit)
{
    int length = WstringLength(text, limit);
    return length > 0 && length < limit;
}

// A name that stays inside its folder.
bool IsPlainName(const std::string& name)
{
    // "." and ".." would refer to the folder itself or to its parent.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (unsigned char c : name) {
        // Slashes of either kind would reach another folder; control characters below 0x20 are
        // refused as well.
        if (c == '/' || c == '\\' || c < 0x20) {
            return false;
        }
    }
    return true;
}

// Lowers ASCII letters only; for example, "Bracket.PRT" becomes "bracket.prt", while other bytes
// stay as they are, so non-ASCII case differences still count.
std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return text;
}

// "file:///some/folder" names the folder /some/folder; nothing else is reachable.
std::filesystem::path ServerFolder(const std::string& url)
{
    const std::string scheme = "file://";
    if (url.rfind(scheme, 0) != 0 || url.size() <= scheme.size() || url[scheme.size()] != '/') {
        return {};
    }
    std::filesystem::path folder = url.substr(scheme.size());
    std::error_code ignored;
    // A folder counts only when it holds server.json as a regular file; a file-system error counts
    // as absent.
    return std::filesystem::is_regular_file(folder / "server.json", ignored) ? folder : std::filesystem::path();
}

bool LoginAccepted(const ServerFile& server, const standin::WindchillState& state)
{
    // Without an earlier ProBrowserAuthenticate, no account can match.
    if (!state.authenticated) {
        return false;
    }
    std::string user = Narrow(state.userName, PRO_NAME_SIZE);
    std::string password = Narrow(state.password, PRO_NAME_SIZE);
    bool accepted = false;
    // Every account is checked, even after a match, and user names are compared exactly, letter
    // case included.
    for (const Account& account : server.accounts) {
        if (account.user == user && standin::PasswordMatches(account.passwordHash, password)) {
            accepted = true;
        }
    }
    // The narrowed copy of the password is wiped before it goes out of scope.
    standin::WipeSecret(password.data(), password.size());
    return accepted;
}

// The steps run in order: folder, server file, login, workspace; for example, a wrong password
// gives kLoginRefused even when the workspace is missing.
int Register(const std::string& alias, const std::string& url, const std::string& workspace)
{
    auto& session = standin::Session::Get();
    std::filesystem::path folder = ServerFolder(url);
    if (folder.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    ServerFile server;
    try {
        standin::ReadFileKeys((folder / "server.json").string(), kServerKeys, server);
    } catch (const standin::ModelFileError& e) {
        // A server file that cannot be read is reported and becomes a general error.
        standin::ReportFileError("server file", folder / "server.json", e.what());
        return PRO_TK_GENERAL_ERROR;
    }
    if (!LoginAccepted(server, session.windchill)) {
        return kLoginRefused;
    }
    std::error_code ignored;
    // The workspace name must be plain, so the joined path stays under "workspaces".
    if (!IsPlainName(workspace) || !std::filesystem::is_directory(folder / "workspaces" / workspace, ignored)) {
        return PRO_TK_E_NOT_FOUND;
    }
    // Registering an alias again replaces its earlier server and workspace.
    session.windchill.servers[standin::Utf8ToUtf16(alias)] = {folder, standin::Utf8ToUtf16(workspace)};
    return PRO_TK_NO_ERROR;
}

// The workspace file holding the model `name` ("bracket.prt", or "bracket")
// of that type; letter case is ignored, as the server does.
std::filesystem::path FindInWorkspace(const standin::RegisteredServer& server, const std::string& name, int type)
{
    std::filesystem::path workspace = server.folder / "workspaces" / standin::Utf16ToUtf8(server.workspace);
    std::string wanted = Lower(name);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(workspace, error)) {
        const std::filesystem::path& file = entry.path();
        // A file matches by full name or by name without extension; for example, "bracket" matches
        // "Bracket.prt", and the type test then tells "bracket.prt" from "bracket.asm".
        bool named = Lower(file.filename().string()) == wanted || Lower(file.stem().string()) == wanted;
        if (named && standin::ModelTypeFromFileName(file) == type) {
            // The first match in directory order is returned; a missing workspace folder yields no
            // entries and so an empty path.
            return file;
        }
    }
    return {};
}

}  // namespace

ProError ProBrowserAuthenticate(const ProWchar* userName, const ProWchar* password)
{
    STANDIN_CALL("ProBrowserAuthenticate");
    auto& session = standin::Session::Get();
    // Both texts must have 1 to PRO_NAME_SIZE - 1 characters.
    if (!Fits(userName, PRO_NAME_SIZE) || !Fits(password, PRO_NAME_SIZE)) {
        return PRO_TK_BAD_INPUTS;
    }
    auto& state = session.windchill;
    // Earlier credentials are cleared before the new ones are copied in.
    state.ForgetCredentials();
    standin::CopyWide(standin::WideInBuffer(userName, PRO_NAME_SIZE), state.userName, PRO_NAME_SIZE);
    standin::CopyWide(standin::WideInBuffer(password, PRO_NAME_SIZE), state.password, PRO_NAME_SIZE);
    state.authenticated = true;
    // Only the user name goes into the journal, never the password.
    session.Journal("ProBrowserAuthenticate " + Narrow(userName, PRO_NAME_SIZE));
    return PRO_TK_NO_ERROR;
}

ProError ProServerRegister(const ProWchar* alias, const ProWchar* url, const ProWchar* workspace, ProWchar** aliasedUrl)
{
    auto& session = standin::Session::Get();
    // The credentials serve this one registration, whatever its outcome.
    struct Forget {
        // The destructor runs on every return, bad inputs included, so each registration needs a
        // fresh ProBrowserAuthenticate.
        ~Forget() { standin::Session::Get().windchill.ForgetCredentials(); }
    } forget;
    STANDIN_CALL("ProServerRegister");
    if (!Fits(alias, PRO_NAME_SIZE) || !Fits(url, kUrlSize) || !Fits(workspace, kUrlSize) || aliasedUrl == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::string aliasText = Narrow(alias, PRO_NAME_SIZE);
    std::string urlText = Narrow(url, kUrlSize);
    std::string workspaceText = Narrow(workspace, kUrlSize);
    std::string call = "ProServerRegister " + aliasText + " " + urlText + " " + workspaceText;
    int status = Register(aliasText, urlText, workspaceText);
    if (status != PRO_TK_NO_ERROR) {
        // Failures are journaled together with their status.
        session.Journal(call + " failed " + std::to_string(status));
        return status;
    }
    session.Journal(call);
    *aliasedUrl = standin::NewToolkitString(standin::Utf8ToUtf16("wtws://" + aliasText + "/" + workspaceText));
    return PRO_TK_NO_ERROR;
}

ProError ProServerActivate(const ProWchar* alias)
{
    STANDIN_CALL("ProServerActivate");
    auto& session = standin::Session::Get();
    if (!Fits(alias, PRO_NAME_SIZE)) {
        return PRO_TK_BAD_INPUTS;
    }
    std::u16string name(standin::WideInBuffer(alias, PRO_NAME_SIZE));
    // Only aliases stored by ProServerRegister can be activated; the active alias picks the server
    // that ProMdlnameRetrieve searches.
    if (session.windchill.servers.count(name) == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    session.windchill.activeAlias = name;
    session.Journal("ProServerActivate " + standin::Utf16ToUtf8(name));
    return PRO_TK_NO_ERROR;
}

ProError ProMdlnameRetrieve(const ProWchar* name, ProMdlType type, ProMdl* model)
{
    STANDIN_CALL("ProMdlnameRetrieve");
    auto& session = standin::Session::Get();
    if (!Fits(name, kUrlSize) || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::string nameText = Narrow(name, kUrlSize);
    // The request is journaled before the server and the name are checked.
    session.Journal("ProMdlnameRetrieve " + nameText + " " + std::to_string(type));
    auto active = session.windchill.servers.find(session.windchill.activeAlias);
    if (active == session.windchill.servers.end()) {
        // Without an activated server, the retrieval is a general error.
        return PRO_TK_GENERAL_ERROR;
    }
    if (!IsPlainName(nameText)) {
        return PRO_TK_BAD_INPUTS;
    }
    std::filesystem::path file = FindInWorkspace(active->second, nameText, type);
    if (file.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    int status = PRO_TK_NO_ERROR;
    // When loading fails, the status LoadModel leaves is returned.
    ProMdl loaded = session.LoadModel(file, status);
    if (loaded == nullptr) {
        return status;
    }
    *model = loaded;
    return PRO_TK_NO_ERROR;
}

ProError ProMdlInit(const ProWchar* name, ProMdlType type, ProMdl* model)
{
    STANDIN_CALL("ProMdlInit");
    auto& session = standin::Session::Get();
    if (!Fits(name, kUrlSize) || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::u16string_view wanted = standin::WideInBuffer(name, kUrlSize);
    session.Journal("ProMdlInit " + standin::Utf16ToUtf8(wanted) + " " + std::to_string(type));
    // Looks only among models already in the session; no workspace is read.
    ProMdl found = session.FindModel(wanted, type);
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *model = found;
    return PRO_TK_NO_ERROR;
}
