// Choosing the family-table instance to translate.
#pragma once

#include <vector>

#include "ProFamtable.h"
#include "ProTypes.h"

// The instances of the family table collected last, in visit order.
extern std::vector<ProFaminstance> familyInstances;

// True when the model's family table has at least one instance.
bool HasFamilyInstances(ProMdl model);

// The instance named by the option, or the generic itself.
ProMdl SystemSelectFamilyTableInstance(ProMdl generic);

// 0 with the model to use in `chosen`, or kFamilyInstanceCancelled when the
// user cancelled.
int UserSelectFamilyTableInstance(ProMdl generic, ProMdl* chosen);

// Refills familyInstances from the table; gives the visit's status.
ProError CollectFamilyInstances(ProFamtable* table);

// The visit's action: keeps a copy of the instance and goes on. Its data is
// the visit's VisitContext.
ProError AddFamilyInstance(ProFaminstance* instance, ProError filterStatus, ProAppData data);
