#include "gtols.h"

#include "ProArray.h"
#include "annotation_element.h"
#include "annotation_references.h"
#include "annotation_visit_filter.h"
#include "associations.h"
#include "element_scope.h"
#include "graphics_in_combined_state.h"
#include "gtol_data.h"
#include "gtol_info.h"
#include "item_identity_attributes.h"
#include "model_getters.h"
#include "parameters.h"
#include "release_guard.h"
#include "translation_options.h"
#include "visit_guard.h"
#include "writer_state.h"

namespace {

void AddGtolReferences(const ProGtol& gtol)
{
    ProAnnotationReference* references = nullptr;
    ReleaseGuard free([&] {
        if (references != nullptr) {
            ProAnnotationreferencearrayFree(references);
        }
    });
    if (ProGtolReferencesGet(&gtol, &references) != PRO_TK_NO_ERROR) {
        references = nullptr;
        return;
    }
    AddReferenceSelections(references);
}

void DescribeGtol(const ProGtol& gtol)
{
    visitedItemKeys.clear();
    ElementScope element("Gtol");
    WriteModelitemAttributes(gtol);
    WriteAnnotationElement(gtol);
    if (creoInstallVersionCode <= kLastGtolDataRelease) {
        WriteGtolData(gtol);
    }
    WriteGtolInfo(gtol);
    AddGtolReferences(gtol);
    DescribeItemParameters(gtol);
    if (!IsVariantFeatureModel(gtol.owner)) {
        CollectAnnotationReferences(gtol);
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(gtol);
}

}  // namespace

ProError WriteGtols(ProMdl model)
{
    ElementScope gtols("Gtols");
    VisitContext context;
    return RunVisit(context, nullptr, [&](ProAppData data) {
        return ProMdlGtolVisit(model, WriteGtol, AnnotationVisitFilter, data);
    });
}

ProError WriteGtol(ProGtol* gtol, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        DescribeGtol(*gtol);
        return PRO_TK_NO_ERROR;
    });
}
