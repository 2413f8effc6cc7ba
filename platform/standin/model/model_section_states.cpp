// "combinedStates", "simplifiedReps", "defaultEnvelopeRep" and "exploded":
// the model's named states and the state it is loaded in.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// true or false, or null for a test that fails.
void ReadDefaultFlag(const JsonNode& value, CombinedStateData& state)
{
    // The && stops Bool from being asked of a null. So null gives defaultTestFails true and
    // isDefault false, true gives false and true, and false gives false and false.
    state.defaultTestFails = value.IsNull();
    state.isDefault = !state.defaultTestFails && value.Bool();
}

constexpr KeyReader<StateReferenceData> kReferenceKeys[] = {
    {"type", [](const JsonNode& v, StateReferenceData& r) { r.type = v.Int(); }},
    {"id", [](const JsonNode& v, StateReferenceData& r) { r.id = v.Int(); }},
    {"zone", [](const JsonNode& v, StateReferenceData& r) { r.zone = v.Bool(); }},
};

// References are appended in list order, and their ids and types are not checked here.
void ReadReferences(const JsonNode& list, CombinedStateData& state)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        StateReferenceData reference;
        ReadKeys(list.At(i), kReferenceKeys, reference);
        state.references.push_back(reference);
    }
}

constexpr KeyReader<StateAnnotationData> kStateAnnotationKeys[] = {
    {"type", [](const JsonNode& v, StateAnnotationData& a) { a.type = v.Int(); }},
    {"id", [](const JsonNode& v, StateAnnotationData& a) { a.id = v.Int(); }},
    {"model", [](const JsonNode& v, StateAnnotationData& a) { a.modelFile = v.String(); }},
    {"status", [](const JsonNode& v, StateAnnotationData& a) { a.status = v.Int(); }},
};

// Annotations are appended in list order. "model" is stored as a plain file string, not as a path.
void ReadStateAnnotations(const JsonNode& list, CombinedStateData& state)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        StateAnnotationData annotation;
        ReadKeys(list.At(i), kStateAnnotationKeys, annotation);
        state.annotations.push_back(annotation);
    }
}

// "name" goes through ReadItemName, so a null name is accepted. Both matrices go through
// ReadMatrix4 with the same error text.
constexpr KeyReader<CombinedStateData> kCombinedStateKeys[] = {
    {"id", [](const JsonNode& v, CombinedStateData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, CombinedStateData& s) { ReadItemName(v, s); }},
    {"isDefault", ReadDefaultFlag},
    {"references", ReadReferences},
    {"clipOption", [](const JsonNode& v, CombinedStateData& s) { s.clipOption = v.Int(); }},
    {"explode", [](const JsonNode& v, CombinedStateData& s) { s.explode = v.Bool(); }},
    {"supplGeomState", [](const JsonNode& v, CombinedStateData& s) { s.supplGeomState = v.Int(); }},
    {"explodeState", [](const JsonNode& v, CombinedStateData& s) { s.explodeStateId = v.Int(); }},
    {"viewMatrix", [](const JsonNode& v, CombinedStateData& s) { s.viewMatrix = ReadMatrix4(v, "a matrix is four rows of four numbers"); }},
    {"windowMatrix", [](const JsonNode& v, CombinedStateData& s) { s.windowMatrix = ReadMatrix4(v, "a matrix is four rows of four numbers"); }},
    {"annotations", ReadStateAnnotations},
};

// "path" goes through ReadComponentIds, which fails beyond PRO_MAX_ASSEM_LEVEL ids.
constexpr KeyReader<SimprepItemData> kSimprepItemKeys[] = {
    {"path", [](const JsonNode& v, SimprepItemData& i) { i.componentIds = ReadComponentIds(v); }},
    {"action", [](const JsonNode& v, SimprepItemData& i) { i.action = v.Int(); }},
    {"substitute", [](const JsonNode& v, SimprepItemData& i) { i.substituteId = v.Int(); }},
};

void ReadSimprepItems(const JsonNode& list, SimprepData& simprep)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        SimprepItemData item;
        ReadKeys(list.At(i), kSimprepItemKeys, item);
        simprep.items.push_back(item);
    }
}

constexpr KeyReader<SimprepData> kSimprepDataKeys[] = {
    {"defaultAction", [](const JsonNode& v, SimprepData& s) { s.defaultAction = v.Int(); }},
    {"items", ReadSimprepItems},
};

// The representation's data: what it does with each component.
void ReadSimprepData(const JsonNode& object, SimprepData& simprep)
{
    // hasData is set before the keys are read, so even an empty object {} counts as data being
    // present.
    simprep.hasData = true;
    ReadKeys(object, kSimprepDataKeys, simprep);
}

// A representation's own "data" object is read by ReadSimprepData into the same SimprepData.
constexpr KeyReader<SimprepData> kSimprepKeys[] = {
    {"id", [](const JsonNode& v, SimprepData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, SimprepData& s) { ReadItemName(v, s); }},
    {"type", [](const JsonNode& v, SimprepData& s) { s.repType = v.Int(); }},
    {"model", [](const JsonNode& v, SimprepData& s) { s.modelFile = v.String(); }},
    {"isDefault", [](const JsonNode& v, SimprepData& s) { s.isDefault = v.Bool(); }},
    {"data", ReadSimprepData},
};

}  // namespace

void ReadCombinedStates(const JsonNode& list, ProMdlObject& model)
{
    // ReadItems gives every state ITEM_TYPE_COMBINED_STATE and fails on an id of 0 or below, or on
    // a repeated id. For example, ids 1, 2, 2 fail at the third entry.
    model.combinedStates = ReadItems(list, kCombinedStateKeys, ITEM_TYPE_COMBINED_STATE, "combined state",
                                     IdCheck::AboveZeroAndUnique);
}

void ReadSimplifiedReps(const JsonNode& list, ProMdlObject& model)
{
    // The same checks as for combined states apply here: ids above 0 and unique among the
    // representations.
    model.simplifiedReps = ReadItems(list, kSimprepKeys, ITEM_TYPE_SIMPREP, "simplified representation",
                                     IdCheck::AboveZeroAndUnique);
}

void ReadDefaultEnvelopeRep(const JsonNode& value, ProMdlObject& model)
{
    // The file name is stored as written, without being resolved against any directory.
    model.defaultEnvelopeRepFile = value.String();
}

void ReadExploded(const JsonNode& value, ProMdlObject& model) { model.exploded = value.Bool(); }

}  // namespace standin
