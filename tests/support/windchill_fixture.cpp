/*
 * Lays out files for Windchill tests inside one TempFolder: a stage folder with the parameter and
 * connector files, a server folder with server.json and workspaces, and a models folder.
 * AddAccount rewrites server.json in full from every account added so far. The file also holds
 * standalone helpers: NewPassword builds random passwords, StandardInputFrom swaps this process's
 * descriptor 0 for a pre-filled pipe for one scope, and SecretPartsIn lists the pieces of a secret
 * that appear in a text.
 */
#include "tests/support/windchill_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "platform/standin/windchill/password_hash.h"

WindchillFixture::WindchillFixture()
{
    std::filesystem::create_directories(StagingFolder());
    std::filesystem::create_directories(ServerFolder() / "workspaces");
    // server.json exists with an empty account list even before any AddAccount call.
    folder_.Write("server/server.json", R"({"accounts": []})");
}

std::filesystem::path WindchillFixture::WriteParameterFile(const std::string& workspace, const std::string& modelName,
                                                           const std::string& url, const std::string& lineEnd) const
{
    // Every line ends with lineEnd, the last one too, so passing "\r\n" gives a file with CRLF
    // line ends throughout.
    return folder_.Write("stage/VELKOR_WC.TXT", "WTPart" + lineEnd + "0000012345" + lineEnd + workspace + lineEnd +
                                                    modelName + lineEnd + url + lineEnd);
}

void WindchillFixture::AddAccount(const std::string& user, const std::string& password)
{
    // The least cost keeps the many fixture accounts cheap; the hash format is the real one.
    nlohmann::json entry = {{"user", user}, {"passwordHash", standin::HashPassword(password, standin::HashCost::Least)}};
    // The file is rebuilt from all entries each time; two accounts give {"accounts": [A, B]}.
    accounts_.push_back(entry.dump());
    std::string list;
    for (const auto& account : accounts_) {
        list += (list.empty() ? "" : ", ") + account;
    }
    folder_.Write("server/server.json", "{\"accounts\": [" + list + "]}");
}

std::filesystem::path WindchillFixture::AddWorkspaceModel(const std::string& workspace, const std::string& fileName,
                                                          const std::string& content) const
{
    return folder_.Write("server/workspaces/" + workspace + "/" + fileName, content);
}

std::filesystem::path WindchillFixture::WriteTaskApplication(const std::string& json) const
{
    return folder_.Write("stage/connector.json", json);
}

std::filesystem::path WindchillFixture::WriteModel(const std::string& fileName, const std::string& content) const
{
    return folder_.Write("models/" + fileName, content);
}

std::string WindchillFixture::NewPassword(size_t length)
{
    // The Greek letters take two bytes each in UTF-8, so `length` counts characters and the byte
    // size can be up to twice as large.
    static const std::vector<std::string> kLetters = {
        "α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ", "μ", "ν", "ξ", "ο", "π",
        "ρ", "σ", "τ", "υ", "φ", "χ", "ψ", "ω", "#", "%", "&", "+", "~", "^", "!"};
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string password;
    for (size_t i = 0; i < length; ++i) {
        password += kLetters[pick(random)];
    }
    return password;
}

StandardInputFrom::StandardInputFrom(const std::string& text)
{
    int ends[2] = {-1, -1};
    // The whole text is written before anything reads it, and a write larger than the pipe can
    // hold would block; texts over 60000 bytes are refused.
    if (text.size() > 60000 || pipe(ends) != 0) {
        throw std::runtime_error("cannot make the standard input pipe");
    }
    if (write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("cannot fill the standard input pipe");
    }
    // With the write end closed, a reader gets end of file right after the text.
    close(ends[1]);
    // saved_ keeps the original descriptor 0 so the destructor can put it back.
    saved_ = dup(0);
    dup2(ends[0], 0);
    close(ends[0]);
    // This clears the end-of-file and error flags that earlier reads left on stdin.
    clearerr(stdin);
}

StandardInputFrom::~StandardInputFrom()
{
    dup2(saved_, 0);
    close(saved_);
    clearerr(stdin);
}

std::vector<std::string> SecretPartsIn(const std::string& text, const std::string& secret, size_t length)
{
    std::vector<size_t> starts;  // where each UTF-8 character of the secret begins
    for (size_t i = 0; i < secret.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
        if ((static_cast<unsigned char>(secret[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    // The end offset bounds the last piece.
    starts.push_back(secret.size());
    std::vector<std::string> found;
    // For the 4-character secret "αβγδ" with length 3, starts has five entries, so first is 0 and
    // 1 and the pieces are "αβγ" and "βγδ"; a secret shorter than length yields none.
    for (size_t first = 0; first + length < starts.size(); ++first) {
        std::string part = secret.substr(starts[first], starts[first + length] - starts[first]);
        if (text.find(part) != std::string::npos) {
            found.push_back(part);
        }
    }
    return found;
}
