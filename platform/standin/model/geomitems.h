// The geometry items of a model by type and id, and the handles the
// toolkit hands out for them.
#pragma once

#include <vector>

#include "ProModelitem.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/model/model_data.h"

namespace standin {

// The item a geometry item record names when it has `type`, or null.
template <typename Data>
Data* GeomitemOf(const ProModelitem* item, int type)
{
    if (item == nullptr || item->type != type) {
        return nullptr;
    }
    return static_cast<Data*>(FindGeomitem(item->owner, type, item->id));
}

// A handle is the address of the item's record in its model, which stays put
// from load to the end of the session.
template <typename Handle, typename Data>
Handle HandleOf(Data* data)
{
    return reinterpret_cast<Handle>(data);
}

template <typename Data, typename Handle>
Data* DataOf(Handle handle)
{
    return reinterpret_cast<Data*>(handle);
}

// The conversion of a geometry item to its handle: the item must be of
// `type` and one of its owner's.
template <typename Data, typename Handle>
ProError ConvertGeomitem(const ProModelitem* item, int type, Handle* handle)
{
    if (handle == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    auto* data = GeomitemOf<Data>(item, type);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *handle = HandleOf<Handle>(data);
    return PRO_TK_NO_ERROR;
}

// The geometry items of a feature, of one type or of all (PRO_TYPE_UNUSED).
std::vector<ProModelitem> FeatureGeomitems(const ProModelitem* feature, int type);

}  // namespace standin
