// Model files: one JSON object per model, read into a ProMdlObject once.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "json_reader.h"
#include "model_data.h"

namespace standin {

// One top-level key of a model file and the reader that fills the model from it.
struct ModelSection {
    const char* key;
    void (*read)(const JsonNode& value, ProMdlObject& model);
};

// Every key a model file may hold (kept in model_sections.cpp).
std::span<const ModelSection> ModelSections();

// Model type from the file name's ending ("prt", "asm", "drw"); 0 when unknown.
int ModelTypeFromFileName(const std::filesystem::path& file);

// Throws ModelFileError with the reason when the file is missing or malformed.
std::unique_ptr<ProMdlObject> ReadModelFile(const std::filesystem::path& file);

}  // namespace standin
