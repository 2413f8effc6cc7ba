// The keys of a model file. Each area of the model adds its readers here.
#include "model_file.h"

namespace standin {
namespace {

void ReadId(const JsonNode& value, ProMdlObject& model) { model.id = value.Int(); }

constexpr ModelSection kSections[] = {
    {"id", ReadId},
};

}  // namespace

std::span<const ModelSection> ModelSections() { return kSections; }

}  // namespace standin
