// What the driver has the writer do to the model before and after the walk.
#pragma once

#include <string>

#include "ProTypes.h"

// Activates the default combined state and records it in defaultCombinedState.
ProError ActivateDefaultView(ProMdl model);

// Activates every simplified representation of that name (any letter case).
void ActivateSimplifiedRep(ProMdl model, const std::string& name);

// Unexplodes an assembly.
ProError Unexplode(ProMdl model);
