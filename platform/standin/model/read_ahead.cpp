/*
 * Reads model files and, before handing one out, walks depth-first through the component files its
 * component features name, so that a component cycle is refused rather than followed. Files read
 * on the way stay in read_, under their keys, until Take moves them out. explored_ holds files
 * whose components were walked and added no new cycle. cycles_ holds each file found on a cycle
 * together with a message naming that cycle. keys_ caches each path's key so the file system is
 * asked about it once. Clear drops all four.
 */
#include "platform/standin/model/read_ahead.h"

#include <algorithm>

#include "ProFeature.h"
#include "platform/standin/model/json_reader.h"
#include "platform/standin/model/model_file.h"

namespace standin {
namespace {

// The files the component features of `model` name, beside its own file.
std::vector<std::filesystem::path> ComponentFiles(const ProMdlObject& model)
{
    // A component file is resolved against the directory of the model that names it. Features with
    // an empty componentFile are skipped.
    std::vector<std::filesystem::path> files;
    for (const FeatureData& feature : model.features) {
        if (feature.typeNumber == PRO_FEAT_COMPONENT && !feature.componentFile.empty()) {
            files.push_back(model.file.parent_path() / feature.componentFile);
        }
    }
    return files;
}

}  // namespace

std::filesystem::path ModelFileKey(const std::filesystem::path& file)
{
    // On an error, weakly_canonical returns an empty path, and the key then falls back to `file`
    // as given.
    std::error_code ignored;
    std::filesystem::path key = std::filesystem::weakly_canonical(file, ignored);
    return key.empty() ? file : key;
}

std::unique_ptr<ProMdlObject> ReadAhead::Take(const std::filesystem::path& file, const std::filesystem::path& key)
{
    // A file read ahead earlier is not read again. A file already known to be on a cycle is not
    // read at all, since the cycle error below follows.
    if (!read_.contains(key) && !cycles_.contains(key)) {
        read_[key] = ReadModelFile(file);
    }
    if (!explored_.contains(key) && !cycles_.contains(key)) {
        std::vector<std::filesystem::path> trail;
        Explore(key, trail);
    }
    // This runs after Explore, because the walk from this very file may be the one that finds its
    // cycle.
    auto cycle = cycles_.find(key);
    if (cycle != cycles_.end()) {
        throw ModelFileError("a component cycle: " + cycle->second);
    }
    // The model is moved out and its entry erased, so a second Take of the same key reads the file
    // again.
    auto model = std::move(read_.at(key));
    read_.erase(key);
    return model;
}

void ReadAhead::Clear()
{
    read_.clear();
    explored_.clear();
    cycles_.clear();
    keys_.clear();
}

void ReadAhead::Explore(const std::filesystem::path& key, std::vector<std::filesystem::path>& trail)
{
    // trail holds the files from the start of the walk down to here. A component found on it
    // closes a cycle. For example, with A→B→C→A, trail is [A, B, C], A is found at 0, and the
    // cycle is [A, B, C].
    trail.push_back(key);
    for (const std::filesystem::path& file : ComponentFiles(*read_.at(key))) {
        const std::filesystem::path& component = KeyOf(file);
        auto onTrail = std::find(trail.begin(), trail.end(), component);
        if (onTrail != trail.end()) {
            RefuseCycle(std::vector<std::filesystem::path>(onTrail, trail.end()));
            continue;
        }
        if (explored_.contains(component) || cycles_.contains(component)) {
            continue;
        }
        if (!read_.contains(component)) {
            // A component that cannot be read is skipped and not marked explored. Its error comes
            // when that component itself is loaded.
            try {
                read_[component] = ReadModelFile(file);
            } catch (const ModelFileError&) {
                continue;  // reported when the component itself is loaded
            }
        }
        Explore(component, trail);
    }
    trail.pop_back();
    // A file is marked explored only after all of its components have been walked.
    explored_.insert(key);
}

const std::filesystem::path& ReadAhead::KeyOf(const std::filesystem::path& file)
{
    // The cache is keyed by the lexically normal form, so "a/./b" and "a/b" share one file system
    // lookup.
    auto [known, added] = keys_.try_emplace(file.lexically_normal());
    if (added) {
        known->second = ModelFileKey(file);
    }
    return known->second;
}

void ReadAhead::RefuseCycle(const std::vector<std::filesystem::path>& cycle)
{
    // For a cycle [a, b, c], the message is "a -> b -> c -> a", built from file names only. Every
    // file on the cycle gets this message and loses its contents read so far. emplace keeps the
    // first message if a file lies on two cycles.
    std::string names;
    for (const auto& file : cycle) {
        names += file.filename().string() + " -> ";
    }
    names += cycle.front().filename().string();
    for (const auto& file : cycle) {
        cycles_.emplace(file, names);
        read_.erase(file);
    }
}

}  // namespace standin
