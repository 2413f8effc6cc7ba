// The readers of the keys of a model file, one per area of the model.
#pragma once

#include "json_reader.h"
#include "model_data.h"

namespace standin {

void ReadFeatures(const JsonNode& list, ProMdlObject& model);
void ReadSurfaces(const JsonNode& list, ProMdlObject& model);
void ReadVariantFeatureFlag(const JsonNode& value, ProMdlObject& model);
void ReadVariantFeaturePath(const JsonNode& value, ProMdlObject& model);

// An item's "name": a text, or null for a name the session cannot tell.
void ReadItemName(const JsonNode& value, ItemData& item);

// {"vertices": [[x, y, z], ...], "normals": [...], "facets": [[i, j, k], ...]}
TessellationData ReadTessellation(const JsonNode& object);

// {"root": FILE, "componentIds": [ID, ...]}, at most PRO_MAX_ASSEM_LEVEL ids.
PathData ReadPath(const JsonNode& object);
void ReadFamilyTable(const JsonNode& list, ProMdlObject& model);

}  // namespace standin
