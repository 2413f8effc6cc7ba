#include "model_items.h"

namespace standin {

FeatureData* FindFeature(ProMdl owner, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    for (auto& feature : owner->features) {
        if (feature.id == id) {
            return &feature;
        }
    }
    return nullptr;
}

SurfaceData* FindSurface(ProMdl owner, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    for (auto& surface : owner->surfaces) {
        if (surface.id == id) {
            return &surface;
        }
    }
    return nullptr;
}

ItemData* FindItem(ProMdl owner, int type, int id)
{
    if (type == ITEM_TYPE_FEATURE) {
        return FindFeature(owner, id);
    }
    if (type == ITEM_TYPE_SURFACE) {
        return FindSurface(owner, id);
    }
    return nullptr;
}

}  // namespace standin
