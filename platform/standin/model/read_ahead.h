// Model files read ahead of their loading, so that a component cycle (an
// assembly that contains itself, directly or through other files) is refused
// when the first of its files is loaded, instead of sending a walk round the
// cycle for ever. Files read ahead keep their contents until they are loaded.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/standin/model/model_data.h"

namespace standin {

// The key under which the session keeps the model of `file`: its canonical
// path, or `file` itself when it has none.
std::filesystem::path ModelFileKey(const std::filesystem::path& file);

class ReadAhead {
public:
    // The model of `file`, read now or earlier, after every model file its
    // components lead to has been read and checked. Throws ModelFileError
    // when the file cannot be read or lies on a component cycle; the message
    // names the files of the cycle.
    // `key` is ModelFileKey(file).
    std::unique_ptr<ProMdlObject> Take(const std::filesystem::path& file, const std::filesystem::path& key);

    void Clear();

private:
    void Explore(const std::filesystem::path& key, std::vector<std::filesystem::path>& trail);
    // ModelFileKey, asked of the file system once per path.
    const std::filesystem::path& KeyOf(const std::filesystem::path& file);
    void RefuseCycle(const std::vector<std::filesystem::path>& cycle);

    std::map<std::filesystem::path, std::unique_ptr<ProMdlObject>> read_;
    std::set<std::filesystem::path> explored_;  // no cycle leads through these
    std::map<std::filesystem::path, std::string> cycles_;  // file -> the cycle it lies on
    std::map<std::filesystem::path, std::filesystem::path> keys_;  // path as named -> key
};

}  // namespace standin
