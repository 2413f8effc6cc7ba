// Explode states of an assembly.
#pragma once

#include "ProModelitem.h"
#include "ProTypes.h"

typedef ProModelitem ProExpldstate;

ProError ProExpldstateActiveGet(ProMdl model, ProExpldstate* state);
