// The attribute set that identifies a model item in the description.
#pragma once

#include "ProTypes.h"

// On currentParent: "name", "id", "type", "ownerName", "ownerId",
// "ownerType" and, for features, "featureType" and "featureSubType".
void WriteModelitemAttributes(const ProModelitem& item);

// The same, then "isModelitemHidden".
void WriteModelitemAttributesWithHidden(const ProModelitem& item);
