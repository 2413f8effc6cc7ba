// "AssemblyOccurrences": every displayed component occurrence of the top
// assembly with its path and, where it differs, the colour it shows.
#pragma once

#include "ProSolid.h"
#include "ProTypes.h"

// "AssemblyOccurrences", for an assembly only.
void DescribeAssemblyOccurrences(ProMdl model);

// The visit action over the displayed components; writes on entering a
// component (`down` non-zero) and always goes on. Its application data is
// a VisitContext.
ProError DescribeOccurrence(ProAsmcomppath* path, ProMdl model, ProBoolean down, ProAppData data);

// Unhides the component features of the model itself (not of its
// components), so that every component is displayed for the visit.
ProError UnhideComponentFeatures(ProMdl model);
ProError UnhideComponentFeature(ProFeature* feature, ProError status, ProAppData data);
