// The "Graphics" of an annotation, collected in the combined state recorded
// for it.
#pragma once

#include "ProAnnotation.h"

// Nothing for an annotation that no combined state shows, unless it belongs
// to a variant feature model.
void WriteGraphicsInCombinedState(const ProAnnotation& annotation);
