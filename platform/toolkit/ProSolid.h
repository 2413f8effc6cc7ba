// Visits over the items of a part or an assembly.
#pragma once

#include "ProAsmcomppath.h"
#include "ProFeature.h"
#include "ProTypes.h"

// What a visit hands on, untouched, to its filter and its action.
typedef void* ProAppData;

// A filter returns PRO_TK_NO_ERROR to visit the item and PRO_TK_CONTINUE to
// skip it; an action returns PRO_TK_NO_ERROR to go on, and any other status
// ends the visit, which then returns that status.
typedef ProError (*ProFeatureFilterAction)(ProFeature* feature, ProAppData data);
typedef ProError (*ProFeatureVisitAction)(ProFeature* feature, ProError status, ProAppData data);

// Every feature of the model, suppressed ones included, in the model's order.
ProError ProSolidFeatVisit(ProMdl solid, ProFeatureVisitAction action, ProFeatureFilterAction filter, ProAppData data);

// `down` is PRO_B_TRUE when the visit enters a displayed component and
// PRO_B_FALSE when it leaves it again.
typedef ProError (*ProDispCompFilterAction)(ProAsmcomppath* path, ProMdl model, ProAppData data);
typedef ProError (*ProDispCompVisitAction)(ProAsmcomppath* path, ProMdl model, ProBoolean down, ProAppData data);

// Every displayed component occurrence of an assembly, depth first.
ProError ProSolidDispCompVisit(ProMdl assembly, ProDispCompVisitAction action, ProDispCompFilterAction filter,
                               ProAppData data);
