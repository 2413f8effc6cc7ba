// Explode states of an assembly.
#pragma once

#include "ProAsmcomppath.h"
#include "ProModelitem.h"
#include "ProTypes.h"

typedef ProModelitem ProExpldstate;

ProError ProExpldstateActiveGet(ProMdl model, ProExpldstate* state);

ProError ProExpldstateNameGet(const ProExpldstate* state, ProName name);
// Makes the explode state the assembly's active one.
ProError ProExpldstateActivate(ProMdl assembly, const ProExpldstate* state);
// The paths of the components the state moves, as a new array that the
// caller frees with ProArrayFree.
ProError ProExpldstateExplodedcomponentsGet(const ProExpldstate* state, ProAsmcomppath** paths);
