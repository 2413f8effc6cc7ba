// "Cosmetic": a cosmetic feature's geometry items and, unless one of its
// edges borders surfaces it does not list before it, its sketch sections
// with sampled curves and texts. A written text sets cosmeticTextWritten.
#pragma once

#include "ProFeature.h"
#include "ProTypes.h"

// Under currentParent; the last status obtained.
ProError WriteCosmeticFeature(const ProFeature& feature);

// "Geomitems" under currentParent; true when an "Edge" was written.
bool WriteGeomitems(const ProFeature& feature);
