#include "geomitems.h"

#include "ProFeature.h"
#include "ProLayer.h"
#include "model_items.h"

namespace standin {

GeomitemData* FindGeomitem(ProMdl owner, int type, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    switch (type) {
    case PRO_SURFACE: return FindById(owner->surfaces, id);
    case PRO_EDGE: return FindById(owner->edges, id);
    case PRO_AXIS: return FindById(owner->axes, id);
    case PRO_CSYS: return FindById(owner->csys, id);
    case PRO_QUILT: return FindById(owner->quilts, id);
    case PRO_CURVE: return FindById(owner->curves, id);
    case PRO_POINT: return FindById(owner->points, id);
    default: return nullptr;
    }
}

LayerData* FindLayer(ProMdl owner, int id) { return owner == nullptr ? nullptr : FindById(owner->layers, id); }

ItemData* FindSupplementalItem(ProMdl owner, int type, int id)
{
    if (type == PRO_LAYER) {
        return FindLayer(owner, id);
    }
    return FindGeomitem(owner, type, id);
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
