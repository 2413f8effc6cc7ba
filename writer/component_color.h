// The colour of a model as the description gives it.
#pragma once

#include "ProTypes.h"

// "ComponentColor" under currentParent, when the model's appearance can be read.
void WriteComponentColor(ProMdl model);
