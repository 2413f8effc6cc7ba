// What every annotation has: flags, its element with references, text style,
// annotation planes and graphics. The graphics are what the annotation shows
// while the session's window shows one combined state, so graphics collected
// in another state come out different, or not at all.
#include "ProAnnotation.h"
#include "ProString.h"
#include "platform/standin/calls/annotation_objects.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// The element an annotation names; `primaryOnly` leaves out elements that
// only the semantic-annotation road finds.
ProError ElementOf(const ProAnnotation* annotation, ProAnnotationElem* element, bool primaryOnly)
{
    // A handle that AnnotationOf cannot resolve gives PRO_TK_BAD_INPUTS, while a known annotation
    // without a fitting element gives PRO_TK_E_NOT_FOUND, so callers can tell a bad handle from a
    // bare annotation.
    const AnnotationData* data = standin::AnnotationOf(annotation);
    if (data == nullptr || element == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An element not marked primary is found only through ProAnnotationElementOrSAElementGet,
    // which passes false.
    if (!data->hasElement || (primaryOnly && !data->element.primary)) {
        return PRO_TK_E_NOT_FOUND;
    }
    *element = {PRO_ANNOTATION_ELEM, data->element.id, annotation->owner};
    return PRO_TK_NO_ERROR;
}

const AnnotationElementData* ElementData(const ProAnnotationElem* element)
{
    // Handles of any other item type give null, which both callers turn into PRO_TK_BAD_INPUTS.
    if (element == nullptr || element->type != PRO_ANNOTATION_ELEM) {
        return nullptr;
    }
    const AnnotationData* annotation = standin::FindAnnotationOfElement(element->owner, element->id);
    // An owner and id that FindAnnotationOfElement cannot match give null as well.
    return annotation == nullptr ? nullptr : &annotation->element;
}

}  // namespace

namespace standin {

ProAnnotationReference* NewAnnotationReferenceArray(ProMdl base, const std::vector<AnnotationReferenceData>& references)
{
    std::vector<ProAnnotationReference> records;
    for (const auto& reference : references) {
        // Each record gets one heap object, a collection for a surface collection and a reference
        // otherwise; the other pointer stays null, so ProAnnotationreferencearrayFree can delete
        // both fields of every record.
        ProAnnotationReference record = {reference.kind, nullptr, nullptr};
        if (reference.kind == PRO_ANNOT_REF_SRF_COLLECTION) {
            record.collection = new ProCollectionObject{base, reference.surfaces, reference.count};
        } else {
            record.reference = new ProReferenceObject{base, reference.selection};
        }
        records.push_back(record);
    }
    // The records go into an array made by NewArray, whose count ArrayCount later reads when the
    // array is freed.
    return static_cast<ProAnnotationReference*>(NewArray(records));
}

std::vector<ProModelitem> AnnotationsOfType(ProMdl model, int type)
{
    std::vector<ProModelitem> items;
    for (const auto& annotation : model->annotations) {
        // Annotations keep model order; each item carries the requested type, the annotation's id
        // and the model as owner.
        if (annotation.type == type) {
            items.push_back({type, annotation.id, model});
        }
    }
    return items;
}

}  // namespace standin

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
    // Only a null drawing is accepted; any drawing handle gives PRO_TK_BAD_INPUTS.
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
    // A feature id of zero gives PRO_TK_E_NOT_FOUND instead of a feature handle.
    if (data->featureId == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    *feature = {PRO_FEATURE, data->featureId, element->owner};
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationelemReferencesCollect(const ProAnnotationElem* element, int, int,
                                            ProAnnotationReference** references)
{
    // The two int parameters are not read; the result depends only on the element.
    STANDIN_CALL("ProAnnotationelemReferencesCollect");
    const AnnotationElementData* data = ElementData(element);
    if (data == nullptr || references == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasReferences) {
        return PRO_TK_E_NOT_FOUND;
    }
    *references = standin::NewAnnotationReferenceArray(element->owner, data->references);
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationreferencearrayFree(ProAnnotationReference* references)
{
    auto release = [](ProAnnotationReference* array) {
        int count = standin::ArrayCount(array);
        for (int i = 0; i < count; ++i) {
            delete array[i].reference;
            delete array[i].collection;
        }
        // A negative count runs no deletes and makes the release report false.
        return count >= 0 && standin::FreeArray(array);
    };
    return standin::ReleaseCall("ProAnnotationreferencearrayFree", STANDIN_SITE, &references, release);
}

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
    // A style made without a height gives PRO_TK_E_NOT_FOUND and leaves height untouched.
    if (!style->hasHeight) {
        return PRO_TK_E_NOT_FOUND;
    }
    *height = style->height;
    return PRO_TK_NO_ERROR;
}

ProError ProTextStyleFree(ProTextStyle* style)
{
    return standin::ReleaseCall("ProTextStyleFree", STANDIN_SITE, style, [](ProTextStyle record) {
        delete record;
        return true;
    });
}

ProError ProSolidDefaulttextheightGet(ProMdl solid, double* height)
{
    STANDIN_CALL("ProSolidDefaulttextheightGet");
    if (solid == nullptr || height == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The default height is kept per solid; a solid without one gives PRO_TK_E_NOT_FOUND.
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
    // Plane ids are 1-based positions in the owner's annotationPlaneTypes: id 1 reads types[0],
    // and id 0 or an id past the end gives PRO_TK_E_NOT_FOUND.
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
    model->annotationPlaneTypes.push_back(kFlatToScreenByScreenPoint);
    *plane = {standin::ITEM_TYPE_ANNOTATION_PLANE, static_cast<int>(model->annotationPlaneTypes.size()), model};
    // The session journal records each created plane by model name and id.
    standin::Session::Get().Journal("ProAnnotationplaneFlatToScreenCreate " + standin::Utf16ToUtf8(model->name) + " " +
                                    std::to_string(plane->id));
    return PRO_TK_NO_ERROR;
}

namespace {

// The graphics for the state the window shows: the first entry of that
// state, or one that holds in every state; null when there is none.
const GraphicsData* GraphicsShown(const AnnotationData& annotation)
{
    // The shown state is read from the session on every call, so changing it changes what later
    // collections return.
    const ProModelitem& shown = standin::Session::Get().activeCombinedState;
    for (const auto& graphics : annotation.graphics) {
        // Entries are tried in list order and the first match wins; a stateId of 0 matches
        // whatever state is shown, and with no active combined state only such entries match. With
        // entries for state 5 then state 0, an active state 5 picks the first and state 7 the
        // second.
        if (graphics.stateId == 0 || (shown.owner != nullptr && graphics.stateId == shown.id)) {
            return &graphics;
        }
    }
    return nullptr;
}

void CopyPoint(const Point3& from, ProPoint3d to)
{
    for (int i = 0; i < 3; ++i) {
        to[i] = from[i];
    }
}

}  // namespace

ProError ProAnnotationGraphicentitiesAdvanceCollect(const ProAnnotation* annotation, int option,
                                                    ProGraphicentity** entities, void** extra)
{
    STANDIN_CALL("ProAnnotationGraphicentitiesAdvanceCollect");
    const AnnotationData* data = standin::AnnotationOf(annotation);
    // Only the advanced graphics option is accepted.
    if (data == nullptr || entities == nullptr || option != PRO_ANNOT_GRAPHICS_ADVANCED) {
        return PRO_TK_BAD_INPUTS;
    }
    const GraphicsData* graphics = GraphicsShown(*data);
    if (graphics == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProGraphicentity> handles;
    for (const auto& entity : graphics->entities) {
        // Each entity is copied into its own heap object, which ProGraphicentityProarrayFree
        // deletes before freeing the array.
        handles.push_back(new ProGraphicentityObject{entity});
    }
    *entities = static_cast<ProGraphicentity*>(standin::NewArray(handles));
    // The extra output is optional and, on success, is set to null whenever it is given.
    if (extra != nullptr) {
        *extra = nullptr;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityProarrayFree(ProGraphicentity* entities)
{
    return standin::ReleaseCall("ProGraphicentityProarrayFree", STANDIN_SITE, &entities, [](ProGraphicentity* array) {
        int count = standin::ArrayCount(array);
        for (int i = 0; i < count; ++i) {
            // Only the entity objects are deleted here, then the array itself.
            delete array[i];
        }
        return count >= 0 && standin::FreeArray(array);
    });
}

ProError ProGraphicentityTypeGet(ProGraphicentity entity, int* type)
{
    STANDIN_CALL("ProGraphicentityTypeGet");
    if (entity == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = entity->data.type;
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityTextGet(ProGraphicentity entity, ProWchar** text)
{
    STANDIN_CALL("ProGraphicentityTextGet");
    // Each getter checks the entity's type, so asking a line for text gives PRO_TK_BAD_INPUTS; the
    // text comes back as a new toolkit string.
    if (entity == nullptr || text == nullptr || entity->data.type != PRO_GRAPHICENTITY_TEXT) {
        return PRO_TK_BAD_INPUTS;
    }
    *text = standin::NewToolkitString(std::u16string_view(entity->data.text));
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityEndpointsGet(ProGraphicentity entity, ProPoint3d start, ProPoint3d end)
{
    STANDIN_CALL("ProGraphicentityEndpointsGet");
    if (entity == nullptr || start == nullptr || end == nullptr || entity->data.type != PRO_GRAPHICENTITY_LINE) {
        return PRO_TK_BAD_INPUTS;
    }
    // A line uses the first two stored points and a triangle the first three.
    CopyPoint(entity->data.points[0], start);
    CopyPoint(entity->data.points[1], end);
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityVerticesGet(ProGraphicentity entity, ProPoint3d first, ProPoint3d second, ProPoint3d third)
{
    STANDIN_CALL("ProGraphicentityVerticesGet");
    if (entity == nullptr || first == nullptr || second == nullptr || third == nullptr ||
        entity->data.type != PRO_GRAPHICENTITY_TRIANGLE) {
        return PRO_TK_BAD_INPUTS;
    }
    CopyPoint(entity->data.points[0], first);
    CopyPoint(entity->data.points[1], second);
    CopyPoint(entity->data.points[2], third);
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityTextOutlineGet(ProGraphicentity entity, ProPoint3d*** polylines)
{
    STANDIN_CALL("ProGraphicentityTextOutlineGet");
    if (entity == nullptr || polylines == nullptr || entity->data.type != PRO_GRAPHICENTITY_TEXT_OUTLINE) {
        return PRO_TK_BAD_INPUTS;
    }
    // A text-outline entity may still have no outline, which gives PRO_TK_E_NOT_FOUND.
    if (!entity->data.hasOutline) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProPoint3d*> lines;
    for (const auto& polyline : entity->data.polylines) {
        // Each polyline becomes its own array, and the outer array holds these arrays in the
        // stored order.
        lines.push_back(static_cast<ProPoint3d*>(standin::NewArray(polyline)));
    }
    *polylines = static_cast<ProPoint3d**>(standin::NewArray(lines));
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityColorGet(ProGraphicentity entity, ProColor* color)
{
    STANDIN_CALL("ProGraphicentityColorGet");
    if (entity == nullptr || color == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An entity without a colour of its own shows the colour of its type.
    constexpr int kColorByType = 1;
    color->method = entity->data.hasColor ? PRO_COLOR_METHOD_RGB : kColorByType;
    const Point3& rgb = entity->data.color;
    // The stored RGB values are copied whatever the method, so a by-type colour still carries
    // them.
    color->rgb = {rgb[0], rgb[1], rgb[2]};
    return PRO_TK_NO_ERROR;
}

ProError ProAnnotationNeedsConversion(const ProAnnotation* annotation, ProBoolean* needsConversion)
{
    STANDIN_CALL("ProAnnotationNeedsConversion");
    const AnnotationData* data = standin::AnnotationOf(annotation);
    if (data == nullptr || needsConversion == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *needsConversion = data->setDatumTag.needsConversion ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}
