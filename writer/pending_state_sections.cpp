// The state elements that are not written yet. Each writer that lands takes
// its function out of this file.
#include "pending_state_sections.h"

void WriteXsec(const ProModelitem&, int) {}

void WriteXsecZones(const ProModelitem&, int) {}

void WriteSimplifiedRep(ProMdl, const ProSimprep&) {}

void WriteLayerState(ProMdl, const ProModelitem&, const ProCombstate&) {}

void WriteExplodeState(ProMdl, const ProExpldstate&) {}

void WriteVisibleEntitiesWithQuilts(ProMdl) {}
