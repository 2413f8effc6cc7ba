// What the older interface of a geometric tolerance adds to its "Gtol" on
// releases up to the gate: reference, placement, datum references, values,
// symbols, projected zone and profile boundary.
#pragma once

#include "ProGtoldata.h"

// The last release that still writes this data.
constexpr int kLastGtolDataRelease = 40;

// Onto currentParent (the "Gtol"); the failing status of ProGtolDataGet, else 0.
ProError WriteGtolData(const ProGtol& gtol);

// The reference type of the data, or -1 when it cannot be had.
int GetGtolReferenceType(ProGtoldata data);

// The reference and placement attributes and the items they select.
ProError WriteGtolReference(ProGtoldata data);

// "Primary", "Secondary" and "Tertiary" under currentParent.
ProError WriteGtolDatumReferences(ProGtoldata data);

// The selections of the leaders that give one, in leader order, through
// AddSelectionItems; `leaders` (a toolkit array) may be null.
void AddGtolLeaderSelections(const ProGtolleader* leaders);
