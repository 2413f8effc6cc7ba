// Set datum tags: annotations that name a datum.
#pragma once

#include "ProModelitem.h"
#include "ProTypes.h"

// The item the tag makes a datum of.
ProError ProSetdatumtagReferenceGet(const ProModelitem* tag, ProModelitem* reference);
