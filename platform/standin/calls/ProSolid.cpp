// The feature visit and the visit of the displayed components.
#include "ProSolid.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace {

// A component is displayed when it is active (or waits for regeneration),
// not hidden, and has a model.
bool IsDisplayed(const FeatureData& feature)
{
    return feature.typeNumber == PRO_FEAT_COMPONENT && !feature.hidden &&
           (feature.status == PRO_FEAT_ACTIVE || feature.status == PRO_FEAT_UNREGENERATED);
}

ProError VisitDisplayed(ProMdl assembly, ProAsmcomppath& path, ProDispCompVisitAction action,
                        ProDispCompFilterAction filter, ProAppData data);

// Enters the occurrence of `model` at the end of `path`, visits its own
// displayed components when it is an assembly, then leaves it again.
ProError VisitOccurrence(ProMdl model, ProAsmcomppath& path, ProDispCompVisitAction action,
                         ProDispCompFilterAction filter, ProAppData data)
{
    ProAsmcomppath here = path;
    if (filter != nullptr && filter(&here, model, data) != PRO_TK_NO_ERROR) {
        return PRO_TK_NO_ERROR;
    }
    ProError status = action(&here, model, PRO_B_TRUE, data);
    if (status == PRO_TK_NO_ERROR && model->type == PRO_MDL_ASSEMBLY) {
        status = VisitDisplayed(model, path, action, filter, data);
    }
    if (status == PRO_TK_NO_ERROR) {
        here = path;
        status = action(&here, model, PRO_B_FALSE, data);
    }
    return status;
}

// Each displayed component of `assembly` below `path`, depth first. Paths
// end at the deepest level a path can hold, which also ends a model that
// contains itself.
ProError VisitDisplayed(ProMdl assembly, ProAsmcomppath& path, ProDispCompVisitAction action,
                        ProDispCompFilterAction filter, ProAppData data)
{
    std::vector<int> ids;
    for (const auto& feature : assembly->features) {
        if (IsDisplayed(feature)) {
            ids.push_back(feature.id);
        }
    }
    for (int id : ids) {
        ProMdl model = standin::ComponentModel(assembly, id);
        if (model == nullptr || path.count >= PRO_MAX_ASSEM_LEVEL) {
            continue;
        }
        path.componentIds[path.count++] = id;
        ProError status = VisitOccurrence(model, path, action, filter, data);
        path.componentIds[--path.count] = 0;
        if (status != PRO_TK_NO_ERROR) {
            return status;
        }
    }
    return PRO_TK_NO_ERROR;
}

}  // namespace

ProError ProSolidFeatVisit(ProMdl solid, ProFeatureVisitAction action, ProFeatureFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProSolidFeatVisit");
    if (solid == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return standin::VisitRecords(standin::ModelItems(solid, solid->features, PRO_FEATURE), filter, action, data);
}

ProError ProSolidDispCompVisit(ProMdl assembly, ProDispCompVisitAction action, ProDispCompFilterAction filter,
                               ProAppData data)
{
    STANDIN_CALL("ProSolidDispCompVisit");
    if (assembly == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    ProAsmcomppath path = {};
    path.owner = assembly;
    if (assembly->type == PRO_MDL_ASSEMBLY) {
        return VisitDisplayed(assembly, path, action, filter, data);
    }
    // A part displays only itself, on the empty path.
    return VisitOccurrence(assembly, path, action, filter, data);
}
