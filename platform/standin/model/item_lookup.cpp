#include "item_lookup.h"

#include <type_traits>

namespace standin {
namespace {

// The item with that id in one of `owner`'s lists, or null.
template <auto List>
auto* FindIn(ProMdl owner, int id)
{
    using Item = typename std::remove_reference_t<decltype(owner->*List)>::value_type;
    if (owner == nullptr) {
        return static_cast<Item*>(nullptr);
    }
    for (Item& item : owner->*List) {
        if (item.id == id) {
            return &item;
        }
    }
    return static_cast<Item*>(nullptr);
}

template <auto List>
ItemData* FindItemIn(ProMdl owner, int id)
{
    return FindIn<List>(owner, id);
}

// Which list of a model holds the items of a type. Geometry rows hold items
// derived from GeomitemData.
struct ItemList {
    int type;
    ItemData* (*find)(ProMdl owner, int id);
    bool geometry;
};

constexpr ItemList kItemLists[] = {
    {ITEM_TYPE_FEATURE, FindItemIn<&ProMdlObject::features>, false},
    {ITEM_TYPE_SURFACE, FindItemIn<&ProMdlObject::surfaces>, true},
    {ITEM_TYPE_SIMPREP, FindItemIn<&ProMdlObject::simplifiedReps>, false},
    {ITEM_TYPE_COMBINED_STATE, FindItemIn<&ProMdlObject::combinedStates>, false},
    {PRO_EDGE, FindItemIn<&ProMdlObject::edges>, true},
    {PRO_AXIS, FindItemIn<&ProMdlObject::axes>, true},
    {PRO_CSYS, FindItemIn<&ProMdlObject::csys>, true},
    {PRO_QUILT, FindItemIn<&ProMdlObject::quilts>, true},
    {PRO_CURVE, FindItemIn<&ProMdlObject::curves>, true},
    {PRO_POINT, FindItemIn<&ProMdlObject::points>, true},
};

const ItemList* ListOf(int type)
{
    for (const ItemList& list : kItemLists) {
        if (list.type == type) {
            return &list;
        }
    }
    return nullptr;
}

}  // namespace

FeatureData* FindFeature(ProMdl owner, int id) { return FindIn<&ProMdlObject::features>(owner, id); }

SurfaceData* FindSurface(ProMdl owner, int id) { return FindIn<&ProMdlObject::surfaces>(owner, id); }

SimprepData* FindSimprep(ProMdl owner, int id) { return FindIn<&ProMdlObject::simplifiedReps>(owner, id); }

CombinedStateData* FindCombinedState(ProMdl owner, int id)
{
    return FindIn<&ProMdlObject::combinedStates>(owner, id);
}

FeatureData* FeatureOf(const ProModelitem* item)
{
    return item != nullptr && item->type == ITEM_TYPE_FEATURE ? FindFeature(item->owner, item->id) : nullptr;
}

CombinedStateData* CombinedStateOf(const ProModelitem* item)
{
    return item != nullptr && item->type == ITEM_TYPE_COMBINED_STATE ? FindCombinedState(item->owner, item->id)
                                                                     : nullptr;
}

bool IsModelItself(ProMdl model, int type, int id)
{
    return model != nullptr && type == model->self.type && id == model->self.id;
}

ItemData* FindItem(ProMdl owner, int type, int id)
{
    if (IsModelItself(owner, type, id)) {
        return &owner->self;
    }
    const ItemList* list = ListOf(type);
    return list == nullptr ? nullptr : list->find(owner, id);
}

ItemData* ItemOf(const ProModelitem* item)
{
    return item == nullptr ? nullptr : FindItem(item->owner, item->type, item->id);
}

GeomitemData* FindGeomitem(ProMdl owner, int type, int id)
{
    const ItemList* list = ListOf(type);
    if (list == nullptr || !list->geometry) {
        return nullptr;
    }
    return static_cast<GeomitemData*>(list->find(owner, id));
}

}  // namespace standin
