// The elements of single geometry items inside the supplemental geometry:
// "Axis", "Csys", "Point", "Surface" and "Curve", each under currentParent.
// None of them collects geometry items, so a caller may walk
// collectedGeomitems while it calls them.
#pragma once

#include "ProGeomitem.h"
#include "ProTypes.h"

// Each gives the status of the item's data call, or the failed conversion's
// status with nothing written.
ProError WriteAxis(const ProGeomitem& item);
ProError WriteCsys(const ProGeomitem& item);
ProError WritePoint(const ProGeomitem& item);
ProError WriteSurface(const ProGeomitem& item);
ProError WriteCurve(const ProGeomitem& item);

// The item's writer by its type; PRO_TK_NO_ERROR for a type without one.
ProError WriteGeomitem(const ProGeomitem& item);

// "color" on currentParent: the colour the session draws axes with.
void WriteAxisColor();

// The tolerance a curve is tessellated with, in model units: the chord
// height in model units, or the finer tolerance a known, non-zero length
// gives (its share of 1 - cos 3 degrees over a full turn).
double CurveTessellationTolerance(double chordHeightInMm, double metresPerModelUnit, bool lengthKnown,
                                  double length);
