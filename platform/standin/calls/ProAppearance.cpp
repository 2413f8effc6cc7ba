// Appearances: the colour of a model, of its surfaces, bodies and cables,
// and the colour an occurrence shows in an assembly.
#include "ProAppearance.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace {

ProError Appearance(const std::array<double, 3>& color, ProSurfaceAppearanceProps* props)
{
    *props = {};
    props->color = {color[0], color[1], color[2]};
    return PRO_TK_NO_ERROR;
}

ProError ModelAppearance(ProMdl model, ProSurfaceAppearanceProps* props)
{
    return model->hasAppearance ? Appearance(model->appearance, props) : PRO_TK_E_NOT_FOUND;
}

// Surfaces and cables carry their own appearance; a surface's may fail
// with a status of its own.
ProError ItemAppearance(const ProModelitem* item, ProSurfaceAppearanceProps* props)
{
    if (item->type == ITEM_TYPE_SURFACE) {
        const SurfaceData* surface = standin::FindSurface(item->owner, item->id);
        if (surface == nullptr) {
            return PRO_TK_E_NOT_FOUND;
        }
        return surface->hasAppearance ? Appearance(surface->appearance, props) : surface->appearanceFailure;
    }
    const CableData* cable = item->type == ITEM_TYPE_CABLE ? standin::FindCable(item->owner, item->id) : nullptr;
    if (cable == nullptr || !cable->hasAppearance) {
        return PRO_TK_E_NOT_FOUND;
    }
    return Appearance(cable->appearance, props);
}

// What a surface or body shows in the model at the end of the path.
ProError VisibleGeometryAppearance(ProMdl model, const ProAsmitem* item, ProSurfaceAppearanceProps* props)
{
    if (item->type == ITEM_TYPE_BODY) {
        const BodyData* body = standin::FindBody(model, item->id);
        return body != nullptr && body->hasAppearance ? Appearance(body->appearance, props) : PRO_TK_E_NOT_FOUND;
    }
    const SurfaceData* surface = standin::FindSurface(model, item->id);
    return surface != nullptr && surface->hasVisibleAppearance ? Appearance(surface->visibleAppearance, props)
                                                               : PRO_TK_E_NOT_FOUND;
}

}  // namespace

ProError ProSurfaceSideAppearancepropsGet(const ProModelitem* item, int side, ProSurfaceAppearanceProps* props)
{
    STANDIN_CALL("ProSurfaceSideAppearancepropsGet");
    if (item == nullptr || props == nullptr || (side != 0 && side != 1)) {
        return PRO_TK_BAD_INPUTS;
    }
    if (item->type == ITEM_TYPE_SURFACE || item->type == ITEM_TYPE_CABLE) {
        return ItemAppearance(item, props);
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
    if (item->type == ITEM_TYPE_SURFACE || item->type == ITEM_TYPE_BODY) {
        return VisibleGeometryAppearance(standin::PathModel(root, ids, item->path.count), item, props);
    }
    if (const OccurrenceColorData* occurrence =
            root->indexes.occurrenceColors.Find(standin::PathKey(ids, item->path.count))) {
        return Appearance(occurrence->color, props);
    }
    ProMdl model = standin::PathModel(root, ids, item->path.count);
    if (!standin::IsModelItself(model, item->type, item->id)) {
        return PRO_TK_E_NOT_FOUND;
    }
    return ModelAppearance(model, props);
}
