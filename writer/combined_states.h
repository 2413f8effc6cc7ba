// "CombinedStates": every combined state of the top model, each activated
// and described in turn, and what the annotation sections later need from
// them: combinedStateAnnotations, modelsShownInViews and simpRepPartOwners.
#pragma once

#include "ProCombstate.h"
#include "ProTypes.h"

// Gives the status of freeing the state list, or the failing status of
// reading it.
ProError WriteCombinedStates(ProMdl topModel);

// Whether some reference is a cross section. `references` may be null.
bool HasXsecReference(const ProModelitem* references);

// Whether the first simplified representation among the references is a
// default one. `references` may be null.
bool IsDefaultSimprepReferenced(const ProModelitem* references);

// The model the state is described in: `model` itself, or, for a part whose
// state refers to a simplified representation, the model retrieved in that
// representation (then recorded in simpRepPartOwners).
ProMdl GetCombinedStateSimprepModel(ProMdl model, const ProModelitem* references, const ProCombstate& state);

// "viewMatrix", "windowMatrix" and "windowCenter" on currentParent.
void WriteViewAttributes(ProMdl model);

// "CombstateAnnotations" of the state, recording the annotations it shows.
void WriteCombstateAnnotations(const ProCombstate& state, bool isSimpRep, bool explode);
