// Selections: a model item together with the component path it was reached
// through.
#pragma once

#include "ProAsmcomppath.h"
#include "ProModelitem.h"
#include "ProTypes.h"

struct ProSelectionObject;
typedef ProSelectionObject* ProSelection;

ProError ProSelectionModelitemGet(ProSelection selection, ProModelitem* item);
ProError ProSelectionAsmcomppathGet(ProSelection selection, ProAsmcomppath* path);
ProError ProSelectionFree(ProSelection* selection);
// Frees an array of selections and the selections in it.
ProError ProSelectionarrayFree(ProSelection* selections);

// References and surface collections, as annotations hold them.
struct ProReferenceObject;
typedef ProReferenceObject* ProReference;
struct ProCollectionObject;
typedef ProCollectionObject* ProCollection;

// `selection` gets a new selection; free it with ProSelectionFree.
ProError ProReferenceToSelection(ProReference reference, ProSelection* selection);
// `selections` gets a new array of the collection's surfaces (free it with
// ProSelectionarrayFree) and `count` their number.
ProError ProSrfcollectionRegenerate(ProCollection collection, ProSelection** selections, int* count);
