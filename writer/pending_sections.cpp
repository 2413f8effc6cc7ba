// The no-op sections still pending (see pending_sections.h).
#include "pending_sections.h"


ProError WriteSetDatumTags(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteSurfaceFinishes(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteDimensions(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteSymbolInstances(ProMdl) { return PRO_TK_NO_ERROR; }

void WriteVariantFeatureItems(ProMdl) {}

void WriteCombinedStateSimpReps(ProMdl) {}

int LayerStatusOfItem(const ProModelitem&, const ProModelitem&) { return 2; }

void WriteLayerState(ProMdl, const ProModelitem&, const ProCombstate&) {}

void WriteVisibleEntitiesWithQuilts(ProMdl) {}
