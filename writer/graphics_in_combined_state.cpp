/*
 * Writes an annotation's graphics, first switching the session to the combined state recorded for
 * it when that state needs it. Annotations of a variant feature model are written at once; any
 * other annotation is written only when combinedStateAnnotations holds an entry for its ItemKey.
 * The shared lastActivatedStateId spares a second activation when consecutive annotations share a
 * state.
 */
#include "writer/graphics_in_combined_state.h"

#include "ProCombstate.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "writer/annotations/annotation_graphics.h"
#include "writer/annotations/annotation_lookups.h"
#include "writer/annotations/item_key.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

void WriteGraphicsInCombinedState(const ProAnnotation& annotation)
{
    if (IsVariantFeatureModel(annotation.owner)) {
        WriteAnnotationGraphics(annotation, true);
        return;
    }
    auto recorded = combinedStateAnnotations.find(ItemKey(annotation));
    if (recorded == combinedStateAnnotations.end()) {
        return;
    }
    const ProCombstate state = recorded->second;
    ProModelitem shownAs = annotation;
    // Only when HasSimpRepPartOwner holds is the state activated and the annotation re-owned;
    // otherwise it is written as it is.
    if (HasSimpRepPartOwner(state.id)) {
        LogDetail("Activating CombinedState {} for annot {}", GetModelitemName(state), GetModelitemName(annotation));
        if (state.id != lastActivatedStateId) {
            ProError status = ProCombstateActivate(&state);
            CheckCommError(status, "ProCombstateActivate");
            // A state that did not become active is tried again next time.
            if (status == PRO_TK_NO_ERROR) {
                lastActivatedStateId = state.id;
            }
        }
        LogDetail("Activated");
        shownAs = AnnotationWithSimpRepPartOwner(state, annotation);
    }
    WriteAnnotationGraphics(shownAs, true);
}
