#include "geomitems.h"

#include "ProFeature.h"
#include "model_items.h"

namespace standin {
namespace {

template <typename Item>
GeomitemData* FindIn(std::vector<Item>& items, int id)
{
    for (auto& item : items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

GeomitemData* FindGeomitem(ProMdl owner, int type, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    switch (type) {
    case PRO_SURFACE: return FindIn(owner->surfaces, id);
    case PRO_EDGE: return FindIn(owner->edges, id);
    case PRO_AXIS: return FindIn(owner->axes, id);
    case PRO_CSYS: return FindIn(owner->csys, id);
    case PRO_QUILT: return FindIn(owner->quilts, id);
    case PRO_CURVE: return FindIn(owner->curves, id);
    case PRO_POINT: return FindIn(owner->points, id);
    default: return nullptr;
    }
}

std::vector<ProModelitem> FeatureGeomitems(const ProModelitem* feature, int type)
{
    std::vector<ProModelitem> items;
    const FeatureData* data = FeatureOf(feature);
    if (data == nullptr) {
        return items;
    }
    for (const GeomitemRef& ref : data->geomitems) {
        if (type == PRO_TYPE_UNUSED || ref.type == type) {
            items.push_back({ref.type, ref.id, feature->owner});
        }
    }
    return items;
}

}  // namespace standin
