// Choosing the family-table instance to translate.
#pragma once

#include "ProTypes.h"

// True when the model's family table has at least one instance.
bool HasFamilyInstances(ProMdl model);

// The instance named by the option, or the generic itself.
ProMdl SystemSelectFamilyTableInstance(ProMdl generic);

// 0 with the model to use in `chosen`, or -2 when the user cancelled.
int UserSelectFamilyTableInstance(ProMdl generic, ProMdl* chosen);
