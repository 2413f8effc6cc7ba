// "displayedEntities": the quilts and curves that occurrences of components
// display, by component path from this model.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

constexpr KeyReader<DisplayedEntitiesData> kDisplayedEntitiesKeys[] = {
    {"path", [](const JsonNode& v, DisplayedEntitiesData& d) { d.componentIds = ReadComponentIds(v); }},
    {"quilts", [](const JsonNode& v, DisplayedEntitiesData& d) { d.quiltIds = ReadIntegers(v); }},
    {"curves", [](const JsonNode& v, DisplayedEntitiesData& d) { d.curveIds = ReadIntegers(v); }},
};

}  // namespace

void ReadDisplayedEntities(const JsonNode& list, ProMdlObject& model)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        DisplayedEntitiesData occurrence;
        ReadKeys(list.At(i), kDisplayedEntitiesKeys, occurrence);
        model.displayedEntities.push_back(std::move(occurrence));
    }
}

}  // namespace standin
