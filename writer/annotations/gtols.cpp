/*
 * Writes each geometric tolerance the annotation visit filter admits as a "Gtol" under "Gtols".
 * WriteGtols runs the toolkit visit with WriteGtol as the action inside a guarded visit context.
 * DescribeGtol writes one tolerance in a fixed order: identity and annotation attributes, the
 * older data only up to kLastGtolDataRelease, the newer info on every release, references,
 * parameters, associations for tolerances not owned by a variant feature model, then graphics.
 */
#include "writer/annotations/gtols.h"

#include "ProArray.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "writer/annotations/annotation_element.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/associations.h"
#include "writer/annotations/gtol_data.h"
#include "writer/annotations/gtol_info.h"
#include "writer/annotations/release_guard.h"
#include "writer/element_scope.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/parameters.h"
#include "writer/writer_state.h"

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
        // Resetting to null keeps the guard from freeing anything after a failed read.
        references = nullptr;
        return;
    }
    AddReferenceSelections(references);
}

void DescribeGtol(const ProGtol& gtol)
{
    // Cleared first so keys recorded while writing one tolerance do not carry into the next.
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
