// The stand-in session: what it was told to do (its settings file), the
// models it holds and the record of what the translator asked of it.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/standin/model/model_data.h"
#include "platform/standin/model/read_ahead.h"
#include "platform/standin/windchill/windchill_state.h"

namespace standin {

// One planned failure: `call` returns `status` on its `nth` call (1-based),
// or on every call when `nth` is 0. With a `site`, only the calls made from
// that place of the caller's code count: the site names the frames a call
// came from, innermost first (see SiteName), and a call counts when the
// frames of its stack start with them.
struct Fault {
    std::string call;
    int status = 0;
    int nth = 0;
    std::vector<std::string> site;
};

// The place a toolkit call was made from, named so that it stays the same
// from one run of a program to the next: the file name of the module that
// holds the return address and the address's offset in it, as
// "NimbusQuellbridge+0x4a2f1c".
std::string SiteName(const void* returnAddress);

struct SessionSettings {
    int release = 70;
    std::vector<Fault> faults;
    std::map<std::string, int> refusedConfigOptions;  // option name -> status
    bool assemblyConfigurationSupported = true;
};

class Session {
public:
    static Session& Get();

    // Forgets every model, count and option and reads the settings again
    // (for tests that run several sessions in one process).
    void Reset();

    const SessionSettings& Settings() const { return settings_; }

    // Counts the call and returns the status a planned fault asks for, or 0.
    // `site` is the return address into the code that made the call
    // (STANDIN_SITE in the call's own body). With STANDIN_CALLS naming a
    // file, appends the call's name and the names of the frames it came from
    // to it, innermost first.
    int PlannedFailure(const char* call, const void* site);

    // Appends one line to the journal file named by STANDIN_JOURNAL, if any.
    void Journal(const std::string& line) const;

    // Loads a model file once; later loads of the same file give the same model.
    // On failure returns null and sets `status`; the reason goes to standard
    // error, once for each file and reason.
    ProMdl LoadModel(const std::filesystem::path& file, int& status);

    // A loaded model that is not erased, by name and type; null when none.
    ProMdl FindModel(std::u16string_view name, int type) const;

    bool started = false;
    // The combined state the session's window shows: the one activated last.
    ProModelitem activeCombinedState = {};
    std::map<std::string, std::string> configOptions;
    WindchillState windchill;

private:
    Session();
    void ReadSettings();
    const std::string& CachedSiteName(const void* site);
    std::vector<std::string> StackNames(const void* site, size_t depth);
    size_t StackDepthNeeded(const char* call, const void* site);
    void ReportLoadFailure(const std::filesystem::path& file, const std::filesystem::path& key,
                           const std::string& reason);

    SessionSettings settings_;
    std::string journalPath_;
    std::string callListPath_;
    std::ofstream callList_;
    std::map<std::string, int> callCounts_;
    std::map<std::pair<std::string, std::vector<std::string>>, int> siteCallCounts_;  // (call, site)
    std::unordered_map<const void*, std::string> siteNames_;
    std::map<std::filesystem::path, std::unique_ptr<ProMdlObject>> models_;
    std::vector<ProMdl> loadOrder_;  // FindModel finds the model loaded first
    // Loaded models by the absolute path they were asked for with, so that
    // asking again needs no file-system call.
    std::unordered_map<std::string, ProMdlObject*> modelsByAskedPath_;
    ReadAhead readAhead_;
    std::set<std::pair<std::filesystem::path, std::string>> reportedFailures_;  // file key, reason
};

// The body of a call that releases what a handle holds: releases it with
// `release` (which says whether the handle was one to release) and nulls the
// handle. A planned fault makes the call fail only after releasing, so that a
// failed release leaks nothing.
template <typename Handle, typename Release>
ProError ReleaseCall(const char* call, const void* site, Handle* handle, Release&& release)
{
    int planned = Session::Get().PlannedFailure(call, site);
    ProError status = PRO_TK_BAD_INPUTS;
    if (handle != nullptr && *handle != nullptr && release(*handle)) {
        *handle = nullptr;
        status = PRO_TK_NO_ERROR;
    }
    return planned != 0 ? planned : status;
}

}  // namespace standin

// The return address of the stand-in call whose body this is: the place in
// the caller's code that receives the call's status.
#define STANDIN_SITE __builtin_return_address(0)

// First line of every stand-in call: a planned fault ends the call with its status.
#define STANDIN_CALL(name)                                                                \
    do {                                                                                  \
        if (int planned = ::standin::Session::Get().PlannedFailure(name, STANDIN_SITE)) { \
            return planned;                                                               \
        }                                                                                 \
    } while (0)
