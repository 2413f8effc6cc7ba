// "surfaces": the model's surfaces with their tessellations.
#include "model_section_readers.h"

namespace standin {
namespace {

std::array<int, 3> ReadIndices(const JsonNode& list)
{
    if (list.Size() != 3) {
        list.Fail("expected three vertex indices");
    }
    return {list.At(size_t{0}).Int(), list.At(size_t{1}).Int(), list.At(size_t{2}).Int()};
}

template <typename T, T (*Read)(const JsonNode&)>
void ReadList(const JsonNode& list, std::vector<T>& target)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        target.push_back(Read(list.At(i)));
    }
}

constexpr KeyReader<TessellationData> kTessellationKeys[] = {
    {"vertices", [](const JsonNode& v, TessellationData& t) { ReadList<std::array<double, 3>, ReadPoint3>(v, t.vertices); }},
    {"normals", [](const JsonNode& v, TessellationData& t) { ReadList<std::array<double, 3>, ReadPoint3>(v, t.normals); }},
    {"facets", [](const JsonNode& v, TessellationData& t) { ReadList<std::array<int, 3>, ReadIndices>(v, t.facets); }},
};

constexpr KeyReader<SurfaceData> kSurfaceKeys[] = {
    {"id", [](const JsonNode& v, SurfaceData& s) { s.id = v.Int(); }},
    {"name", [](const JsonNode& v, SurfaceData& s) { ReadItemName(v, s); }},
    {"hidden", [](const JsonNode& v, SurfaceData& s) { s.hidden = v.Bool(); }},
    {"tessellation", [](const JsonNode& v, SurfaceData& s) { s.tessellation = ReadTessellation(v); }},
    {"inactive", [](const JsonNode& v, SurfaceData& s) { s.inactive = v.Bool(); }},
    {"surfaceType", [](const JsonNode& v, SurfaceData& s) { s.surfaceType = v.Int(); }},
    {"origin", [](const JsonNode& v, SurfaceData& s) { s.origin = ReadPoint3(v); }},
    {"e1", [](const JsonNode& v, SurfaceData& s) { s.e1 = ReadPoint3(v); }},
    {"e2", [](const JsonNode& v, SurfaceData& s) { s.e2 = ReadPoint3(v); }},
    {"e3", [](const JsonNode& v, SurfaceData& s) { s.e3 = ReadPoint3(v); }},
    {"isDatumPlane", [](const JsonNode& v, SurfaceData& s) { s.isDatumPlane = v.Bool(); }},
};

}  // namespace

TessellationData ReadTessellation(const JsonNode& object)
{
    TessellationData tessellation;
    ReadKeys(object, kTessellationKeys, tessellation);
    // Mesh writers index vertices and normals by the facets and by each other.
    if (tessellation.normals.size() != tessellation.vertices.size()) {
        object.Fail("a tessellation needs one normal per vertex");
    }
    for (const auto& facet : tessellation.facets) {
        for (int index : facet) {
            if (index < 0 || static_cast<size_t>(index) >= tessellation.vertices.size()) {
                object.Fail("a facet names a vertex the tessellation does not have");
            }
        }
    }
    return tessellation;
}

void ReadSurfaces(const JsonNode& list, ProMdlObject& model)
{
    model.surfaces = ReadItems(list, kSurfaceKeys, ITEM_TYPE_SURFACE, "surface", IdCheck::AboveZero);
}

}  // namespace standin
