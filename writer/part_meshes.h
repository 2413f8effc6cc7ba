// "SimpReps": the part tessellated by the session, one "PartMesh" per
// simplified representation described.
#pragma once

#include "ProTypes.h"

// "SimpReps" of a part: for the top model the representations its combined
// states refer to, for every other part the active one. True when the
// part's mesh already took in the quilts.
bool WriteSimpReps(ProMdl part, bool isTopModel);

// One "SimpRep" per simplified representation the part's combined states
// refer to: each state gives its last representation not yet described.
void WriteCombinedStateSimpReps(ProMdl part);

// One "SimpRep" with the mesh of the active representation; the result of
// WritePartMesh.
bool WriteActiveSimpRep(ProMdl part);

// One "SimpRep" for a representation item, with the mesh of the model
// retrieved in it; nothing when its type cannot be read.
void WriteSimpRep(const ProModelitem& simprep);

// "PartMesh": one "SurfaceMesh" per surface record. True when tessellation
// is off, or when the part had to be tessellated again with its quilts and
// that gave facets on the first surface.
bool WritePartMesh(ProMdl part);
