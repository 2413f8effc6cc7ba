// "annotations" and "defaultTextHeight": the model's annotations with their
// elements, references, graphics and, for notes, text and placement.
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "ProAnnotation.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// [x, y, z]; null stands for a coordinate that is not a number.
Point3 ReadPoint(const JsonNode& list)
{
    // Any size other than three fails, null included.
    if (list.Size() != 3) {
        list.Fail("a point is three numbers");
    }
    Point3 point = {};
    for (size_t i = 0; i < 3; ++i) {
        JsonNode coordinate = list.At(i);
        // For example, [1, null, 2] gives (1, NaN, 2).
        point[i] = coordinate.IsNull() ? std::numeric_limits<double>::quiet_NaN() : coordinate.Double();
    }
    return point;
}

std::vector<Point3> ReadPoints(const JsonNode& list)
{
    std::vector<Point3> points;
    for (size_t i = 0; i < list.Size(); ++i) {
        points.push_back(ReadPoint(list.At(i)));
    }
    return points;
}

std::vector<std::u16string> ReadLines(const JsonNode& list)
{
    std::vector<std::u16string> lines;
    for (size_t i = 0; i < list.Size(); ++i) {
        lines.push_back(WideString(list.At(i)));
    }
    return lines;
}

constexpr KeyReader<SelectionData> kSelectionKeys[] = {
    {"type", [](const JsonNode& v, SelectionData& s) { s.type = v.Int(); }},
    {"id", [](const JsonNode& v, SelectionData& s) { s.id = v.Int(); }},
    {"model", [](const JsonNode& v, SelectionData& s) { s.modelFile = v.String(); }},
    {"hasItem", [](const JsonNode& v, SelectionData& s) { s.hasItem = v.Bool(); }},
    {"path", [](const JsonNode& v, SelectionData& s) { ReadSelectionPath(v, s); }},
};

constexpr KeyReader<AnnotationReferenceData> kReferenceKeys[] = {
    {"kind", [](const JsonNode& v, AnnotationReferenceData& r) { r.kind = v.Int(); }},
    {"selection", [](const JsonNode& v, AnnotationReferenceData& r) { ReadKeys(v, kSelectionKeys, r.selection); }},
    {"surfaces", [](const JsonNode& v, AnnotationReferenceData& r) { r.surfaces = ReadSelections(v); }},
    {"count", [](const JsonNode& v, AnnotationReferenceData& r) { r.count = v.Int(); }},
};

void ReadReferences(const JsonNode& list, AnnotationElementData& element)
{
    // null clears hasReferences and leaves the list empty; an empty list [] sets hasReferences
    // with no entries.
    element.hasReferences = !list.IsNull();
    if (element.hasReferences) {
        element.references = ReadAnnotationReferences(list);
    }
}

constexpr KeyReader<AnnotationElementData> kElementKeys[] = {
    {"id", [](const JsonNode& v, AnnotationElementData& e) { e.id = v.Int(); }},
    {"name", [](const JsonNode& v, AnnotationElementData& e) { ReadItemName(v, e); }},
    {"primary", [](const JsonNode& v, AnnotationElementData& e) { e.primary = v.Bool(); }},
    {"feature", [](const JsonNode& v, AnnotationElementData& e) { e.featureId = v.Int(); }},
    {"parameters", [](const JsonNode& v, AnnotationElementData& e) { e.parameters = ReadParameters(v); }},
    {"references", ReadReferences},
};

void ReadColorOf(const JsonNode& value, GraphicEntityData& entity)
{
    entity.hasColor = !value.IsNull();
    if (entity.hasColor) {
        entity.color = ReadColor(value);
    }
}

void ReadPolylines(const JsonNode& list, GraphicEntityData& entity)
{
    entity.hasOutline = !list.IsNull();
    // null clears hasOutline and skips the loop; [] sets hasOutline with no polylines.
    for (size_t i = 0; entity.hasOutline && i < list.Size(); ++i) {
        entity.polylines.push_back(ReadPoints(list.At(i)));
    }
}

constexpr KeyReader<GraphicEntityData> kEntityKeys[] = {
    {"type", [](const JsonNode& v, GraphicEntityData& e) { e.type = v.Int(); }},
    {"text", [](const JsonNode& v, GraphicEntityData& e) { e.text = WideString(v); }},
    {"points", [](const JsonNode& v, GraphicEntityData& e) { e.points = ReadPoints(v); }},
    {"polylines", ReadPolylines},
    {"color", ReadColorOf},
};

void ReadEntities(const JsonNode& list, GraphicsData& graphics)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        GraphicEntityData entity;
        ReadKeys(list.At(i), kEntityKeys, entity);
        // A line needs 2 points and a triangle 3; 0 means no count is checked for other types. For
        // example, a line with three points fails on its own entry.
        size_t wanted = entity.type == PRO_GRAPHICENTITY_LINE ? 2 : entity.type == PRO_GRAPHICENTITY_TRIANGLE ? 3 : 0;
        if (wanted != 0 && entity.points.size() != wanted) {
            list.At(i).Fail("a line has two points and a triangle three");
        }
        graphics.entities.push_back(entity);
    }
}

constexpr KeyReader<GraphicsData> kGraphicsKeys[] = {
    {"state", [](const JsonNode& v, GraphicsData& g) { g.stateId = v.Int(); }},
    {"entities", ReadEntities},
};

void ReadGraphics(const JsonNode& list, AnnotationData& annotation)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        GraphicsData graphics;
        ReadKeys(list.At(i), kGraphicsKeys, graphics);
        annotation.graphics.push_back(graphics);
    }
}

// null: a plane whose placement cannot tell it.
void ReadPlaneType(const JsonNode& value, NotePlacementData& placement)
{
    placement.hasPlane = !value.IsNull();
    // For null, hasPlane is false and planeType is set to 0.
    placement.planeType = placement.hasPlane ? value.Int() : 0;
}

constexpr KeyReader<NotePlacementData> kPlacementKeys[] = {
    {"leaders", [](const JsonNode& v, NotePlacementData& p) { p.leaders = ReadSelections(v); }},
    {"planeType", ReadPlaneType},
};

constexpr KeyReader<NoteData> kNoteKeys[] = {
    {"lines", [](const JsonNode& v, NoteData& n) { n.lines = ReadLines(v); }},
    {"symbolicLines", [](const JsonNode& v, NoteData& n) { n.symbolicLines = ReadLines(v); }},
    {"placement",
     [](const JsonNode& v, NoteData& n) {
         // placed tells ReadAnnotations that this note has a placement whose plane may need an id.
         n.placed = true;
         ReadKeys(v, kPlacementKeys, n.placement);
     }},
    {"envelopes", [](const JsonNode& v, NoteData& n) { n.envelopes = ReadEnvelopes(v); }},
};

void ReadElement(const JsonNode& value, AnnotationData& annotation)
{
    annotation.hasElement = true;
    // The type is fixed here and not read from the file; FindItem reaches elements through this
    // same type.
    annotation.element.type = PRO_ANNOTATION_ELEM;
    ReadKeys(value, kElementKeys, annotation.element);
    // The id is checked only after every key is read, so an element whose id is not above 0 at
    // that point fails.
    if (annotation.element.id <= 0) {
        value.Fail("an annotation element needs an \"id\" above 0");
    }
}

constexpr KeyReader<AnnotationData> kAnnotationKeys[] = {
    {"id", [](const JsonNode& v, AnnotationData& a) { a.id = v.Int(); }},
    {"type", [](const JsonNode& v, AnnotationData& a) { a.type = v.Int(); }},
    {"name", [](const JsonNode& v, AnnotationData& a) { ReadItemName(v, a); }},
    {"inactive", [](const JsonNode& v, AnnotationData& a) { a.inactive = v.Bool(); }},
    {"shown", [](const JsonNode& v, AnnotationData& a) { a.shown = v.Bool(); }},
    {"element", ReadElement},
    {"textHeight",
     [](const JsonNode& v, AnnotationData& a) {
         a.hasTextHeight = true;
         a.textHeight = v.Double();
     }},
    {"graphics", ReadGraphics},
    {"note", [](const JsonNode& v, AnnotationData& a) { ReadKeys(v, kNoteKeys, a.note); }},
    {"setDatumTag", ReadSetDatumTag},
    {"dimension", ReadDimension},
    {"symbol", ReadSymbol},
    {"surfaceFinishReferences",
     [](const JsonNode& v, AnnotationData& a) { a.surfaceFinishReferences = ReadSelections(v); }},
    {"gtol", [](const JsonNode& v, AnnotationData& a) { ReadGtol(v, a.gtol); }},
};

}  // namespace

std::vector<AnnotationReferenceData> ReadAnnotationReferences(const JsonNode& list)
{
    std::vector<AnnotationReferenceData> references;
    for (size_t i = 0; i < list.Size(); ++i) {
        AnnotationReferenceData reference;
        ReadKeys(list.At(i), kReferenceKeys, reference);
        references.push_back(reference);
    }
    return references;
}

SelectionData ReadSelection(const JsonNode& object)
{
    SelectionData selection;
    ReadKeys(object, kSelectionKeys, selection);
    return selection;
}

std::vector<SelectionData> ReadSelections(const JsonNode& list)
{
    std::vector<SelectionData> selections;
    for (size_t i = 0; i < list.Size(); ++i) {
        selections.push_back(ReadSelection(list.At(i)));
    }
    return selections;
}

std::vector<std::vector<Point3>> ReadEnvelopes(const JsonNode& list)
{
    std::vector<std::vector<Point3>> envelopes;
    for (size_t i = 0; i < list.Size(); ++i) {
        envelopes.push_back(ReadEnvelope(list.At(i)));
    }
    return envelopes;
}

std::vector<Point3> ReadEnvelope(const JsonNode& value)
{
    // A null envelope becomes an empty point list, so a list of envelopes can hold nulls next to
    // full envelopes.
    if (value.IsNull()) {
        return {};
    }
    // Any envelope that is not null must have exactly four points.
    if (value.Size() != 4) {
        value.Fail("an envelope is four points, or null");
    }
    return ReadPoints(value);
}

void ReadSelectionPath(const JsonNode& value, SelectionData& selection)
{
    // For null, hasPath is false and the path is left as it was.
    selection.hasPath = !value.IsNull();
    if (selection.hasPath) {
        selection.path = ReadPath(value);
    }
}

void ReadAnnotations(const JsonNode& list, ProMdlObject& model)
{
    // The item type comes from each entry; 0 until read.
    model.annotations = ReadItems(list, kAnnotationKeys, 0, "annotation", IdCheck::AboveZero);
    std::unordered_set<std::uint64_t> seenKeys;
    for (size_t i = 0; i < model.annotations.size(); ++i) {
        AnnotationData& annotation = model.annotations[i];
        if (annotation.type <= 0) {
            // The type is checked after reading, because ReadItems was given 0 and each entry must
            // set its own type.
            list.At(i).Fail("an annotation needs an item \"type\" above 0");
        }
        // A failed insert means the pair was already seen. For example, two type-5 annotations
        // with id 3 fail, while type 5 and type 6 with id 3 both pass.
        if (!seenKeys.insert(TypedIdKey(annotation.type, annotation.id)).second) {
            list.At(i).Fail("two annotations of one type have the same id");
        }
        NotePlacementData& placement = annotation.note.placement;
        // Plane ids are given in list order, the note's plane first and then the tag and symbol
        // planes. If the first annotation has a placed note and a symbol, both with planes, they
        // get 1 and 2.
        if (annotation.note.placed && placement.hasPlane) {
            model.annotationPlaneTypes.push_back(placement.planeType);
            placement.planeId = static_cast<int>(model.annotationPlaneTypes.size());
        }
        AddAnnotationKindPlanes(annotation, model);
    }
}

void ReadDefaultTextHeight(const JsonNode& value, ProMdlObject& model)
{
    // The flag tells a stated height apart from the default.
    model.hasDefaultTextHeight = true;
    model.defaultTextHeight = value.Double();
}

}  // namespace standin
