// What the writer asks the session about models, items and features, and
// the texts of component paths. Every getter gives a defined value when its
// call fails: the empty text, "-1", or no model.
#pragma once

#include <span>
#include <string>

#include "ProAsmcomppath.h"
#include "ProLayer.h"
#include "ProTypes.h"

// The model's id in decimal; "-1" when it cannot be got.
std::string GetModelId(ProMdl model);
// The model's name; empty when it cannot be got.
std::string GetModelName(ProMdl model);
// ModelitemTypeName of the model's type; "-1" when it cannot be got.
std::string GetModelType(ProMdl model);

// The item's name; empty when it cannot be got.
std::string GetModelitemName(const ProModelitem& item);
// The name of GetItemOwnerModel; empty when it cannot be got.
std::string GetOwnerModelName(const ProModelitem& item);
// The model the item belongs to. An item of a variant feature model is
// reported under the model that holds the variant feature, when the product
// walk recorded one in variantModelOwners. Null when none can be found.
ProMdl GetItemOwnerModel(const ProModelitem& item);

// True only when the session's flag is exactly 1.
bool IsVariantFeatureModel(ProMdl model);

// The model at the end of the path from `root`; null when there is none.
ProMdl GetComponentPathModel(ProMdl root, const ProIdpath& path);

// The "compPath" text: each component id followed by one blank, top first.
std::string ComponentPathText(const ProAsmcomppath& path);
std::string IdPathText(const ProIdpath& path);

// Same item type, item id and owner kind; owners are not compared.
bool SameModelitem(const ProLayeritem& a, const ProLayeritem& b);

// Whether some item of the list has that id, whatever its type and owner.
bool ContainsItemId(std::span<const ProModelitem> items, int id);

// The session's feature type text, such as "COMPONENT"; empty on failure.
std::string GetFeatureTypeName(const ProModelitem& feature);
// The feature's subtype text; empty on failure.
std::string GetFeatureSubtype(const ProModelitem& feature);
