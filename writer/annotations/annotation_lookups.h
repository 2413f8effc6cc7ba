// Small lookups the combined-state pass makes about annotations.
#pragma once

#include "ProAnnotation.h"
#include "ProCombstate.h"

// Whether the combined state with that id uses a simplified-representation
// part model.
bool HasSimpRepPartOwner(int combinedStateId);

// The annotation, owned by the state's simplified-representation part model
// when it has one.
ProModelitem AnnotationWithSimpRepPartOwner(const ProCombstate& state, const ProModelitem& annotation);

// The id of the feature the annotation's element belongs to; -1 when there
// is none.
int AnnotationFeatureId(const ProAnnotation& annotation);
