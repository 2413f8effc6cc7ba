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

// What a combined state shows besides its references.
// The supplemental-geometry state: 0 not constrained by the detail tree.
ProError ProCombstateSupplGeomStateGet(const ProCombstate* state, int* value);
// New arrays of the annotations the state lists and one status value each
// (free both with ProArrayFree).
ProError ProCombstateAnnotationsGet(const ProCombstate* state, ProModelitem** annotations, int** statuses);
ProError ProCombstateActiveGet(ProMdl model, ProCombstate* state);
// Adds the annotations, each with its status, to the state's list.
ProError ProCombstateAnnotationsAdd(const ProCombstate* state, const ProModelitem* annotations, const int* statuses);
