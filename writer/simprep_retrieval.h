// Retrieving a model in one of its simplified representations.
#pragma once

#include "ProSimprep.h"
#include "ProTypes.h"

// The representation's owner model retrieved in it (the session keeps it);
// null when the representation cannot be told fully or retrieving fails.
ProMdl RetrieveInSimprep(const ProSimprep& simprep, int simprepType);
