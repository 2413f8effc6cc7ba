// A sketched feature's "sections" and their entities.
#include <unordered_set>

#include "ProSection.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// Pairs each key of a sketch entity with the lambda that stores it. ReadEntities hands this table
// to ReadKeys for every entry of a section's "entities".
constexpr KeyReader<SketchEntityData> kEntityKeys[] = {
    {"id", [](const JsonNode& v, SketchEntityData& e) { e.id = v.Int(); }},
    {"type", [](const JsonNode& v, SketchEntityData& e) { e.type = v.Int(); }},
    {"projected", [](const JsonNode& v, SketchEntityData& e) { e.projected = v.Bool(); }},
    {"construction", [](const JsonNode& v, SketchEntityData& e) { e.construction = v.Bool(); }},
    {"end1", [](const JsonNode& v, SketchEntityData& e) { e.end1 = ReadPoint2(v); }},
    {"end2", [](const JsonNode& v, SketchEntityData& e) { e.end2 = ReadPoint2(v); }},
    {"center", [](const JsonNode& v, SketchEntityData& e) { e.center = ReadPoint2(v); }},
    {"radius", [](const JsonNode& v, SketchEntityData& e) { e.radius = v.Double(); }},
    {"startAngle", [](const JsonNode& v, SketchEntityData& e) { e.startAngle = v.Double(); }},
    {"endAngle", [](const JsonNode& v, SketchEntityData& e) { e.endAngle = v.Double(); }},
    {"text", [](const JsonNode& v, SketchEntityData& e) { e.text = WideString(v); }},
    {"points",
     [](const JsonNode& v, SketchEntityData& e) {
         // Appends each [x, y] pair in list order. The entity is new for each entry in
         // ReadEntities, so its points start empty.
         for (size_t i = 0; i < v.Size(); ++i) {
             e.points.push_back(ReadPoint2(v.At(i)));
         }
     }},
};

// Each entry is read into a new entity, and its "type" must be above 0. Ids only need to differ
// within this one section, since seenIds is local. For example, two entities with id 3 in one
// section fail, but id 3 in two different sections passes.
void ReadEntities(const JsonNode& list, SectionData& section)
{
    std::unordered_set<int> seenIds;
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode entry = list.At(i);
        SketchEntityData entity;
        ReadKeys(entry, kEntityKeys, entity);
        if (entity.type <= 0) {
            entry.Fail("an entity needs a \"type\" above 0");
        }
        // insert's second is false when the id was already seen.
        if (!seenIds.insert(entity.id).second) {
            entry.Fail("two entities of a section have the same id");
        }
        section.entities.push_back(std::move(entity));
    }
}

// Null: the location cannot be read.
void ReadLocation(const JsonNode& value, SectionData& section)
{
    // Null leaves hasLocation false and location untouched. Any other value must be a 4×4 matrix,
    // or ReadMatrix4 fails with the given text.
    section.hasLocation = !value.IsNull();
    if (section.hasLocation) {
        section.location = ReadMatrix4(value, "a location is four rows of four numbers");
    }
}

constexpr KeyReader<SectionData> kSectionKeys[] = {
    {"location", ReadLocation},
    {"entities", ReadEntities},
};

}  // namespace

// Sections are kept in list order, and each one is read with kSectionKeys. No check runs across
// sections.
std::vector<SectionData> ReadSections(const JsonNode& list)
{
    std::vector<SectionData> sections;
    for (size_t i = 0; i < list.Size(); ++i) {
        SectionData section;
        ReadKeys(list.At(i), kSectionKeys, section);
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace standin
