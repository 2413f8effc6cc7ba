// The no-op sections still pending (see pending_sections.h).
#include "pending_sections.h"

bool WriteSimpReps(ProMdl, bool) { return false; }

ProError WriteQuilts(ProMdl) { return PRO_TK_NO_ERROR; }

ProError WriteHarnessMeshes(ProMdl) { return PRO_TK_NO_ERROR; }

int LayerStatusOfItem(const ProModelitem&, const ProModelitem&) { return 2; }

void WriteLayerState(ProMdl, const ProModelitem&, const ProCombstate&) {}

void WriteVisibleEntitiesWithQuilts(ProMdl) {}
