#include "platform/standin/model/item_lookup.h"

#include <cstddef>
#include <type_traits>
#include <unordered_map>

#include "ProAnnotation.h"
#include "ProLayer.h"
#include "ProModelitem.h"

namespace standin {
namespace {

// In a large assembly every component is looked up by id in a list as long
// as the assembly, so each list gets an index from id to the position where
// the id first stands, made on its first look-up. Lists may still change
// during a run: a position counts only when the item there has the id asked
// for; otherwise the list is scanned, and the index remade when that finds
// the item.
template <typename Item>
Item* FindIndexed(std::vector<Item>& items, int id)
{
    static std::unordered_map<const void*, std::unordered_map<int, std::size_t>> indexes;
    auto& positions = indexes[&items];
    if (auto known = positions.find(id);
        known != positions.end() && known->second < items.size() && items[known->second].id == id) {
        return &items[known->second];
    }
    Item* found = FindById(items, id);
    if (found != nullptr) {
        positions.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            positions.emplace(items[i].id, i);
        }
    }
    return found;
}

// The item with that id in one of `owner`'s lists, or null.
template <auto List>
auto* FindIn(ProMdl owner, int id)
{
    using Item = typename std::remove_reference_t<decltype(owner->*List)>::value_type;
    return owner == nullptr ? static_cast<Item*>(nullptr) : FindIndexed(owner->*List, id);
}

// A row's look-up: the item of `owner` with that type and id, or null.
using ItemFinder = ItemData* (*)(ProMdl owner, int type, int id);

// The look-up of a list that holds the items of one type.
template <auto List>
ItemData* ItemIn(ProMdl owner, int /*type*/, int id)
{
    return FindIn<List>(owner, id);
}

// Annotations of every kind share one list; their elements are found
// through the annotation that has them.
ItemData* AnnotationItem(ProMdl owner, int type, int id) { return FindAnnotation(owner, type, id); }

ItemData* AnnotationElementItem(ProMdl owner, int, int id)
{
    AnnotationData* annotation = FindAnnotationOfElement(owner, id);
    return annotation == nullptr ? nullptr : &annotation->element;
}

// Which of a model's lists holds the items of a type. A geometry row's items
// derive from GeomitemData. A type whose items need more than a list gives
// its own finder.
struct ItemList {
    int type;
    ItemFinder find;
    bool geometry;
};

// A quilt's surfaces are surfaces of the model too.
ItemData* SurfaceIn(ProMdl owner, int /*type*/, int id) { return FindSurface(owner, id); }

constexpr ItemList kItemLists[] = {
    {ITEM_TYPE_FEATURE, ItemIn<&ProMdlObject::features>, false},
    {ITEM_TYPE_SURFACE, SurfaceIn, true},
    {ITEM_TYPE_SIMPREP, ItemIn<&ProMdlObject::simplifiedReps>, false},
    {ITEM_TYPE_COMBINED_STATE, ItemIn<&ProMdlObject::combinedStates>, false},
    {PRO_EDGE, ItemIn<&ProMdlObject::edges>, true},
    {PRO_AXIS, ItemIn<&ProMdlObject::axes>, true},
    {PRO_CSYS, ItemIn<&ProMdlObject::csys>, true},
    {PRO_QUILT, ItemIn<&ProMdlObject::quilts>, true},
    {PRO_CURVE, ItemIn<&ProMdlObject::curves>, true},
    {PRO_POINT, ItemIn<&ProMdlObject::points>, true},
    {PRO_LAYER, ItemIn<&ProMdlObject::layers>, false},
    {ITEM_TYPE_DIMENSION, AnnotationItem, false},
    {ITEM_TYPE_REF_DIMENSION, AnnotationItem, false},
    {ITEM_TYPE_GTOL, AnnotationItem, false},
    {ITEM_TYPE_SURF_FIN, AnnotationItem, false},
    {PRO_NOTE, AnnotationItem, false},
    {ITEM_TYPE_SYMBOL_INSTANCE, AnnotationItem, false},
    {PRO_SET_DATUM_TAG, AnnotationItem, false},
    {PRO_ANNOTATION_ELEM, AnnotationElementItem, false},
    {PRO_XSEC, ItemIn<&ProMdlObject::crossSections>, false},
    {PRO_EXPLD_STATE, ItemIn<&ProMdlObject::explodeStates>, false},
    {ITEM_TYPE_CABLE, ItemIn<&ProMdlObject::cables>, false},
    {PRO_LAYER_STATE, ItemIn<&ProMdlObject::layerStates>, false},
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

AnnotationData* FindAnnotation(ProMdl owner, int type, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    for (auto& annotation : owner->annotations) {
        if (annotation.type == type && annotation.id == id) {
            return &annotation;
        }
    }
    return nullptr;
}

AnnotationData* AnnotationOf(const ProModelitem* item)
{
    return item == nullptr ? nullptr : FindAnnotation(item->owner, item->type, item->id);
}

AnnotationData* FindAnnotationOfElement(ProMdl owner, int elementId)
{
    if (owner == nullptr) {
        return nullptr;
    }
    for (auto& annotation : owner->annotations) {
        if (annotation.hasElement && annotation.element.id == elementId) {
            return &annotation;
        }
    }
    return nullptr;
}

FeatureData* FindFeature(ProMdl owner, int id) { return FindIn<&ProMdlObject::features>(owner, id); }

SurfaceData* FindSurface(ProMdl owner, int id)
{
    if (SurfaceData* surface = FindIn<&ProMdlObject::surfaces>(owner, id)) {
        return surface;
    }
    if (owner == nullptr) {
        return nullptr;
    }
    for (QuiltData& quilt : owner->quilts) {
        for (SurfaceData& surface : quilt.surfaces) {
            if (surface.id == id) {
                return &surface;
            }
        }
    }
    return nullptr;
}

QuiltData* FindQuilt(ProMdl owner, int id) { return FindIn<&ProMdlObject::quilts>(owner, id); }

BodyData* FindBody(ProMdl owner, int id) { return FindIn<&ProMdlObject::bodies>(owner, id); }

CableData* FindCable(ProMdl owner, int id) { return FindIn<&ProMdlObject::cables>(owner, id); }

SimprepData* FindSimprep(ProMdl owner, int id) { return FindIn<&ProMdlObject::simplifiedReps>(owner, id); }

CombinedStateData* FindCombinedState(ProMdl owner, int id)
{
    return FindIn<&ProMdlObject::combinedStates>(owner, id);
}

CrossSectionData* FindCrossSection(ProMdl owner, int id) { return FindIn<&ProMdlObject::crossSections>(owner, id); }

ExplodeStateData* FindExplodeState(ProMdl owner, int id) { return FindIn<&ProMdlObject::explodeStates>(owner, id); }

LayerStateData* FindLayerState(ProMdl owner, int id) { return FindIn<&ProMdlObject::layerStates>(owner, id); }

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
    return list == nullptr ? nullptr : list->find(owner, type, id);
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
    return static_cast<GeomitemData*>(list->find(owner, type, id));
}

}  // namespace standin
