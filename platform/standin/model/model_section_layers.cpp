// "layers": the model's layers, how they show and the items they hold.
#include "ProLayer.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

constexpr KeyReader<LayerItemData> kLayerItemKeys[] = {
    {"type", [](const JsonNode& v, LayerItemData& i) { i.type = v.Int(); }},
    {"id", [](const JsonNode& v, LayerItemData& i) { i.id = v.Int(); }},
    {"model", [](const JsonNode& v, LayerItemData& i) { i.modelFile = v.String(); }},
    {"path",
     [](const JsonNode& v, LayerItemData& i) {
         // A "path" key sets throughPath along with the path, whatever path is read, so the check
         // in ReadLayerItem can see it.
         i.path = ReadPath(v);
         i.throughPath = true;
     }},
};

// Null: the items cannot be read.
void ReadLayerItems(const JsonNode& list, LayerData& layer)
{
    // Null clears itemsReadable and skips the loop; an empty list is readable with no items.
    layer.itemsReadable = !list.IsNull();
    for (size_t i = 0; layer.itemsReadable && i < list.Size(); ++i) {
        layer.items.push_back(ReadLayerItem(list.At(i)));
    }
}

constexpr KeyReader<LayerData> kLayerKeys[] = {
    {"id", [](const JsonNode& v, LayerData& l) { l.id = v.Int(); }},
    {"name", [](const JsonNode& v, LayerData& l) { ReadItemName(v, l); }},
    {"display", [](const JsonNode& v, LayerData& l) { l.display = v.Int(); }},
    {"items", ReadLayerItems},
};

}  // namespace

// Also used for a layer state's hidden items.
LayerItemData ReadLayerItem(const JsonNode& object)
{
    LayerItemData item;
    ReadKeys(object, kLayerItemKeys, item);
    // A "model" and a "path" together fail; an empty "model" string counts as no model, so it
    // passes alongside a path.
    if (item.throughPath && !item.modelFile.empty()) {
        object.Fail("an item is owned by a \"model\" or through a \"path\", not both");
    }
    return item;
}

void ReadLayers(const JsonNode& list, ProMdlObject& model)
{
    // Layer ids must be above zero and unique among the layers.
    model.layers = ReadItems(list, kLayerKeys, PRO_LAYER, "layer", IdCheck::AboveZeroAndUnique);
}

}  // namespace standin
