// The readers of the keys of a model file, one per area of the model.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/standin/model/json_reader.h"
#include "platform/standin/model/model_data.h"

namespace standin {

void ReadFeatures(const JsonNode& list, ProMdlObject& model);
void ReadSurfaces(const JsonNode& list, ProMdlObject& model);
void ReadVariantFeatureFlag(const JsonNode& value, ProMdlObject& model);
void ReadVariantFeaturePath(const JsonNode& value, ProMdlObject& model);
void ReadUnits(const JsonNode& object, ProMdlObject& model);
void ReadAppearance(const JsonNode& value, ProMdlObject& model);
void ReadOccurrenceColors(const JsonNode& list, ProMdlObject& model);
void ReadCommonName(const JsonNode& value, ProMdlObject& model);
void ReadModelParameters(const JsonNode& list, ProMdlObject& model);
void ReadCombinedStates(const JsonNode& list, ProMdlObject& model);
void ReadSimplifiedReps(const JsonNode& list, ProMdlObject& model);
void ReadDefaultEnvelopeRep(const JsonNode& value, ProMdlObject& model);
void ReadExploded(const JsonNode& value, ProMdlObject& model);
void ReadAnnotations(const JsonNode& list, ProMdlObject& model);
void ReadDefaultTextHeight(const JsonNode& value, ProMdlObject& model);

// Annotation pieces the annotation kinds share.
std::vector<AnnotationReferenceData> ReadAnnotationReferences(const JsonNode& list);

// The data of set datum tags, dimensions and detail symbols, and the
// annotation planes they name (given their ids in the model's list).
void ReadSetDatumTag(const JsonNode& object, AnnotationData& annotation);
void ReadDimension(const JsonNode& object, AnnotationData& annotation);
void ReadSymbol(const JsonNode& object, AnnotationData& annotation);
void AddAnnotationKindPlanes(AnnotationData& annotation, ProMdlObject& model);

// A selection's "path", or null for a path the session cannot tell.
void ReadSelectionPath(const JsonNode& value, SelectionData& selection);

// {"type": T, "id": I, "model": FILE, "path": PATH, "hasItem": B} and lists of them.
SelectionData ReadSelection(const JsonNode& object);
std::vector<SelectionData> ReadSelections(const JsonNode& list);

// Four points, or null (empty) for an envelope the session cannot tell; and
// a list of them, one per line of text.
std::vector<Point3> ReadEnvelope(const JsonNode& value);
std::vector<std::vector<Point3>> ReadEnvelopes(const JsonNode& list);

// An annotation's "gtol": a geometric tolerance's data.
void ReadGtol(const JsonNode& object, GtolData& gtol);
void ReadBodies(const JsonNode& list, ProMdlObject& model);
void ReadCables(const JsonNode& list, ProMdlObject& model);
void ReadHarnessFiles(const JsonNode& list, ProMdlObject& model);
void ReadHarnessTessellationFailure(const JsonNode& value, ProMdlObject& model);

// [{"name": N, "type": T, "value": V, "unit": U, "readable": B}, ...]
std::vector<ParameterData> ReadParameters(const JsonNode& list);

// [r, g, b], each from 0 to 1.
std::array<double, 3> ReadColor(const JsonNode& list);

// An item's "name": a text, or null for a name the session cannot tell.
void ReadItemName(const JsonNode& value, ItemData& item);

// {"vertices": [[x, y, z], ...], "normals": [...], "facets": [[i, j, k], ...]}
TessellationData ReadTessellation(const JsonNode& object);

// {"kind": "rectangle" | "cylinder" | "sphere", ...}: an analytic mesh.
ShapeData ReadShape(const JsonNode& object);

// Surfaces, each with its mesh and colours.
std::vector<SurfaceData> ReadSurfaceList(const JsonNode& list);

// A mesh comes from "tessellation" or from "shape", never both.
void CheckMeshSource(const JsonNode& object);

// {"root": FILE, "componentIds": [ID, ...]}, at most PRO_MAX_ASSEM_LEVEL ids.
PathData ReadPath(const JsonNode& object);

// [ID, ...]: component feature ids, from a root model down.
std::vector<int> ReadComponentIds(const JsonNode& list);
// [N, ...]
std::vector<int> ReadIntegers(const JsonNode& list);
void ReadFamilyTable(const JsonNode& list, ProMdlObject& model);

// Supplemental geometry.
void ReadAxes(const JsonNode& list, ProMdlObject& model);
void ReadCsys(const JsonNode& list, ProMdlObject& model);
void ReadPoints(const JsonNode& list, ProMdlObject& model);
void ReadCurves(const JsonNode& list, ProMdlObject& model);
void ReadEdges(const JsonNode& list, ProMdlObject& model);
void ReadQuilts(const JsonNode& list, ProMdlObject& model);
// [{"KIND": ID}, ...]: a feature's geometry items in its order.
std::vector<GeomitemRef> ReadGeomitemRefs(const JsonNode& list);
// The checks of references within the model, made once it is indexed.
// Every item a feature names must be one of the model's own.
void CheckGeomitemRefs(const ProMdlObject& model);
// [{"location": MATRIX, "entities": [...]}, ...]: a sketched feature's sections.
std::vector<SectionData> ReadSections(const JsonNode& list);
// [{"id": N, "name": T, "display": D, "items": [...]}, ...]
void ReadLayers(const JsonNode& list, ProMdlObject& model);
// {"type": T, "id": N} with "model": FILE or "path": PATH (not both).
LayerItemData ReadLayerItem(const JsonNode& object);
// Four rows of four numbers; `what` is the error for any other shape.
Matrix4 ReadMatrix4(const JsonNode& value, const char* what);
// [x, y, z], [x, y] and lists of [x, y, z].
Point3 ReadPoint3(const JsonNode& list);
Point2 ReadPoint2(const JsonNode& list);
std::vector<Point3> ReadPoints3(const JsonNode& list);

// Cross sections; their planes must be surfaces of the model.
void ReadCrossSections(const JsonNode& list, ProMdlObject& model);
void CheckCrossSectionPlanes(const ProMdlObject& model);

void ReadExplodeStates(const JsonNode& list, ProMdlObject& model);

// Layer states; their layers must be layers of the model.
void ReadLayerStates(const JsonNode& list, ProMdlObject& model);
void CheckLayerStateLayers(const ProMdlObject& model);
// [{"path": [ID, ...], "quilts": [ID, ...], "curves": [ID, ...]}, ...]
void ReadDisplayedEntities(const JsonNode& list, ProMdlObject& model);

enum class IdCheck { AboveZero, AboveZeroAndUnique };

// A list of model items of one kind, each read with `keys` and given
// `itemType`, with an "id" above 0 (and, where asked, unlike the ids before
// it); `what` names the kind in errors ("feature").
template <typename Item, size_t N>
std::vector<Item> ReadItems(const JsonNode& list, const KeyReader<Item> (&keys)[N], int itemType, const char* what,
                            IdCheck ids)
{
    std::vector<Item> items;
    std::unordered_set<int> seenIds;
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode entry = list.At(i);
        Item item;
        item.type = itemType;
        ReadKeys(entry, keys, item);
        if (item.id <= 0) {
            entry.Fail(std::string("a ") + what + " needs an \"id\" above 0");
        }
        bool seen = ids == IdCheck::AboveZeroAndUnique && !seenIds.insert(item.id).second;
        if (seen) {
            entry.Fail(std::string("two ") + what + "s have the same id");
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace standin
