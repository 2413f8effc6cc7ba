// What every annotation has: flags, its element with references, text style
// and annotation planes.
#include "ProAnnotation.h"
#include "annotation_objects.h"
#include "arrays.h"
#include "model_items.h"
#include "selections.h"
#include "session.h"
#include "unicode.h"

namespace {

// The element an annotation names; `primaryOnly` leaves out elements that
// only the semantic-annotation road finds.
ProError ElementOf(const ProAnnotation* annotation, ProAnnotationElem* element, bool primaryOnly)
{
    const AnnotationData* data = standin::AnnotationOf(annotation);
    if (data == nullptr || element == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An annotation with no element is not found. With primaryOnly set, an element whose data is
    // not marked primary is also not found, while ProAnnotationElementOrSAElementGet still returns
    // it.
    if (!data->hasElement || (primaryOnly && !data->element.primary)) {
        return PRO_TK_E_NOT_FOUND;
    }
    *element = {PRO_ANNOTATION_ELEM, data->element.id, annotation->owner};
    return PRO_TK_NO_ERROR;
}

const AnnotationElementData* ElementData(const ProAnnotationElem* element)
{
    // Only handles of type PRO_ANNOTATION_ELEM are looked up. The element is found through the
    // annotation that holds it in the owner model, and the pointer returned points into that
    // annotation's data.
    if (element == nullptr || element->type != PRO_ANNOTATION_ELEM) {
        return nullptr;
    }
    const AnnotationData* annotation = standin::FindAnnotationOfElement(element->owner, element->id);
    return annotation == nullptr ? nullptr : &annotation->element;
}

}  // namespace

ProError ProAnnotationIsInactive(const ProAnnotation* annotation, ProBoolean* inactive)
{
    STANDIN_CALL("ProAnnotationIsInactive");
    const AnnotationData* data = standin::AnnotationOf(annotation);
    if (data == nullptr || inactive == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *inactive = data->inactive ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationIsShown(const ProAnnotation* annotation, ProMdl drawing, ProBoolean* shown)
{
    STANDIN_CALL("ProAnnotationIsShown");
    const AnnotationData* data = standin::AnnotationOf(annotation);
    // A non-null drawing is refused, because only the annotation's shown flag in its own model is
    // kept.
    if (data == nullptr || drawing != nullptr || shown == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *shown = data->shown ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationElementGet(const ProAnnotation* annotation, ProAnnotationElem* element)
{
    STANDIN_CALL("ProAnnotationElementGet");
    return ElementOf(annotation, element, true);
}

ProError ProAnnotationElementOrSAElementGet(const ProAnnotation* annotation, ProAnnotationElem* element)
{
    STANDIN_CALL("ProAnnotationElementOrSAElementGet");
    return ElementOf(annotation, element, false);
}

ProError ProAnnotationelemFeatureGet(const ProAnnotationElem* element, ProFeature* feature)
{
    STANDIN_CALL("ProAnnotationelemFeatureGet");
    const AnnotationElementData* data = ElementData(element);
    if (data == nullptr || feature == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A feature id of 0 means the element belongs to no feature.
    if (data->featureId == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    *feature = {PRO_FEATURE, data->featureId, element->owner};
    return PRO_TK_NO_ERROR;
}

// The two int parameters are ignored, and every reference of the element is returned.
ProError ProAnnotationelemReferencesCollect(const ProAnnotationElem* element, int, int,
                                            ProAnnotationReference** references)
{
    STANDIN_CALL("ProAnnotationelemReferencesCollect");
    const AnnotationElementData* data = ElementData(element);
    if (data == nullptr || references == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An element without references is not found, while an element with an empty reference list
    // yields an empty array.
    if (!data->hasReferences) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProAnnotationReference> records;
    for (const auto& reference : data->references) {
        // Each record owns exactly one new object: a surface collection for
        // PRO_ANNOT_REF_SRF_COLLECTION and a reference otherwise. The other pointer stays null, so
        // ProAnnotationreferencearrayFree can delete both fields of every record.
        ProAnnotationReference record = {reference.kind, nullptr, nullptr};
        if (reference.kind == PRO_ANNOT_REF_SRF_COLLECTION) {
            record.collection = new ProCollectionObject{element->owner, reference.surfaces};
        } else {
            record.reference = new ProReferenceObject{element->owner, reference.selection};
        }
        records.push_back(record);
    }
    *references = static_cast<ProAnnotationReference*>(standin::NewArray(records));
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationreferencearrayFree(ProAnnotationReference* references)
{
    STANDIN_CALL("ProAnnotationreferencearrayFree");
    // ArrayCount is -1 when there is no array, so a null argument counts as bad input before any
    // element is touched.
    int count = standin::ArrayCount(references);
    if (count < 0) {
        return PRO_TK_BAD_INPUTS;
    }
    for (int i = 0; i < count; ++i) {
        delete references[i].reference;
        delete references[i].collection;
    }
    // The objects each record points to are deleted before the array holding those pointers is
    // freed.
    standin::FreeArray(references);
    return PRO_TK_NO_ERROR;
}

// The model and the two pointer parameters are ignored. The new style copies the annotation's text
// height and whether it has one, and the caller frees it with ProTextStyleFree.
ProError ProAnnotationTextstyleGet(const ProAnnotation* annotation, ProMdl, const void*, const void*,
                                   ProTextStyle* style)
{
    STANDIN_CALL("ProAnnotationTextstyleGet");
    const AnnotationData* data = standin::AnnotationOf(annotation);
    if (data == nullptr || style == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *style = new ProTextStyleObject{data->hasTextHeight, data->textHeight};
    return PRO_TK_NO_ERROR;
}

ProError ProTextStyleHeightGet(ProTextStyle style, double* height)
{
    STANDIN_CALL("ProTextStyleHeightGet");
    if (style == nullptr || height == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A style made from an annotation without a text height reports not found and leaves *height
    // unchanged.
    if (!style->hasHeight) {
        return PRO_TK_E_NOT_FOUND;
    }
    *height = style->height;
    return PRO_TK_NO_ERROR;
}

ProError ProTextStyleFree(ProTextStyle* style)
{
    STANDIN_CALL("ProTextStyleFree");
    if (style == nullptr || *style == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The handle is cleared after deletion, so a second ProTextStyleFree on it returns bad input.
    delete *style;
    *style = nullptr;
    return PRO_TK_NO_ERROR;
}

ProError ProSolidDefaulttextheightGet(ProMdl solid, double* height)
{
    STANDIN_CALL("ProSolidDefaulttextheightGet");
    if (solid == nullptr || height == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A solid without a default text height reports not found and leaves *height unchanged.
    if (!solid->hasDefaultTextHeight) {
        return PRO_TK_E_NOT_FOUND;
    }
    *height = solid->defaultTextHeight;
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationplaneTypeGet(const ProAnnotationPlane* plane, int* type)
{
    STANDIN_CALL("ProAnnotationplaneTypeGet");
    if (plane == nullptr || type == nullptr || plane->owner == nullptr ||
        plane->type != standin::ITEM_TYPE_ANNOTATION_PLANE) {
        return PRO_TK_BAD_INPUTS;
    }
    const auto& types = plane->owner->annotationPlaneTypes;
    // Plane ids count from 1, so id 2 reads annotationPlaneTypes[1]. An id of 0, or one beyond the
    // list, is not found.
    if (plane->id < 1 || plane->id > static_cast<int>(types.size())) {
        return PRO_TK_E_NOT_FOUND;
    }
    *type = types[plane->id - 1];
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationplaneFlatToScreenCreate(ProMdl model, int, ProAnnotationPlane* plane)
{
    STANDIN_CALL("ProAnnotationplaneFlatToScreenCreate");
    if (model == nullptr || plane == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A plane placed by a screen point.
    constexpr int kFlatToScreenByScreenPoint = 3;
    // The new plane's id is its place in the list after appending, so a model that already has two
    // planes gets id 3. The creation is written to the session journal with the model's name and
    // that id.
    model->annotationPlaneTypes.push_back(kFlatToScreenByScreenPoint);
    *plane = {standin::ITEM_TYPE_ANNOTATION_PLANE, static_cast<int>(model->annotationPlaneTypes.size()), model};
    standin::Session::Get().Journal("ProAnnotationplaneFlatToScreenCreate " + standin::Utf16ToUtf8(model->name) + " " +
                                    std::to_string(plane->id));
    return PRO_TK_NO_ERROR;
}
