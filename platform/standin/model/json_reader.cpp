/*
 * Implements JsonNode's checked reads over a parsed nlohmann::json value, and the entry points
 * that parse a file or text and hand the root to a callback. Every failed check goes through Fail,
 * which throws a ModelFileError prefixed with the node's JSON pointer. At builds that pointer one
 * key or index at a time, and the root's empty pointer shows as "/". The library's parse errors
 * are rethrown as ModelFileError too.
 */
#include "platform/standin/model/json_reader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/standin/session/unicode.h"

namespace standin {
namespace {

std::string FileText(const std::string& file)
{
    // Binary mode hands the parser the file's bytes unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ModelFileError("cannot be opened");
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool JsonNode::Has(const char* key) const { return value_.is_object() && value_.contains(key); }

bool JsonNode::IsNull() const { return value_.is_null(); }

bool JsonNode::IsInteger() const { return value_.is_number_integer(); }

JsonNode JsonNode::At(const char* key) const
{
    ExpectObject();
    if (!value_.contains(key)) {
        Fail(std::string("missing key \"") + key + "\"");
    }
    // Each step extends the path. For example, key "axes" then index 3 from the root gives
    // "/axes/3" in an error.
    return JsonNode(value_.at(key), where_ + "/" + key);
}

JsonNode JsonNode::At(size_t index) const
{
    ExpectArray();
    if (index >= value_.size()) {
        Fail("index " + std::to_string(index) + " out of range");
    }
    return JsonNode(value_.at(index), where_ + "/" + std::to_string(index));
}

size_t JsonNode::Size() const
{
    ExpectArray();
    return value_.size();
}

int JsonNode::Int() const
{
    if (!value_.is_number_integer()) {
        Fail("expected an integer");
    }
    // Large positive numbers are kept unsigned; read as signed they would wrap.
    bool inRange = value_.is_number_unsigned() ? value_.get<unsigned long long>() <= INT32_MAX
                                               : value_.get<long long>() >= INT32_MIN &&
                                                     value_.get<long long>() <= INT32_MAX;
    // For example, 3000000000 is held unsigned and fails the first test, while -5 is held signed
    // and passes the second.
    if (!inRange) {
        Fail("integer out of range (-2147483648 to 2147483647)");
    }
    return value_.get<int>();
}

double JsonNode::Double() const
{
    if (!value_.is_number()) {
        Fail("expected a number");
    }
    // Integers pass is_number too, so 2 reads as 2.0.
    return value_.get<double>();
}

bool JsonNode::Bool() const
{
    if (!value_.is_boolean()) {
        Fail("expected true or false");
    }
    return value_.get<bool>();
}

std::string JsonNode::String() const
{
    if (!value_.is_string()) {
        Fail("expected a string");
    }
    return value_.get<std::string>();
}

void JsonNode::ExpectObject() const
{
    if (!value_.is_object()) {
        Fail("expected an object");
    }
}

void JsonNode::ExpectArray() const
{
    if (!value_.is_array()) {
        Fail("expected an array");
    }
}

void JsonNode::ForEachMember(const std::function<void(const std::string& key, const JsonNode& value)>& read) const
{
    ExpectObject();
    for (const auto& [key, value] : value_.items()) {
        read(key, JsonNode(value, where_ + "/" + key));
    }
}

void JsonNode::Fail(const std::string& what) const
{
    // For example, a missing key "id" under /features/0 reads: at /features/0: missing key "id".
    throw ModelFileError("at " + (where_.empty() ? std::string("/") : where_) + ": " + what);
}

std::u16string WideString(const JsonNode& value) { return Utf8ToUtf16(value.String()); }

void ReadJsonText(std::string_view text, const std::function<void(const JsonNode& root)>& read)
{
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's message, without its "[json.exception...]" tag, names
        // the line and column of a syntax error, or the number that overflows.
        std::string message = e.what();
        // Everything up to and including the first "] " is dropped, and a message without it is
        // kept whole.
        auto tagEnd = message.find("] ");
        throw ModelFileError(tagEnd == std::string::npos ? message : message.substr(tagEnd + 2));
    }
    // Each node refers into `document`, which ends when this returns, so `read` must not keep
    // nodes beyond its call.
    read(JsonNode(document, ""));
}

void ReadJsonFile(const std::string& file, const std::function<void(const JsonNode& root)>& read)
{
    ReadJsonText(FileText(file), read);
}

}  // namespace standin
