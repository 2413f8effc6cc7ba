// The writer's entry: the description document of one model.
#pragma once

#include <string>

#include "ProTypes.h"

// Builds the description of the model and saves it at `xmlPath`; returns
// cosmeticTextWritten. `saved` tells whether the file was written: a failed
// save is logged at level 4.
bool TraverseModel(ProMdl model, const std::string& xmlPath, bool& saved);
