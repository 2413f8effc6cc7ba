/*
 * Looks up a model's items by type and id with linear scans over the vectors the model holds. Each
 * finder returns a pointer into its vector, or null for a null model or an unknown id. When ids
 * repeat, the first in vector order wins.
 */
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

// Only items of the feature type are looked up, so an item of any other type gives null even when
// a feature has its id.
FeatureData* FeatureOf(const ProModelitem* item)
{
    if (item == nullptr || item->type != ITEM_TYPE_FEATURE) {
        return nullptr;
    }
    return FindFeature(item->owner, item->id);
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

namespace {

// Shared by the simplified-rep and combined-state lookups; the pointer stays valid only while its
// vector is not resized.
template <typename Item>
Item* FindById(std::vector<Item>& items, int id)
{
    for (auto& item : items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

SimprepData* FindSimprep(ProMdl owner, int id)
{
    return owner == nullptr ? nullptr : FindById(owner->simplifiedReps, id);
}

CombinedStateData* FindCombinedState(ProMdl owner, int id)
{
    return owner == nullptr ? nullptr : FindById(owner->combinedStates, id);
}

ItemData* FindItem(ProMdl owner, int type, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    // The model's own item is matched before any area, so it wins over an area item with the same
    // type and id.
    if (type == owner->self.type && id == owner->self.id) {
        return &owner->self;
    }
    if (type == ITEM_TYPE_SIMPREP) {
        return FindSimprep(owner, id);
    }
    if (type == ITEM_TYPE_COMBINED_STATE) {
        return FindCombinedState(owner, id);
    }
    if (type == ITEM_TYPE_FEATURE) {
        return FindFeature(owner, id);
    }
    if (type == ITEM_TYPE_SURFACE) {
        return FindSurface(owner, id);
    }
    return nullptr;
}

}  // namespace standin
