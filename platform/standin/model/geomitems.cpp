/*
 * Builds a model item for each geometry item the feature record lists, keeping only the asked
 * type, or every type for PRO_TYPE_UNUSED. An item that is not a feature gives an empty list.
 */
#include "platform/standin/model/geomitems.h"

#include "ProFeature.h"
#include "platform/standin/model/item_lookup.h"

namespace standin {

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
