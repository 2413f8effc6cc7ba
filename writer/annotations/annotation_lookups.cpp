/*
 * Answers lookups about annotations for the combined-state pass, backed by the shared
 * simpRepPartOwners map and the collectedGeomitems and visitedItemKeys collections. The datum-tag
 * test fills collectedGeomitems with the feature and its items. It then checks each set datum
 * tag's direct reference, and the references of the tag's element, against them.
 */
#include "writer/annotations/annotation_lookups.h"

#include <algorithm>

#include "ProSetdatumtag.h"
#include "core/log_channel.h"
#include "core/toolkit_array.h"
#include "writer/annotations/annotation_references.h"
#include "writer/feature_geomitems.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Same type, id and owner as an item of collectedGeomitems.
bool IsCollected(const ProModelitem& item)
{
    return std::any_of(collectedGeomitems.begin(), collectedGeomitems.end(), [&](const ProModelitem& collected) {
        return collected.type == item.type && collected.id == item.id && collected.owner == item.owner;
    });
}

}  // namespace

bool HasSimpRepPartOwner(int combinedStateId) { return simpRepPartOwners.count(combinedStateId) > 0; }

ProModelitem AnnotationWithSimpRepPartOwner(const ProCombstate& state, const ProModelitem& annotation)
{
    auto owner = simpRepPartOwners.find(state.id);
    if (owner == simpRepPartOwners.end()) {
        return annotation;
    }
    LogDetail("Found Annotation \"{}\" in view \"{}\" with SimpRepPartOwner", GetModelitemName(annotation),
              GetModelitemName(state));
    // Keeps the type and id and swaps only the owner for the mapped part model.
    return {annotation.type, annotation.id, owner->second};
}

int AnnotationFeatureId(const ProAnnotation& annotation)
{
    ProAnnotationElem element = {};
    ProFeature feature = {};
    if (ProAnnotationElementGet(&annotation, &element) != PRO_TK_NO_ERROR ||
        ProAnnotationelemFeatureGet(&element, &feature) != PRO_TK_NO_ERROR) {
        // Failing to read either the element or its feature gives -1.
        return -1;
    }
    return feature.id;
}

bool IsFeatureSetDatumTagged(const ProFeature& feature, const ProCombstate& state)
{
    CollectFeatureGeomitems(feature);
    // The feature itself is added so that a tag referring to the whole feature also matches.
    collectedGeomitems.push_back(feature);
    ToolkitArray<ProModelitem> annotations;
    ToolkitArray<int> statuses;
    ProError status = ProCombstateAnnotationsGet(&state, annotations.Out(), statuses.Out());
    annotations.Fill(status);
    statuses.Fill(status);
    if (status != PRO_TK_NO_ERROR) {
        return false;
    }
    int count = annotations.Size();
    for (int i = 0; i < count; ++i) {
        const ProModelitem& tag = annotations[i];
        if (tag.type != PRO_SET_DATUM_TAG) {
            continue;
        }
        // A reference that cannot be read is not compared.
        ProModelitem reference = {};
        // A direct match returns at once, without collecting the tag's references.
        if (ProSetdatumtagReferenceGet(&tag, &reference) == PRO_TK_NO_ERROR && IsCollected(reference)) {
            return true;
        }
        // Cleared for each tag so that only this tag's references are compared; the call also
        // writes attributes on currentParent.
        visitedItemKeys.clear();
        CollectAnnotationReferences(tag);
        for (const ReferencedItem& entry : visitedItemKeys) {
            if (IsCollected(entry.item)) {
                return true;
            }
        }
    }
    return false;
}
