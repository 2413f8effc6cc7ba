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

// Whether a set datum tag that the state lists refers to the feature or one
// of its geometry items, directly or through its element's references. Leaves
// the feature's items in collectedGeomitems and writes the text height and
// "compPath" of each tag it looks at on currentParent.
bool IsFeatureSetDatumTagged(const ProFeature& feature, const ProCombstate& state);
