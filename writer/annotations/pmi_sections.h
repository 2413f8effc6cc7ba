// The six annotation sections of a model in their fixed order: the set datum
// tags come before the geometric tolerances, which look up their labels.
#pragma once

#include "ProTypes.h"

// Under currentParent; the sections' results are not examined.
void WritePmiSections(ProMdl model);
