// The readers of the keys of a model file, one per area of the model.
#pragma once

#include "json_reader.h"
#include "model_data.h"

namespace standin {

void ReadFeatures(const JsonNode& list, ProMdlObject& model);
void ReadSurfaces(const JsonNode& list, ProMdlObject& model);
void ReadVariantFeatureFlag(const JsonNode& value, ProMdlObject& model);
void ReadVariantFeaturePath(const JsonNode& value, ProMdlObject& model);
void ReadUnits(const JsonNode& object, ProMdlObject& model);
void ReadAppearance(const JsonNode& value, ProMdlObject& model);
void ReadOccurrenceColors(const JsonNode& list, ProMdlObject& model);
void ReadCommonName(const JsonNode& value, ProMdlObject& model);
void ReadModelParameters(const JsonNode& list, ProMdlObject& model);
void ReadCombinedStates(const JsonNode& list, ProMdlObject& model);
void ReadSimplifiedReps(const JsonNode& list, ProMdlObject& model);
void ReadDefaultEnvelopeRep(const JsonNode& value, ProMdlObject& model);
void ReadExploded(const JsonNode& value, ProMdlObject& model);

// [{"name": N, "type": T, "value": V, "unit": U, "readable": B}, ...]
std::vector<ParameterData> ReadParameters(const JsonNode& list);

// [r, g, b], each from 0 to 1.
std::array<double, 3> ReadColor(const JsonNode& list);

// An item's "name": a text, or null for a name the session cannot tell.
void ReadItemName(const JsonNode& value, ItemData& item);

// {"vertices": [[x, y, z], ...], "normals": [...], "facets": [[i, j, k], ...]}
TessellationData ReadTessellation(const JsonNode& object);

// {"root": FILE, "componentIds": [ID, ...]}, at most PRO_MAX_ASSEM_LEVEL ids.
PathData ReadPath(const JsonNode& object);
void ReadFamilyTable(const JsonNode& list, ProMdlObject& model);

}  // namespace standin
