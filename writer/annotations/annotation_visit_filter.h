// Which annotations the annotation sections visit at all, by the GD&T level.
#pragma once

#include "ProSolid.h"
#include "ProTypes.h"

// The filter of every annotation visit: PRO_TK_NO_ERROR to visit the item,
// PRO_TK_CONTINUE to skip it. Its application data is the visit's
// VisitContext.
ProError AnnotationVisitFilter(ProModelitem* annotation, ProAppData data);
