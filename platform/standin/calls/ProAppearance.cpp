// Appearances: a model's own colour, and the colour an occurrence shows in
// an assembly.
#include <algorithm>

#include "ProAppearance.h"
#include "component_models.h"
#include "item_lookup.h"
#include "session.h"

namespace {

ProError ModelAppearance(ProMdl model, ProSurfaceAppearanceProps* props)
{
    if (!model->hasAppearance) {
        return PRO_TK_E_NOT_FOUND;
    }
    *props = {};
    props->color = {model->appearance[0], model->appearance[1], model->appearance[2]};
    return PRO_TK_NO_ERROR;
}

}  // namespace

ProError ProSurfaceSideAppearancepropsGet(const ProModelitem* item, int side, ProSurfaceAppearanceProps* props)
{
    STANDIN_CALL("ProSurfaceSideAppearancepropsGet");
    if (item == nullptr || props == nullptr || (side != 0 && side != 1)) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!standin::IsModelItself(item->owner, item->type, item->id)) {
        return PRO_TK_E_NOT_FOUND;
    }
    return ModelAppearance(item->owner, props);
}

// An occurrence shows the colour its assembly gives that path, or else the
// colour of its own model.
ProError ProMdlVisibleSideAppearancepropsGet(const ProAsmitem* item, int side, ProSurfaceAppearanceProps* props)
{
    STANDIN_CALL("ProMdlVisibleSideAppearancepropsGet");
    if (item == nullptr || props == nullptr || (side != 0 && side != 1) || item->owner == nullptr ||
        item->path.count < 0 || item->path.count > PRO_MAX_ASSEM_LEVEL) {
        return PRO_TK_BAD_INPUTS;
    }
    ProMdl root = item->path.owner != nullptr ? item->path.owner : item->owner;
    const int* ids = item->path.componentIds;
    for (const auto& occurrence : root->occurrenceColors) {
        if (std::equal(occurrence.componentIds.begin(), occurrence.componentIds.end(), ids, ids + item->path.count)) {
            *props = {};
            props->color = {occurrence.color[0], occurrence.color[1], occurrence.color[2]};
            return PRO_TK_NO_ERROR;
        }
    }
    ProMdl model = standin::PathModel(root, ids, item->path.count);
    if (!standin::IsModelItself(model, item->type, item->id)) {
        return PRO_TK_E_NOT_FOUND;
    }
    return ModelAppearance(model, props);
}
