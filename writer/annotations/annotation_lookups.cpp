#include "annotation_lookups.h"

#include "log_channel.h"
#include "model_getters.h"
#include "writer_state.h"

bool HasSimpRepPartOwner(int combinedStateId) { return simpRepPartOwners.count(combinedStateId) > 0; }

ProModelitem AnnotationWithSimpRepPartOwner(const ProCombstate& state, const ProModelitem& annotation)
{
    auto owner = simpRepPartOwners.find(state.id);
    if (owner == simpRepPartOwners.end()) {
        return annotation;
    }
    LogDetail("Found Annotation \"{}\" in view \"{}\" with SimpRepPartOwner", GetModelitemName(annotation),
              GetModelitemName(state));
    return {annotation.type, annotation.id, owner->second};
}

int AnnotationFeatureId(const ProAnnotation& annotation)
{
    ProAnnotationElem element = {};
    ProFeature feature = {};
    if (ProAnnotationElementGet(&annotation, &element) != PRO_TK_NO_ERROR ||
        ProAnnotationelemFeatureGet(&element, &feature) != PRO_TK_NO_ERROR) {
        return -1;
    }
    return feature.id;
}
