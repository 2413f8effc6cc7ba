// Combined states: the named views of a model.
#pragma once

#include "ProModelitem.h"
#include "ProTypes.h"

// The item type of a combined state.
enum : int { PRO_COMBINED_STATE = 471 };

typedef ProModelitem ProCombstate;

// Hands out a new array of the model's combined states, in the model's order.
ProError ProMdlCombstatesGet(ProMdl model, ProCombstate** states);
ProError ProCombstateIsDefault(const ProCombstate* state, ProBoolean* isDefault);
// `references` gets a new array of the state's references (free it with
// ProArrayFree); each output may be null.
ProError ProCombstateDataGet(const ProCombstate* state, ProName name, ProModelitem** references, int* clipOption,
                             ProBoolean* explode);
ProError ProCombstateActivate(const ProCombstate* state);
