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

// Parses a whole file; a syntax error names its line and column.
nlohmann::json ParseJsonFile(const std::string& file);

}  // namespace standin
