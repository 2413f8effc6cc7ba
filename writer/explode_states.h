// "ExplodeState": the explode state a combined state shows, with where each
// component it moves sits with the assembly unexploded and exploded.
#pragma once

#include "ProExpldstate.h"
#include "ProTypes.h"

// Writes under currentParent. Activates the explode state and leaves the
// assembly exploded; a state that cannot be activated gets a warning and no
// element, and the assembly is left as it was.
void WriteExplodeState(ProMdl model, const ProExpldstate& explodeState);
