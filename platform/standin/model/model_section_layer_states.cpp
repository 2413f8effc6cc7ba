// "layerStates": the model's layer states, the display value each gives its
// layers and the items each hides.
#include "ProModelitem.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// A list of layer ids, or null for layers the session cannot read.
void ReadStateLayers(const JsonNode& list, LayerStateData& state)
{
    state.layersReadable = !list.IsNull();
    state.where = list.Where();
    if (state.layersReadable) {
        state.layerIds = ReadIntegers(list);
    }
}

void ReadHiddenItems(const JsonNode& list, LayerStateData& state)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        state.hiddenItems.push_back(ReadLayerItem(list.At(i)));
    }
}

constexpr KeyReader<LayerStateData> kLayerStateKeys[] = {
    {"id", [](const JsonNode& v, LayerStateData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, LayerStateData& s) { ReadItemName(v, s); }},
    {"layers", ReadStateLayers},
    {"displays", [](const JsonNode& v, LayerStateData& s) { s.displays = ReadIntegers(v); }},
    {"hiddenItems", ReadHiddenItems},
};

}  // namespace

void ReadLayerStates(const JsonNode& list, ProMdlObject& model)
{
    model.layerStates = ReadItems(list, kLayerStateKeys, PRO_LAYER_STATE, "layer state", IdCheck::AboveZeroAndUnique);
}

void CheckLayerStateLayers(const ProMdlObject& model)
{
    for (const LayerStateData& state : model.layerStates) {
        for (int id : state.layerIds) {
            if (model.indexes.layers.Find(id) == nullptr) {
                throw ModelFileError("at " + state.where + ": the model has no layer with the id " +
                                     std::to_string(id));
            }
        }
    }
}

}  // namespace standin
