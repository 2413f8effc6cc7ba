/*
 * Writes one "SurfaceFinish" per surface finish the annotation visit filter passes, inside
 * "SurfaceFinishes", with its identity, its symbol data, its reference selections, its
 * associations and its graphics.
 */
#include "writer/annotations/surface_finishes.h"

#include "core/status_check.h"
#include "core/toolkit_array.h"
#include "core/visit_guard.h"
#include "writer/annotations/annotation_element.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/associations.h"
#include "writer/annotations/release_guard.h"
#include "writer/annotations/symbol_data.h"
#include "writer/element_scope.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

void AddFinishReferences(const ProSurfFinish& finish)
{
    ProSelection* selections = nullptr;
    ReleaseGuard release([&] {
        if (selections != nullptr) {
            ProSelectionarrayFree(selections);
        }
    });
    // The selections are added only after a successful read; the guard frees the array at scope
    // end either way.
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
    // visitedItemKeys is emptied for each finish so that the previous finish's keys do not carry
    // over.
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
    // The visit's status is dropped, so WriteSurfaceFinishes reports PRO_TK_NO_ERROR even when the
    // visit fails.
    RunVisit(context, "ProSolidSurffinishVisit", [&](ProAppData data) {
        return ProSolidSurffinishVisit(model, WriteSurfaceFinish, AnnotationVisitFilter, data);
    });
    return PRO_TK_NO_ERROR;
}

ProError WriteSurfaceFinish(ProSurfFinish* finish, ProError, ProAppData data)
{
    // The status argument is ignored, and the PRO_TK_NO_ERROR returned through GuardAction lets
    // the visit continue after each finish.
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        DescribeSurfaceFinish(*finish);
        return PRO_TK_NO_ERROR;
    });
}
