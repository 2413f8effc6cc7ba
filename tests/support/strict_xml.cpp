/*
 * Reads the whole file and runs it through one Expat parse. It returns an empty string on success
 * and a located complaint otherwise.
 */
#include "tests/support/strict_xml.h"

#include <expat.h>

#include <fstream>
#include <iterator>
#include <memory>

std::string XmlReaderComplaint(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return "cannot read " + file.string();
    }
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), &XML_ParserFree);
    if (parser == nullptr) {
        return "no parser";
    }
    // XML_TRUE marks this as the final buffer, so Expat reports an unfinished document instead of
    // waiting for more input.
    if (XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK) {
        return "";
    }
    return "line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser.get())) + ": " +
           XML_ErrorString(XML_GetErrorCode(parser.get()));
}
