// "combinedStates", "simplifiedReps", "defaultEnvelopeRep" and "exploded":
// the model's named states and the state it is loaded in.
#include "model_section_readers.h"

namespace standin {
namespace {

// true or false, or null for a test that fails.
void ReadDefaultFlag(const JsonNode& value, CombinedStateData& state)
{
    state.defaultTestFails = value.IsNull();
    state.isDefault = !state.defaultTestFails && value.Bool();
}

constexpr KeyReader<CombinedStateData> kCombinedStateKeys[] = {
    {"id", [](const JsonNode& v, CombinedStateData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, CombinedStateData& s) { ReadItemName(v, s); }},
    {"isDefault", ReadDefaultFlag},
};

constexpr KeyReader<SimprepData> kSimprepKeys[] = {
    {"id", [](const JsonNode& v, SimprepData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, SimprepData& s) { ReadItemName(v, s); }},
    {"type", [](const JsonNode& v, SimprepData& s) { s.repType = v.Int(); }},
    {"model", [](const JsonNode& v, SimprepData& s) { s.modelFile = v.String(); }},
};

}  // namespace

void ReadCombinedStates(const JsonNode& list, ProMdlObject& model)
{
    model.combinedStates = ReadItems(list, kCombinedStateKeys, ITEM_TYPE_COMBINED_STATE, "combined state",
                                     IdCheck::AboveZeroAndUnique);
}

void ReadSimplifiedReps(const JsonNode& list, ProMdlObject& model)
{
    model.simplifiedReps = ReadItems(list, kSimprepKeys, ITEM_TYPE_SIMPREP, "simplified representation",
                                     IdCheck::AboveZeroAndUnique);
}

void ReadDefaultEnvelopeRep(const JsonNode& value, ProMdlObject& model)
{
    model.defaultEnvelopeRepFile = value.String();
}

void ReadExploded(const JsonNode& value, ProMdlObject& model) { model.exploded = value.Bool(); }

}  // namespace standin
