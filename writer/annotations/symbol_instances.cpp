/*
 * Writes one "SymbolInstance" per detail symbol instance the annotation visit filter passes,
 * inside "SymbolInstances". Each instance gets its identity and annotation attributes, then its
 * symbol data, associations and graphics through WriteSymbolInstanceContents.
 */
#include "writer/annotations/symbol_instances.h"

#include "core/log_channel.h"
#include "core/visit_guard.h"
#include "writer/annotations/annotation_element.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/associations.h"
#include "writer/annotations/symbol_data.h"
#include "writer/element_scope.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

ProError WriteSymbolInstances(ProMdl model)
{
    ElementScope instances("SymbolInstances");
    LogScope scope("Traverse SymbolInstances");
    VisitContext context;
    return RunVisit(context, nullptr, [&](ProAppData data) {
        return ProSolidDtlsyminstVisit(model, WriteSymbolInstance, AnnotationVisitFilter, data);
    });
}

ProError WriteSymbolInstance(ProDtlsyminst* instance, ProError, ProAppData data)
{
    // The status argument is ignored, and PRO_TK_NO_ERROR is returned through GuardAction after
    // each instance.
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        visitedItemKeys.clear();
        ElementScope element("SymbolInstance");
        WriteModelitemAttributes(*instance);
        WriteAnnotationElement(*instance);
        WriteSymbolInstanceContents(*instance);
        return PRO_TK_NO_ERROR;
    });
}

// A symbol instance has no references of its own: its associations come
// from its leaders and its annotation element.
void WriteSymbolInstanceContents(const ProDtlsyminst& instance)
{
    // visitedItemKeys is emptied here as well as in WriteSymbolInstance, so a caller that writes
    // the contents on its own also starts with no keys.
    visitedItemKeys.clear();
    WriteSymbolDataOf(ProDtlsyminstDataGet, instance);
    if (!IsVariantFeatureModel(instance.owner)) {
        CollectAnnotationReferences(instance);
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(instance);
}
