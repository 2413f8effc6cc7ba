#include "platform/standin/session/session.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/standin/session/call_stack.h"
#include "platform/standin/session/error_report.h"

#include "platform/standin/model/json_reader.h"
#include "platform/standin/model/model_file.h"

namespace standin {
namespace {

// The call list names every frame of each call's stack, so that a site can
// be followed out through every function that hands its status on; a stack
// deeper than this is listed this far and then marked as cut short.
constexpr size_t kCallListDepth = 256;
constexpr const char* kCutShort = "...";

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool StartsWith(const std::vector<std::string>& stack, const std::vector<std::string>& frames)
{
    return frames.size() <= stack.size() && std::equal(frames.begin(), frames.end(), stack.begin());
}

constexpr KeyReader<Fault> kFaultKeys[] = {
    {"call", [](const JsonNode& v, Fault& f) { f.call = v.String(); }},
    {"status", [](const JsonNode& v, Fault& f) { f.status = v.Int(); }},
    {"nth", [](const JsonNode& v, Fault& f) { f.nth = v.Int(); }},
    {"site", [](const JsonNode& v, Fault& f) { f.site = SplitWords(v.String()); }},
};

void ReadFaults(const JsonNode& list, SessionSettings& settings)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode entry = list.At(i);
        Fault fault;
        ReadKeys(entry, kFaultKeys, fault);
        if (fault.call.empty() || fault.status == 0 || (entry.Has("nth") && fault.nth < 1) ||
            (entry.Has("site") && fault.site.empty())) {
            entry.Fail("a fault needs a call, a non-zero status and, if given, an nth of 1 or more and a site "
                       "that is not empty");
        }
        settings.faults.push_back(fault);
    }
}

void ReadRefusedOptions(const JsonNode& table, SessionSettings& settings)
{
    table.ForEachMember([&](const std::string& name, const JsonNode& status) {
        settings.refusedConfigOptions[name] = status.Int();
    });
}

constexpr KeyReader<SessionSettings> kSettingsKeys[] = {
    {"release", [](const JsonNode& v, SessionSettings& s) { s.release = v.Int(); }},
    {"faults", ReadFaults},
    {"refusedConfigOptions", ReadRefusedOptions},
    {"assemblyConfigurationSupported",
     [](const JsonNode& v, SessionSettings& s) { s.assemblyConfigurationSupported = v.Bool(); }},
};

SessionSettings ReadSettingsFile(const std::string& file)
{
    SessionSettings settings;
    ReadFileKeys(file, kSettingsKeys, settings);
    return settings;
}

}  // namespace

std::string SiteName(const void* returnAddress)
{
    Dl_info module = {};
    if (returnAddress == nullptr || dladdr(returnAddress, &module) == 0 || module.dli_fbase == nullptr) {
        return fmt::format("{}", returnAddress);
    }
    std::string file = module.dli_fname == nullptr ? "" : module.dli_fname;
    std::string name = file.substr(file.find_last_of('/') + 1);
    auto offset = static_cast<const char*>(returnAddress) - static_cast<const char*>(module.dli_fbase);
    return fmt::format("{}+{:#x}", name, offset);
}

Session& Session::Get()
{
    static Session session;
    return session;
}

Session::Session()
{
    // On the platform this stands in for, a write to a pipe whose reader has
    // gone fails; it never ends the process. Standard error is such a pipe
    // when the caller reads it.
    std::signal(SIGPIPE, SIG_IGN);
    Reset();
}

void Session::ReadSettings()
{
    const char* file = std::getenv("STANDIN_SESSION");
    if (file == nullptr || *file == '\0') {
        return;
    }
    try {
        settings_ = ReadSettingsFile(file);
    } catch (const ModelFileError& e) {
        // A broken settings file is a broken test: say so and stop at once.
        ReportFileError("session settings", file, e.what());
        std::_Exit(70);
    }
}

void Session::Reset()
{
    settings_ = SessionSettings();
    callCounts_.clear();
    models_.clear();
    loadOrder_.clear();
    readAhead_.Clear();
    modelsByAskedPath_.clear();
    reportedFailures_.clear();
    configOptions.clear();
    windchill.Clear();
    started = false;
    activeCombinedState = {};
    journalPath_.clear();
    if (const char* journal = std::getenv("STANDIN_JOURNAL")) {
        journalPath_ = journal;
    }
    const char* callList = std::getenv("STANDIN_CALLS");
    callListPath_ = callList == nullptr ? "" : callList;
    callList_ = std::ofstream();
    siteCallCounts_.clear();
    ReadSettings();
}

const std::string& Session::CachedSiteName(const void* site)
{
    auto known = siteNames_.find(site);
    if (known == siteNames_.end()) {
        known = siteNames_.emplace(site, SiteName(site)).first;
    }
    return known->second;
}

std::vector<std::string> Session::StackNames(const void* site, size_t depth)
{
    std::vector<std::string> names;
    for (const void* frame : CallStack(site, depth)) {
        names.push_back(CachedSiteName(frame));
    }
    return names;
}

size_t Session::StackDepthNeeded(const char* call, const void* site)
{
    // The stack is walked only for the call list and for a fault whose
    // innermost frame is this call's site; every other call costs nothing.
    // One frame more than the call list names tells a stack cut short.
    size_t depth = callListPath_.empty() ? 0 : kCallListDepth + 1;
    for (const Fault& fault : settings_.faults) {
        if (fault.call == call && !fault.site.empty() && fault.site.front() == CachedSiteName(site)) {
            depth = std::max(depth, fault.site.size());
        }
    }
    return depth;
}

int Session::PlannedFailure(const char* call, const void* site)
{
    int count = ++callCounts_[call];
    size_t depth = StackDepthNeeded(call, site);
    std::vector<std::string> stack = depth == 0 ? std::vector<std::string>() : StackNames(site, depth);
    if (!callListPath_.empty()) {
        if (!callList_.is_open()) {
            callList_.open(callListPath_, std::ios::app | std::ios::binary);
        }
        callList_ << call;
        for (size_t i = 0; i < stack.size() && i < kCallListDepth; ++i) {
            callList_ << ' ' << stack[i];
        }
        if (stack.size() > kCallListDepth) {
            callList_ << ' ' << kCutShort;
        }
        // Flushed line by line, so that a run that ends abruptly still lists
        // every call it made.
        callList_ << std::endl;
    }
    std::vector<const Fault*> hits;
    for (const Fault& fault : settings_.faults) {
        if (fault.call == call && (fault.site.empty() || StartsWith(stack, fault.site))) {
            hits.push_back(&fault);
        }
    }
    // A fault tied to a site counts the calls made from there; faults that
    // name the same site share the count.
    std::set<std::vector<std::string>> counted;
    for (const Fault* fault : hits) {
        if (!fault->site.empty() && counted.insert(fault->site).second) {
            ++siteCallCounts_[{call, fault->site}];
        }
    }
    for (const Fault* fault : hits) {
        int nth = fault->site.empty() ? count : siteCallCounts_[{call, fault->site}];
        if (fault->nth == 0 || fault->nth == nth) {
            Journal(std::string("fault ") + call + " " + std::to_string(fault->status));
            return fault->status;
        }
    }
    return 0;
}

void Session::Journal(const std::string& line) const
{
    if (journalPath_.empty()) {
        return;
    }
    std::ofstream out(journalPath_, std::ios::app | std::ios::binary);
    out << line << '\n';
}

ProMdl Session::LoadModel(const std::filesystem::path& file, int& status)
{
    std::error_code ignored;
    std::string asked = std::filesystem::absolute(file, ignored).lexically_normal().string();
    if (auto known = modelsByAskedPath_.find(asked); known != modelsByAskedPath_.end()) {
        known->second->erased = false;
        status = PRO_TK_NO_ERROR;
        return known->second;
    }
    std::filesystem::path key = ModelFileKey(file);
    auto found = models_.find(key);
    if (found != models_.end()) {
        found->second->erased = false;
        modelsByAskedPath_.emplace(asked, found->second.get());
        status = PRO_TK_NO_ERROR;
        return found->second.get();
    }
    status = PRO_TK_GENERAL_ERROR;
    try {
        auto model = readAhead_.Take(file, key);
        if (model->id == 0) {
            model->id = static_cast<int>(models_.size()) + 1;
        }
        model->self.type = model->type;
        model->self.id = model->id;
        model->self.name = model->name;
        ProMdl handle = model.get();
        models_.emplace(key, std::move(model));
        loadOrder_.push_back(handle);
        modelsByAskedPath_.emplace(asked, handle);
        status = PRO_TK_NO_ERROR;
        return handle;
    } catch (const ModelFileMissing& e) {
        status = PRO_TK_E_NOT_FOUND;
        ReportLoadFailure(file, key, e.what());
    } catch (const std::exception& e) {
        // ModelFileError, and whatever else: a failed load, never an
        // exception through a toolkit call.
        ReportLoadFailure(file, key, e.what());
    }
    return nullptr;
}

void Session::ReportLoadFailure(const std::filesystem::path& file, const std::filesystem::path& key,
                                const std::string& reason)
{
    // A walk asks for a component's model at several calls; each asks again
    // and fails again, but the reason is said once.
    if (reportedFailures_.emplace(key, reason).second) {
        ReportFileError("model file", file, reason);
    }
}

ProMdl Session::FindModel(std::u16string_view name, int type) const
{
    // A part retrieved in a representation has the part's name too; the
    // name stands for the model loaded first.
    for (ProMdl model : loadOrder_) {
        if (model->name == name && model->type == type && !model->erased) {
            return model;
        }
    }
    return nullptr;
}

}  // namespace standin
