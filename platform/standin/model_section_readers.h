// The readers of the keys of a model file, one per area of the model.
#pragma once

#include "json_reader.h"
#include "model_data.h"

namespace standin {

void ReadFeatures(const JsonNode& list, ProMdlObject& model);
void ReadFamilyTable(const JsonNode& list, ProMdlObject& model);

}  // namespace standin
