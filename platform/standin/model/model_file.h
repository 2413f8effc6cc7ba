// Model files: one JSON object per model, read into a ProMdlObject once.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/standin/model/model_data.h"

namespace standin {

class JsonNode;

// Fills the model from the top-level keys of its file (model_sections.cpp).
void ReadModelSections(const JsonNode& root, ProMdlObject& model);

// Model type from the file name's ending ("prt", "asm", "drw"); 0 when unknown.
int ModelTypeFromFileName(const std::filesystem::path& file);

// A model's name: its file name without the ending.
std::u16string ModelNameFromFileName(const std::filesystem::path& file);

// Throws ModelFileMissing when `file` is not there and ModelFileError when
// it is something other than a regular file or cannot be read.
void ExpectRegularFile(const std::filesystem::path& file);

// Throws ModelFileError with the reason when the file is missing or malformed.
std::unique_ptr<ProMdlObject> ReadModelFile(const std::filesystem::path& file);

// The same for the text of a file named `file`, already in memory.
std::unique_ptr<ProMdlObject> ReadModelText(std::string_view text, const std::filesystem::path& file);

}  // namespace standin
