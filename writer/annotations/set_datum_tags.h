// "SetDatumTags": one "SetDatumTag" per set datum tag of the model that the
// annotation visit filter lets through; their labels are kept in
// setDatumTagLabels for the geometric tolerances written after them.
#pragma once

#include "ProSetdatumtag.h"

// Under currentParent, inside the log scope "Traverse SetDatumTags"; gives
// the status of the visit.
ProError WriteSetDatumTags(ProMdl model);

// The visit action: one "SetDatumTag"; always goes on.
ProError WriteSetDatumTag(ProSetdatumtag* tag, ProError status, ProAppData data);
