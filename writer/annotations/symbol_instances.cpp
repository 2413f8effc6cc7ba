#include "symbol_instances.h"

#include "annotation_element.h"
#include "annotation_references.h"
#include "annotation_visit_filter.h"
#include "associations.h"
#include "element_scope.h"
#include "graphics_in_combined_state.h"
#include "item_identity_attributes.h"
#include "log_channel.h"
#include "model_getters.h"
#include "symbol_data.h"
#include "visit_guard.h"
#include "writer_state.h"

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
    visitedItemKeys.clear();
    WriteSymbolDataOf(ProDtlsyminstDataGet, instance);
    if (!IsVariantFeatureModel(instance.owner)) {
        CollectAnnotationReferences(instance);
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(instance);
}
