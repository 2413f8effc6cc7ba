// "appearance" and "occurrenceColors": the colour of the model, and the
// colours its components show in this assembly where they differ.
#include "ProAsmcomppath.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

constexpr KeyReader<OccurrenceColorData> kOccurrenceKeys[] = {
    {"path", [](const JsonNode& v, OccurrenceColorData& o) { o.componentIds = ReadComponentIds(v); }},
    {"color", [](const JsonNode& v, OccurrenceColorData& o) { o.color = ReadColor(v); }},
};

}  // namespace

std::array<double, 3> ReadColor(const JsonNode& list)
{
    if (list.Size() != 3) {
        // Any size other than three fails, null included.
        list.Fail("a colour is three numbers from 0 to 1");
    }
    std::array<double, 3> color = {};
    for (size_t i = 0; i < 3; ++i) {
        color[i] = list.At(i).Double();
        // Both ends count: 0 and 1.0 are accepted, while 1.2 or -0.1 fails, reported on the whole
        // list.
        if (color[i] < 0.0 || color[i] > 1.0) {
            list.Fail("a colour is three numbers from 0 to 1");
        }
    }
    return color;
}

void ReadAppearance(const JsonNode& value, ProMdlObject& model)
{
    model.appearance = ReadColor(value);
    model.hasAppearance = true;
}

void ReadOccurrenceColors(const JsonNode& list, ProMdlObject& model)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode entry = list.At(i);
        OccurrenceColorData occurrence;
        ReadKeys(entry, kOccurrenceKeys, occurrence);
        // A path needs at least one component id and at most PRO_MAX_ASSEM_LEVEL; an entry without
        // a "path" key also fails here if the path starts empty.
        if (occurrence.componentIds.empty() || occurrence.componentIds.size() > PRO_MAX_ASSEM_LEVEL) {
            entry.Fail("an occurrence needs a \"path\" of 1 to 25 component ids");
        }
        // Entries are appended in file order, and nothing here stops two entries from having the
        // same path.
        model.occurrenceColors.push_back(std::move(occurrence));
    }
}

}  // namespace standin
