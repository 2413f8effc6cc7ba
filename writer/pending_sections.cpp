// The no-op sections still pending (see pending_sections.h).
#include "pending_sections.h"


int LayerStatusOfItem(const ProModelitem&, const ProModelitem&) { return 2; }

void WriteLayerState(ProMdl, const ProModelitem&, const ProCombstate&) {}

void WriteVisibleEntitiesWithQuilts(ProMdl) {}
