// The units of a model and the length scale that goes with them.
#pragma once

#include <optional>
#include <string>

#include "ProTypes.h"

// Metres per unit of a length unit name, compared exactly; none for a name
// the table does not hold.
std::optional<double> LengthUnitScale(const std::string& name);

// Writes "massUnitName" and "lengthUnitName" on currentParent and switches
// metresPerModelUnit to the model's length unit. Gives the scale that was in
// force before, for the caller to put back.
double WriteUnits(ProMdl model);
