// "Gtols": one "Gtol" per geometric tolerance of the model that the
// annotation visit filter lets through.
#pragma once

#include "ProGtol.h"

// Under currentParent; gives the status of the tolerance visit.
ProError WriteGtols(ProMdl model);

// The visit action: one "Gtol"; always goes on.
ProError WriteGtol(ProGtol* gtol, ProError status, ProAppData data);
