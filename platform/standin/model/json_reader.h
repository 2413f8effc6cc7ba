// Reading model and settings files: every error names the file and the place
// in it, and is raised as a ModelFileError.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace standin {

struct ModelFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value in a file with its JSON pointer, so that errors can say where.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string where) : value_(value), where_(std::move(where)) {}

    const nlohmann::json& Value() const { return value_; }
    const std::string& Where() const { return where_; }

    bool Has(const char* key) const { return value_.is_object() && value_.contains(key); }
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
    object.ExpectObject();
    for (const auto& [key, value] : object.Value().items()) {
        const KeyReader<Target>* known = nullptr;
        for (const auto& reader : readers) {
            if (key == reader.key) {
                known = &reader;
            }
        }
        JsonNode node(value, object.Where() + "/" + key);
        if (known == nullptr) {
            node.Fail("unknown key");
        }
        known->read(node, target);
    }
}

// A wide text from a JSON string (UTF-8 in the file).
std::u16string WideString(const JsonNode& value);

// Parses a whole file; a syntax error names its line and column.
nlohmann::json ParseJsonFile(const std::string& file);

// Reads a whole file whose top level is an object of known keys.
template <typename Target, size_t N>
void ReadFileKeys(const std::string& file, const KeyReader<Target> (&readers)[N], Target& target)
{
    nlohmann::json document = ParseJsonFile(file);
    ReadKeys(JsonNode(document, ""), readers, target);
}

}  // namespace standin
