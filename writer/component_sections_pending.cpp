// The sections that are not written yet. Each writer that lands takes its
// function out of this file.
#include "component_sections.h"

bool WriteSimpReps(ProMdl, bool) { return false; }

ProError DescribeSupplementalGeometry(ProMdl) { return PRO_TK_NO_ERROR; }

void DescribeLayers(ProMdl) {}

ProError WriteQuilts(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteSetDatumTags(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteGtols(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteSurfaceFinishes(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteDimensions(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteNotes(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteSymbolInstances(ProMdl) { return PRO_TK_NO_ERROR; }

void WriteVariantFeatureItems(ProMdl) {}

ProError WriteHarnessMeshes(ProMdl) { return PRO_TK_NO_ERROR; }
