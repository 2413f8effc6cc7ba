// Paths from an assembly down to one of its components.
#pragma once

#include "ProTypes.h"

// The deepest path a session can hold.
enum : int { PRO_MAX_ASSEM_LEVEL = 25 };

// A root model and the component feature ids from it down, top first.
// Clear it with `= {}` before handing it to a call that fills it.
struct ProAsmcomppath {
    ProMdl owner;
    int componentIds[PRO_MAX_ASSEM_LEVEL];
    int count;
};

// A bare path without its root: a count and that many component ids.
struct ProIdpath {
    int count;
    int componentIds[PRO_MAX_ASSEM_LEVEL];
};

// Fails without touching `path` when count is outside 0 to PRO_MAX_ASSEM_LEVEL.
ProError ProAsmcomppathInit(ProMdl root, const int* componentIds, int count, ProAsmcomppath* path);
ProError ProAsmcomppathMdlGet(const ProAsmcomppath* path, ProMdl* model);
