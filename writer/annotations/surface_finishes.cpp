#include "surface_finishes.h"

#include "annotation_element.h"
#include "annotation_references.h"
#include "annotation_visit_filter.h"
#include "associations.h"
#include "element_scope.h"
#include "graphics_in_combined_state.h"
#include "item_identity_attributes.h"
#include "model_getters.h"
#include "release_guard.h"
#include "status_check.h"
#include "symbol_data.h"
#include "toolkit_array.h"
#include "visit_guard.h"
#include "writer_state.h"

namespace {

void AddFinishReferences(const ProSurfFinish& finish)
{
    ProSelection* selections = nullptr;
    ReleaseGuard release([&] {
        if (selections != nullptr) {
            ProSelectionarrayFree(selections);
        }
    });
    ProError status = ProSurffinishReferencesGet(&finish, &selections);
    if (status != PRO_TK_NO_ERROR) {
        selections = nullptr;
    }
    CheckCommError(status, "ProSurffinishReferencesGet");
    if (status == PRO_TK_NO_ERROR) {
        AddSelectionItems(selections, ToolkitArraySize(selections));
    }
}

void DescribeSurfaceFinish(const ProSurfFinish& finish)
{
    visitedItemKeys.clear();
    ElementScope element("SurfaceFinish");
    WriteModelitemAttributes(finish);
    WriteAnnotationElement(finish);
    WriteSymbolDataOf(ProSurffinishDataGet, finish);
    AddFinishReferences(finish);
    if (!IsVariantFeatureModel(finish.owner)) {
        CollectAnnotationReferences(finish);
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(finish);
}

}  // namespace

ProError WriteSurfaceFinishes(ProMdl model)
{
    ElementScope finishes("SurfaceFinishes");
    VisitContext context;
    RunVisit(context, "ProSolidSurffinishVisit", [&](ProAppData data) {
        return ProSolidSurffinishVisit(model, WriteSurfaceFinish, AnnotationVisitFilter, data);
    });
    return PRO_TK_NO_ERROR;
}

ProError WriteSurfaceFinish(ProSurfFinish* finish, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        DescribeSurfaceFinish(*finish);
        return PRO_TK_NO_ERROR;
    });
}
