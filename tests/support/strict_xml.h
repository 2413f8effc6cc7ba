// A strict XML 1.0 reader for the tests' descriptions. TinyXML's own reader
// takes character references XML forbids (such as "&#x01;") and bytes that
// are not UTF-8; Expat refuses them as every conforming reader does.
#pragma once

#include <filesystem>
#include <string>

// Empty when the file is a well-formed XML document; otherwise the reader's
// complaint with its line and column, or that the file cannot be read.
std::string XmlReaderComplaint(const std::filesystem::path& file);
