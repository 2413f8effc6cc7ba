// The sections of a "Component" that the other writers add, in the order in
// which TraverseComponent calls them.
#pragma once

#include "ProTypes.h"

ProError DescribeSupplementalGeometry(ProMdl model);
void DescribeLayers(ProMdl model);
ProError WriteCombinedStates(ProMdl topModel);
ProError WriteSetDatumTags(ProMdl model);
ProError WriteGtols(ProMdl model);
ProError WriteSurfaceFinishes(ProMdl model);
ProError WriteDimensions(ProMdl model);
ProError WriteNotes(ProMdl model);
ProError WriteSymbolInstances(ProMdl model);
void WriteVariantFeatureItems(ProMdl model);

// The combined-state road of "SimpReps": one "SimpRep" per simplified
// representation the top part's combined states refer to.
void WriteCombinedStateSimpReps(ProMdl part);
