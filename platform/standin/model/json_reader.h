// Reading model and settings files: every error names the file and the place
// in it, and is raised as a ModelFileError.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

struct ModelFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file is not there at all, which the session reports with its own status.
struct ModelFileMissing : ModelFileError {
    using ModelFileError::ModelFileError;
};

// A value in a file with its JSON pointer, so that errors can say where.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string where) : value_(value), where_(std::move(where)) {}

    const nlohmann::json& Value() const { return value_; }
    const std::string& Where() const { return where_; }

    bool Has(const char* key) const;
    bool IsNull() const;
    JsonNode At(const char* key) const;
    JsonNode At(size_t index) const;
    size_t Size() const;

    int Int() const;
    double Double() const;
    bool Bool() const;
    std::string String() const;

    void ExpectObject() const;
    void ExpectArray() const;
    [[noreturn]] void Fail(const std::string& what) const;

    // Calls `read` with each key of the object and its value, in the file's order.
    void ForEachMember(const std::function<void(const std::string& key, const JsonNode& value)>& read) const;

private:
    const nlohmann::json& value_;
    std::string where_;
};

// Reads an object whose keys must all be known: each key's reader is called
// with the value; an unknown key is an error naming it.
template <typename Target>
struct KeyReader {
    const char* key;
    void (*read)(const JsonNode& value, Target& target);
};

template <typename Target, size_t N>
void ReadKeys(const JsonNode& object, const KeyReader<Target> (&readers)[N], Target& target)
{
    object.ForEachMember([&](const std::string& key, const JsonNode& node) {
        const KeyReader<Target>* known = nullptr;
        for (const auto& reader : readers) {
            if (key == reader.key) {
                known = &reader;
            }
        }
        if (known == nullptr) {
            node.Fail("unknown key");
        }
        known->read(node, target);
    });
}

// A wide text from a JSON string (UTF-8 in the file).
std::u16string WideString(const JsonNode& value);

// Parses a whole file and hands its top level to `read`; a syntax error
// names its line and column, and every other error of the JSON library
// becomes a ModelFileError too.
void ReadJsonFile(const std::string& file, const std::function<void(const JsonNode& root)>& read);

// The same for a file's text already in memory.
void ReadJsonText(std::string_view text, const std::function<void(const JsonNode& root)>& read);

// Reads a whole file whose top level is an object of known keys.
template <typename Target, size_t N>
void ReadFileKeys(const std::string& file, const KeyReader<Target> (&readers)[N], Target& target)
{
    ReadJsonFile(file, [&](const JsonNode& root) { ReadKeys(root, readers, target); });
}

}  // namespace standin
