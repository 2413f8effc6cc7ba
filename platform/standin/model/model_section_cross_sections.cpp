// "crossSections": the model's cross sections, planar ones on a plane
// surface of the model and zones with their own planes.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

constexpr KeyReader<ZonePlaneData> kZonePlaneKeys[] = {
    {"origin", [](const JsonNode& v, ZonePlaneData& p) { p.origin = ReadPoint3(v); }},
    {"e1", [](const JsonNode& v, ZonePlaneData& p) { p.e1 = ReadPoint3(v); }},
    {"e2", [](const JsonNode& v, ZonePlaneData& p) { p.e2 = ReadPoint3(v); }},
    {"e3", [](const JsonNode& v, ZonePlaneData& p) { p.e3 = ReadPoint3(v); }},
    {"operation", [](const JsonNode& v, ZonePlaneData& p) { p.operation = v.Int(); }},
};

// A list of planes, or null for planes the session cannot read.
void ReadZonePlanes(const JsonNode& list, CrossSectionData& section)
{
    section.zoneReadable = !list.IsNull();
    for (size_t i = 0; section.zoneReadable && i < list.Size(); ++i) {
        ZonePlaneData plane;
        ReadKeys(list.At(i), kZonePlaneKeys, plane);
        section.zonePlanes.push_back(plane);
    }
}

// A number, or null for a flip the session cannot read.
void ReadFlip(const JsonNode& value, CrossSectionData& section)
{
    section.hasFlip = !value.IsNull();
    section.flip = section.hasFlip ? value.Int() : 0;
}

constexpr KeyReader<CrossSectionData> kCrossSectionKeys[] = {
    {"id", [](const JsonNode& v, CrossSectionData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, CrossSectionData& s) { ReadItemName(v, s); }},
    {"plane",
     [](const JsonNode& v, CrossSectionData& s) {
         s.planeSurfaceId = v.Int();
         s.planeWhere = v.Where();
     }},
    {"flip", ReadFlip},
    {"zonePlanes", ReadZonePlanes},
};

}  // namespace

void ReadCrossSections(const JsonNode& list, ProMdlObject& model)
{
    model.crossSections =
        ReadItems(list, kCrossSectionKeys, PRO_XSEC, "cross section", IdCheck::AboveZeroAndUnique);
}

void CheckCrossSectionPlanes(const ProMdlObject& model)
{
    for (const CrossSectionData& section : model.crossSections) {
        int plane = section.planeSurfaceId;
        bool known = plane == 0 || model.indexes.surfaces.Find(plane) != nullptr;
        if (!known) {
            throw ModelFileError("at " + section.planeWhere + ": the model has no surface with that id");
        }
    }
}

}  // namespace standin
