// The sections of a "Component" that the other writers add, in the order in
// which TraverseComponent calls them.
#pragma once

#include "ProTypes.h"

// "SimpReps" of a part; true when its mesh already took in the quilts.
bool WriteSimpReps(ProMdl part, bool isTopModel);
ProError DescribeSupplementalGeometry(ProMdl model);
void DescribeLayers(ProMdl model);
ProError WriteQuilts(ProMdl model);
ProError WriteSetDatumTags(ProMdl model);
ProError WriteGtols(ProMdl model);
ProError WriteSurfaceFinishes(ProMdl model);
ProError WriteDimensions(ProMdl model);
ProError WriteNotes(ProMdl model);
ProError WriteSymbolInstances(ProMdl model);
void WriteVariantFeatureItems(ProMdl model);
ProError WriteHarnessMeshes(ProMdl model);
