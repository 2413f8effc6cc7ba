/*
 * Finds a model's items by scanning the owner's lists, either from an owner and id or from a
 * ProModelitem that carries owner, type and id. Every lookup returns nullptr when the owner or
 * item is null or nothing matches. Otherwise it returns a pointer into the model's vectors.
 * FindItem picks the list by item type and checks the model's own item first. Types it does not
 * list go to FindGeomitem and then to the annotation search.
 */
#include "model_items.h"

#include "ProAnnotation.h"
#include "geomitems.h"

namespace standin {
namespace {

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

FeatureData* FindFeature(ProMdl owner, int id) { return owner == nullptr ? nullptr : FindById(owner->features, id); }

SurfaceData* FindSurface(ProMdl owner, int id) { return owner == nullptr ? nullptr : FindById(owner->surfaces, id); }

SimprepData* FindSimprep(ProMdl owner, int id)
{
    return owner == nullptr ? nullptr : FindById(owner->simplifiedReps, id);
}

CombinedStateData* FindCombinedState(ProMdl owner, int id)
{
    return owner == nullptr ? nullptr : FindById(owner->combinedStates, id);
}

CrossSectionData* FindCrossSection(ProMdl owner, int id)
{
    return owner == nullptr ? nullptr : FindById(owner->crossSections, id);
}

FeatureData* FeatureOf(const ProModelitem* item)
{
    // Only a feature item is looked up; any other type gives nullptr even if a feature has that
    // id.
    return item != nullptr && item->type == ITEM_TYPE_FEATURE ? FindFeature(item->owner, item->id) : nullptr;
}

CombinedStateData* CombinedStateOf(const ProModelitem* item)
{
    return item != nullptr && item->type == ITEM_TYPE_COMBINED_STATE ? FindCombinedState(item->owner, item->id)
                                                                     : nullptr;
}

AnnotationData* FindAnnotation(ProMdl owner, int type, int id)
{
    if (owner == nullptr) {
        return nullptr;
    }
    for (auto& annotation : owner->annotations) {
        // Both type and id must match, because one id can be used by annotations of different
        // types.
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
        // Annotations without an element are skipped; the match is on the element's id, not the
        // annotation's.
        if (annotation.hasElement && annotation.element.id == elementId) {
            return &annotation;
        }
    }
    return nullptr;
}

bool IsModelItself(ProMdl model, int type, int id)
{
    return model != nullptr && type == model->self.type && id == model->self.id;
}

ItemData* FindItem(ProMdl owner, int type, int id)
{
    // The model's own item is tried before the switch, so it wins over any list entry with the
    // same type and id.
    if (IsModelItself(owner, type, id)) {
        return &owner->self;
    }
    switch (type) {
    case ITEM_TYPE_FEATURE: return FindFeature(owner, id);
    case ITEM_TYPE_SURFACE: return FindSurface(owner, id);
    case ITEM_TYPE_SIMPREP: return FindSimprep(owner, id);
    case ITEM_TYPE_COMBINED_STATE: return FindCombinedState(owner, id);
    case PRO_XSEC: return FindCrossSection(owner, id);
    case PRO_ANNOTATION_ELEM: {
        AnnotationData* annotation = FindAnnotationOfElement(owner, id);
        // The element stored inside the annotation is returned, not the annotation itself.
        return annotation == nullptr ? nullptr : &annotation->element;
    }
    default: {
        ItemData* geomitem = FindGeomitem(owner, type, id);
        // Geometry items are tried first. Any type still unmatched, such as an annotation type, is
        // then searched among the annotations with that type.
        return geomitem != nullptr ? geomitem : FindAnnotation(owner, type, id);
    }
    }
}

ItemData* ItemOf(const ProModelitem* item)
{
    return item == nullptr ? nullptr : FindItem(item->owner, item->type, item->id);
}

}  // namespace standin
