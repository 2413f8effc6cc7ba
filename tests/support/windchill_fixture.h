// Everything a Windchill import needs on the stand-in platform, made fresh
// in a temporary folder: a staging folder with its parameter file, a server
// folder with accounts and workspaces, and a task application description.
// Passwords are made at random for each test and kept only as salted hashes
// on disk.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

class WindchillFixture {
public:
    WindchillFixture();

    std::filesystem::path StagingFolder() const { return folder_ / "stage"; }
    // The translator's input path: a model file name in the staging folder.
    std::filesystem::path InputPath() const { return StagingFolder() / "bracket.prt"; }
    std::filesystem::path ServerFolder() const { return folder_ / "server"; }
    std::string ServerUrl() const { return "file://" + ServerFolder().string(); }

    // "VELKOR_WC.TXT": two unused lines, then workspace, model name and URL.
    std::filesystem::path WriteParameterFile(const std::string& workspace, const std::string& modelName,
                                             const std::string& url, const std::string& lineEnd = "\n") const;

    // Adds an account to the server (its password kept as a salted hash).
    void AddAccount(const std::string& user, const std::string& password);

    // Puts a model file into a workspace of the server (made when missing).
    std::filesystem::path AddWorkspaceModel(const std::string& workspace, const std::string& fileName,
                                            const std::string& content = "{}") const;

    // Writes a task application description into the staging folder.
    std::filesystem::path WriteTaskApplication(const std::string& json) const;

    // Writes a model file somewhere outside the server, for the task application to bring.
    std::filesystem::path WriteModel(const std::string& fileName, const std::string& content = "{}") const;

    // A fresh random password of `length` characters, none of which occurs
    // in the translator's own texts (Greek letters and a few symbols).
    static std::string NewPassword(size_t length = 20);

private:
    TempFolder folder_;
    std::vector<std::string> accounts_;  // JSON entries
};

// Standard input of this process, taken from `text` until the end of scope.
class StandardInputFrom {
public:
    explicit StandardInputFrom(const std::string& text);
    ~StandardInputFrom();
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

private:
    int saved_ = -1;
};

// Every part of `secret` of `length` characters (UTF-8) that occurs in `text`.
std::vector<std::string> SecretPartsIn(const std::string& text, const std::string& secret, size_t length = 3);
