/*
 * Writes an annotation's graphic entities under "Graphics", optionally collecting again after
 * activating the recorded default combined state. Each entity is dispatched by type to a writer
 * for text, line, triangle or text outline, which counts it and writes one element with its colour
 * and points. The per-type counts and the total are set on "Graphics" after the loop. Toolkit
 * arrays fetched along the way are freed by a ReleaseGuard on every return path.
 */
#include "writer/annotations/annotation_graphics.h"

#include <tinyxml.h>

#include <cmath>

#include "ProArray.h"
#include "ProCombstate.h"
#include "ProString.h"
#include "core/log_channel.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/model_getters.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// Per-type tallies for the counting attributes. Entities of other types, or whose type cannot be
// read, appear in "numEntities" only, so 5 entities with one unreadable type give numEntities 5
// and counts summing to 4.
struct EntityCounts {
    int texts = 0;
    int lines = 0;
    int outlines = 0;
    int triangles = 0;
};

ProError CollectEntities(const ProAnnotation& annotation, ProGraphicentity*& entities)
{
    entities = nullptr;
    ProError status =
        ProAnnotationGraphicentitiesAdvanceCollect(&annotation, PRO_ANNOT_GRAPHICS_ADVANCED, &entities, nullptr);
    if (status != PRO_TK_NO_ERROR) {
        // A failed collect leaves no array for the caller's guard to free.
        entities = nullptr;
    }
    return status;
}

void WriteText(ProGraphicentity entity)
{
    ProWchar* text = nullptr;
    if (ProGraphicentityTextGet(entity, &text) != PRO_TK_NO_ERROR || text == nullptr) {
        return;
    }
    ElementScope element("Text");
    element->SetAttribute("text", WideToUtf8(text));
    // Released only after the text has been converted into the attribute.
    ToolkitStringRelease(text);
}

bool AnyNotANumber(const ProPoint3d start, const ProPoint3d end)
{
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(start[i]) || std::isnan(end[i])) {
            return true;
        }
    }
    return false;
}

void WriteLine(ProGraphicentity entity, const ProAnnotation& annotation)
{
    ProPoint3d start = {};
    ProPoint3d end = {};
    if (ProGraphicentityEndpointsGet(entity, start, end) != PRO_TK_NO_ERROR) {
        return;
    }
    // Non-numeric endpoints are logged and give no "Line" element, though the entity still counts
    // in "numLines".
    if (AnyNotANumber(start, end)) {
        LogWarning("Graphic line entity for annotation \"{}\" skipped for non-numeric coordinates",
                   GetModelitemName(annotation));
        return;
    }
    ElementScope element("Line");
    WriteGraphicEntityColor(entity);
    WritePointAttribute("p1", start);
    WritePointAttribute("p2", end);
}

void WriteTriangle(ProGraphicentity entity)
{
    ProPoint3d vertices[3] = {};
    if (ProGraphicentityVerticesGet(entity, vertices[0], vertices[1], vertices[2]) != PRO_TK_NO_ERROR) {
        return;
    }
    ElementScope element("Triangle");
    WriteGraphicEntityColor(entity);
    WritePointAttribute("p1", vertices[0]);
    WritePointAttribute("p2", vertices[1]);
    WritePointAttribute("p3", vertices[2]);
}

void WriteOutline(ProGraphicentity entity)
{
    ProPoint3d** polylines = nullptr;
    if (ProGraphicentityTextOutlineGet(entity, &polylines) != PRO_TK_NO_ERROR || polylines == nullptr) {
        return;
    }
    int count = 0;
    // A list that cannot be sized writes an "Outline" with no "Points".
    bool sized = ProArraySizeGet(polylines, &count) == PRO_TK_NO_ERROR && count >= 0;
    if (!sized) {
        count = 0;
    }
    // Set up before anything is written, so the polylines and their list are freed on every
    // return.
    ReleaseGuard free([&] {
        // Each polyline is ours to free even when the list could not be sized
        // for the description: ask for its size once more.
        int held = sized ? count : ToolkitArraySize(polylines);
        for (int i = 0; i < held; ++i) {
            if (polylines[i] != nullptr) {
                ProArray polyline = polylines[i];
                ProArrayFree(&polyline);
            }
        }
        ProArray list = polylines;
        ProArrayFree(&list);
    });
    ElementScope element("Outline");
    WriteGraphicEntityColor(entity);
    for (int i = 0; i < count; ++i) {
        // Each polyline becomes one "Points" element sized by its own toolkit array, passed along
        // with metresPerModelUnit.
        WritePointListElement("Points", ToolkitArraySize(polylines[i]), polylines[i], metresPerModelUnit);
    }
}

void WriteEntity(ProGraphicentity entity, const ProAnnotation& annotation, EntityCounts& counts)
{
    int type = -1;
    if (ProGraphicentityTypeGet(entity, &type) != PRO_TK_NO_ERROR) {
        return;  // counts in "numEntities" only
    }
    switch (type) {
    case PRO_GRAPHICENTITY_TEXT:
        ++counts.texts;
        WriteText(entity);
        break;
    case PRO_GRAPHICENTITY_LINE:
        ++counts.lines;
        WriteLine(entity, annotation);
        break;
    case PRO_GRAPHICENTITY_TRIANGLE:
        ++counts.triangles;
        WriteTriangle(entity);
        break;
    case PRO_GRAPHICENTITY_TEXT_OUTLINE:
        ++counts.outlines;
        WriteOutline(entity);
        break;
    default:
        break;
    }
}

}  // namespace

void WriteAnnotationGraphics(const ProAnnotation& annotation, bool retry)
{
    // Opened first, so a failed collect still leaves an empty "Graphics".
    ElementScope graphics("Graphics");
    ProGraphicentity* entities = nullptr;
    // Declared before collecting, so the entity array is freed after the loop as well as on the
    // early return.
    ReleaseGuard free([&] {
        if (entities != nullptr) {
            ProGraphicentityProarrayFree(entities);
        }
    });
    ProError status = CollectEntities(annotation, entities);
    // Only a failed first collect with retry set leads to a second attempt; without retry the
    // failure returns at once.
    if (status != PRO_TK_NO_ERROR && retry) {
        // Without a recorded default state there is nothing to activate.
        if (defaultCombinedState.owner != nullptr) {
            ProCombstateActivate(&defaultCombinedState);
            // The state activated for the last annotation is active no more.
            lastActivatedStateId = -1;
        }
        status = CollectEntities(annotation, entities);
    }
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    int count = ToolkitArraySize(entities);
    graphics->SetAttribute("numEntities", count);
    EntityCounts counts;
    for (int i = 0; i < count; ++i) {
        WriteEntity(entities[i], annotation, counts);
    }
    graphics->SetAttribute("numTexts", counts.texts);
    graphics->SetAttribute("numLines", counts.lines);
    graphics->SetAttribute("numOutlines", counts.outlines);
    graphics->SetAttribute("numTriangles", counts.triangles);
}

void WriteGraphicEntityColor(ProGraphicentity entity)
{
    ProColor color = {};
    // A colour given by any other method writes no "color" attribute.
    if (ProGraphicentityColorGet(entity, &color) == PRO_TK_NO_ERROR && color.method == PRO_COLOR_METHOD_RGB) {
        WriteColorAttribute("color", color.rgb);
    }
}
