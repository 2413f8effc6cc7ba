// Component features of an assembly: their models and placement, and the
// occurrences of components as assembly items.
#pragma once

#include "ProAsmcomppath.h"
#include "ProFeature.h"
#include "ProGeometry.h"
#include "ProMdlData.h"
#include "ProTypes.h"

typedef ProFeature ProAsmcomp;

ProError ProAsmcompMdlGet(const ProAsmcomp* component, ProMdl* model);
ProError ProAsmcompIsBulkitem(const ProAsmcomp* component, ProBoolean* isBulkItem);
// The name of the component's model, also for a bulk item that has no model.
ProError ProAsmcompMdlMdlnameGet(const ProAsmcomp* component, ProMdlName name);
ProError ProAsmcompIsPlaced(const ProAsmcomp* component, ProBoolean* placed);
// The placement in the assembly's units.
ProError ProAsmcompPositionGet(const ProAsmcomp* component, ProMatrix position);

// An item as it occurs in an assembly: the item, its name, and the path from
// the assembly down to the model that holds it.
struct ProAsmitem {
    int type;
    int id;
    ProMdl owner;
    ProName name;
    ProAsmcomppath path;
};

// `name` may be null; `path` may be null for an item of `assembly` itself.
ProError ProAsmcompAsmitemInit(ProMdl assembly, int id, int type, const ProWchar* name, const ProAsmcomppath* path,
                               ProAsmitem* item);

ProError ProAssemblyUnexplode(ProMdl assembly);
// Moves the components as the active explode state says.
ProError ProAssemblyExplode(ProMdl assembly);
