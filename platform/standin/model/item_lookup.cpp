/*
 * Maps an item type and id to a model's record through indexes kept on the model. A table pairs
 * each type with a finder, and most finders read one index by id. Annotations of every kind share
 * one index keyed by type and id, and their elements are found through the annotation that owns
 * them. FindItem and FindGeomitem go through the table, while the typed Find functions read their
 * own index directly. A null owner or an unknown key gives null.
 */
#include "platform/standin/model/item_lookup.h"

#include "ProAnnotation.h"
#include "ProLayer.h"
#include "ProModelitem.h"

namespace standin {
namespace {

// The item with that id in one of `owner`'s lists, or null.
template <auto Index>
auto* FindIn(ProMdl owner, int id)
{
    // Index is a pointer to a member of ItemIndexes, so this one template serves every single-type
    // list and returns that index's record type.
    return owner == nullptr ? nullptr : (owner->indexes.*Index).Find(id);
}

// A row's look-up: the item of `owner` with that type and id, or null.
using ItemFinder = ItemData* (*)(ProMdl owner, int type, int id);

// The look-up of a list that holds the items of one type.
template <auto Index>
ItemData* ItemIn(ProMdl owner, int /*type*/, int id)
{
    return FindIn<Index>(owner, id);
}

// Annotations of every kind share one list; their elements are found
// through the annotation that has them.
ItemData* AnnotationItem(ProMdl owner, int type, int id) { return FindAnnotation(owner, type, id); }

// The type is ignored because elements are keyed by their own id. The result points at the element
// field inside the owning annotation's record.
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
    // True only for rows whose finder yields records derived from GeomitemData; FindGeomitem
    // relies on this before its static_cast.
    bool geometry;
};

// A quilt's surfaces are surfaces of the model too.
ItemData* SurfaceIn(ProMdl owner, int /*type*/, int id) { return FindSurface(owner, id); }

// A type missing from this table is unknown to FindItem and FindGeomitem. Surfaces go through
// SurfaceIn so that quilt surfaces are found too.
constexpr ItemList kItemLists[] = {
    {ITEM_TYPE_FEATURE, ItemIn<&ItemIndexes::features>, false},
    {ITEM_TYPE_SURFACE, SurfaceIn, true},
    {ITEM_TYPE_SIMPREP, ItemIn<&ItemIndexes::simplifiedReps>, false},
    {ITEM_TYPE_COMBINED_STATE, ItemIn<&ItemIndexes::combinedStates>, false},
    {PRO_EDGE, ItemIn<&ItemIndexes::edges>, true},
    {PRO_AXIS, ItemIn<&ItemIndexes::axes>, true},
    {PRO_CSYS, ItemIn<&ItemIndexes::csys>, true},
    {PRO_QUILT, ItemIn<&ItemIndexes::quilts>, true},
    {PRO_CURVE, ItemIn<&ItemIndexes::curves>, true},
    {PRO_POINT, ItemIn<&ItemIndexes::points>, true},
    {PRO_LAYER, ItemIn<&ItemIndexes::layers>, false},
    {ITEM_TYPE_DIMENSION, AnnotationItem, false},
    {ITEM_TYPE_REF_DIMENSION, AnnotationItem, false},
    {ITEM_TYPE_GTOL, AnnotationItem, false},
    {ITEM_TYPE_SURF_FIN, AnnotationItem, false},
    {PRO_NOTE, AnnotationItem, false},
    {ITEM_TYPE_SYMBOL_INSTANCE, AnnotationItem, false},
    {PRO_SET_DATUM_TAG, AnnotationItem, false},
    {PRO_ANNOTATION_ELEM, AnnotationElementItem, false},
    {PRO_XSEC, ItemIn<&ItemIndexes::crossSections>, false},
    {PRO_EXPLD_STATE, ItemIn<&ItemIndexes::explodeStates>, false},
    {ITEM_TYPE_CABLE, ItemIn<&ItemIndexes::cables>, false},
    {PRO_LAYER_STATE, ItemIn<&ItemIndexes::layerStates>, false},
};

// A linear scan of the rows. A type listed twice would resolve to its first row.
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
    // The key joins type and id because several annotation types share this index. For example, a
    // note and a gtol with the same id stay apart.
    return owner == nullptr ? nullptr : owner->indexes.annotations.Find(TypedIdKey(type, id));
}

AnnotationData* AnnotationOf(const ProModelitem* item)
{
    return item == nullptr ? nullptr : FindAnnotation(item->owner, item->type, item->id);
}

AnnotationData* FindAnnotationOfElement(ProMdl owner, int elementId)
{
    return FindIn<&ItemIndexes::annotationsByElement>(owner, elementId);
}

const ParameterData* FindParameter(ProMdl owner, const std::vector<ParameterData>& parameters,
                                   const std::u16string& name)
{
    if (owner == nullptr) {
        return nullptr;
    }
    // Parameter indexes are keyed by the address of the parameter vector. So `parameters` must be
    // the very list held by `owner`; a copy of it finds nothing.
    auto list = owner->indexes.parameters.find(&parameters);
    return list == owner->indexes.parameters.end() ? nullptr : list->second.Find(name);
}

FeatureData* FindFeature(ProMdl owner, int id) { return FindIn<&ItemIndexes::features>(owner, id); }

SurfaceData* FindSurface(ProMdl owner, int id)
{
    // Model surfaces are searched first, so an id found in both lists gives the model surface.
    if (SurfaceData* surface = FindIn<&ItemIndexes::surfaces>(owner, id)) {
        return surface;
    }
    return FindIn<&ItemIndexes::quiltSurfaces>(owner, id);
}

LayerData* FindLayer(ProMdl owner, int id) { return FindIn<&ItemIndexes::layers>(owner, id); }

QuiltData* FindQuilt(ProMdl owner, int id) { return FindIn<&ItemIndexes::quilts>(owner, id); }

BodyData* FindBody(ProMdl owner, int id) { return FindIn<&ItemIndexes::bodies>(owner, id); }

CableData* FindCable(ProMdl owner, int id) { return FindIn<&ItemIndexes::cables>(owner, id); }

SimprepData* FindSimprep(ProMdl owner, int id) { return FindIn<&ItemIndexes::simplifiedReps>(owner, id); }

CombinedStateData* FindCombinedState(ProMdl owner, int id)
{
    return FindIn<&ItemIndexes::combinedStates>(owner, id);
}

CrossSectionData* FindCrossSection(ProMdl owner, int id) { return FindIn<&ItemIndexes::crossSections>(owner, id); }

ExplodeStateData* FindExplodeState(ProMdl owner, int id) { return FindIn<&ItemIndexes::explodeStates>(owner, id); }

LayerStateData* FindLayerState(ProMdl owner, int id) { return FindIn<&ItemIndexes::layerStates>(owner, id); }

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
    // The model itself is checked before the table, so the model's own type and id give its self
    // record.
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
    // Non-geometry types give null even when an item with that id exists, so the cast below only
    // sees GeomitemData records.
    if (list == nullptr || !list->geometry) {
        return nullptr;
    }
    return static_cast<GeomitemData*>(list->find(owner, type, id));
}

}  // namespace standin
