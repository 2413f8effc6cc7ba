// The graphic entities of an annotation: what it shows while the session's
// window shows one combined state, so graphics collected in another state
// come out different, or not at all.
#include "ProAnnotation.h"
#include "ProString.h"
#include "annotation_objects.h"
#include "arrays.h"
#include "model_items.h"
#include "session.h"
#include "toolkit_strings.h"

namespace {

// The graphics for the state the window shows: the first entry of that
// state, or one that holds in every state; null when there is none.
const GraphicsData* GraphicsShown(const AnnotationData& annotation)
{
    // The first matching entry wins, so an entry for every state (stateId 0) listed before a
    // state-specific entry hides it. With no active state the owner is null, and only stateId 0
    // entries match.
    const ProModelitem& shown = standin::Session::Get().activeCombinedState;
    for (const auto& graphics : annotation.graphics) {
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
    // Only the advanced graphics option is served, and any other option is bad input.
    if (data == nullptr || entities == nullptr || option != PRO_ANNOT_GRAPHICS_ADVANCED) {
        return PRO_TK_BAD_INPUTS;
    }
    const GraphicsData* graphics = GraphicsShown(*data);
    // When the annotation has no entry for the shown state and none for every state, it shows
    // nothing, and the call reports not found without making an array.
    if (graphics == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProGraphicentity> handles;
    for (const auto& entity : graphics->entities) {
        // Each entity becomes a new object holding a copy of its data.
        // ProGraphicentityProarrayFree deletes these objects together with the array.
        handles.push_back(new ProGraphicentityObject{entity});
    }
    *entities = static_cast<ProGraphicentity*>(standin::NewArray(handles));
    // The extra output is optional, and when it is given it is set to null.
    if (extra != nullptr) {
        *extra = nullptr;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProGraphicentityProarrayFree(ProGraphicentity* entities)
{
    STANDIN_CALL("ProGraphicentityProarrayFree");
    int count = standin::ArrayCount(entities);
    if (count < 0) {
        return PRO_TK_BAD_INPUTS;
    }
    for (int i = 0; i < count; ++i) {
        // Each handle in the array is deleted before the array itself is freed.
        delete entities[i];
    }
    standin::FreeArray(entities);
    return PRO_TK_NO_ERROR;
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
    // Each getter accepts only entities of its own type, so asking a line for its text returns bad
    // input. The text comes back as a new toolkit string that the caller frees.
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
    // A line uses points 0 and 1, and the triangle getter below uses points 0 to 2.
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
    // A text outline entity without outline data reports not found.
    if (!entity->data.hasOutline) {
        return PRO_TK_E_NOT_FOUND;
    }
    // Each polyline becomes its own toolkit array, and those arrays are gathered into an outer
    // array. Every inner array and the outer one are separate arrays, each live until it is freed.
    std::vector<ProPoint3d*> lines;
    for (const auto& polyline : entity->data.polylines) {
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
    // The rgb values are copied even when the colour method is by type.
    color->method = entity->data.hasColor ? PRO_COLOR_METHOD_RGB : kColorByType;
    const Point3& rgb = entity->data.color;
    color->rgb = {rgb[0], rgb[1], rgb[2]};
    return PRO_TK_NO_ERROR;
}
