// The simplified representation a combined state refers to, under
// currentParent: "SimplifiedRep" with its items when the representation has
// data, otherwise "SimpRep" with the solid features of the model retrieved
// in it.
#pragma once

#include "ProSimprep.h"
#include "ProTypes.h"

// `model` is the model the representation's component paths start from;
// may be null (a substitute reached through a path that leads nowhere).
// Writes nothing for a master representation without data.
void WriteSimplifiedRep(ProMdl model, const ProSimprep& simprep);
