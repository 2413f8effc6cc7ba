// The quilts and curves each displayed component shows: "VisibleEntities"
// of a layer state, and "VisibleEntitiesWithQuilts" of a combined state
// whose supplemental geometry the detail tree constrains.
#pragma once

#include "ProAsmcomppath.h"
#include "ProTypes.h"

// Both write under currentParent.
void WriteVisibleEntities(ProMdl model);
void WriteVisibleEntitiesWithQuilts(ProMdl model);

// The display visits' actions: one "VisibleEntity" per component entered,
// at "TopLevel" only for the top model; always go on.
ProError VisibleEntityAction(ProAsmcomppath* path, ProMdl model, ProBoolean down, ProAppData data);
// Keeps the entity only when it shows a quilt.
ProError VisibleEntityWithQuiltsAction(ProAsmcomppath* path, ProMdl model, ProBoolean down, ProAppData data);

// "VisibleQuilts" and "VisibleCurves" of one component occurrence.
void WriteVisibleQuilts(const ProAsmcomppath& path, ProMdl model);
void WriteVisibleCurves(const ProAsmcomppath& path, ProMdl model);

// One "VisibleQuilt" or "VisibleCurve"; none for an item whose id cannot be
// read. Always go on.
ProError VisibleQuiltAction(ProQuilt quilt, ProError status, ProAppData data);
ProError VisibleCurveAction(ProCurve curve, ProError status, ProAppData data);
