// "surfaces" and "bodies": the model's surfaces with their meshes and
// colours, and the bodies surfaces belong to.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// Exactly three indices are needed. Whether they lie within the vertex list is checked later, in
// ReadTessellation, once all vertices are known.
std::array<int, 3> ReadIndices(const JsonNode& list)
{
    if (list.Size() != 3) {
        list.Fail("expected three vertex indices");
    }
    return {list.At(size_t{0}).Int(), list.At(size_t{1}).Int(), list.At(size_t{2}).Int()};
}

// Read is a template argument, so one loop serves both points and index triples. It appends in
// list order.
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

// Maps each "kind" text to a ShapeKind. Note that "sphere" gives ShapeKind::SpherePatch.
constexpr struct {
    const char* name;
    ShapeKind kind;
} kShapeKinds[] = {
    {"rectangle", ShapeKind::Rectangle},
    {"cylinder", ShapeKind::Cylinder},
    {"sphere", ShapeKind::SpherePatch},
};

// Searches the names in turn. Any other text, such as "box", fails.
void ReadShapeKind(const JsonNode& value, ShapeData& shape)
{
    std::string name = value.String();
    for (const auto& known : kShapeKinds) {
        if (name == known.name) {
            shape.kind = known.kind;
            return;
        }
    }
    value.Fail("a shape is a \"rectangle\", a \"cylinder\" or a \"sphere\"");
}

constexpr KeyReader<ShapeData> kShapeKeys[] = {
    {"kind", ReadShapeKind},
    {"origin", [](const JsonNode& v, ShapeData& s) { s.origin = ReadPoint3(v); }},
    {"u", [](const JsonNode& v, ShapeData& s) { s.u = ReadPoint3(v); }},
    {"v", [](const JsonNode& v, ShapeData& s) { s.v = ReadPoint3(v); }},
    {"radius", [](const JsonNode& v, ShapeData& s) { s.radius = v.Double(); }},
    {"height", [](const JsonNode& v, ShapeData& s) { s.height = v.Double(); }},
    {"sweep", [](const JsonNode& v, ShapeData& s) { s.sweep = v.Double(); }},
    {"latitudeFrom", [](const JsonNode& v, ShapeData& s) { s.latitudeFrom = v.Double(); }},
    {"latitudeTo", [](const JsonNode& v, ShapeData& s) { s.latitudeTo = v.Double(); }},
};

// A colour, or the status with which reading it fails (e.g. -23).
void ReadSurfaceAppearance(const JsonNode& value, SurfaceData& surface)
{
    // An integer is taken as the status of a failing read, and hasAppearance stays false. A 0 is
    // refused, so a stored failure is always nonzero. Any non-integer value is read as an [r, g,
    // b] colour.
    if (value.IsInteger()) {
        surface.appearanceFailure = value.Int();
        if (surface.appearanceFailure == 0) {
            value.Fail("a failing appearance needs a status other than 0");
        }
        return;
    }
    surface.hasAppearance = true;
    surface.appearance = ReadColor(value);
}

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
    {"shape", [](const JsonNode& v, SurfaceData& s) { s.shape = ReadShape(v); }},
    {"appearance", ReadSurfaceAppearance},
    {"visibleAppearance",
     [](const JsonNode& v, SurfaceData& s) {
         // The flag marks that a visible colour was given, apart from the colour's value.
         s.hasVisibleAppearance = true;
         s.visibleAppearance = ReadColor(v);
     }},
    {"body", [](const JsonNode& v, SurfaceData& s) { s.bodyId = v.Int(); }},
};

constexpr KeyReader<BodyData> kBodyKeys[] = {
    {"id", [](const JsonNode& v, BodyData& b) { b.id = v.Int(); }},
    {"appearance",
     [](const JsonNode& v, BodyData& b) {
         b.hasAppearance = true;
         b.appearance = ReadColor(v);
     }},
};

}  // namespace

// Vertices, normals and facets are read first, so both checks see the complete lists.
TessellationData ReadTessellation(const JsonNode& object)
{
    TessellationData tessellation;
    ReadKeys(object, kTessellationKeys, tessellation);
    // Mesh writers index vertices and normals by the facets and by each other.
    if (tessellation.normals.size() != tessellation.vertices.size()) {
        object.Fail("a tessellation needs one normal per vertex");
    }
    // Every index must lie in 0..size-1. With 3 vertices, an index of 3 or -1 fails.
    for (const auto& facet : tessellation.facets) {
        for (int index : facet) {
            if (index < 0 || static_cast<size_t>(index) >= tessellation.vertices.size()) {
                object.Fail("a facet names a vertex the tessellation does not have");
            }
        }
    }
    return tessellation;
}

ShapeData ReadShape(const JsonNode& object)
{
    ShapeData shape;
    ReadKeys(object, kShapeKeys, shape);
    bool round = shape.kind == ShapeKind::Cylinder || shape.kind == ShapeKind::SpherePatch;
    // kind is None unless a "kind" key set it, because ReadShapeKind either sets it or fails.
    if (shape.kind == ShapeKind::None) {
        object.Fail("a shape needs a \"kind\"");
    }
    // Written as !(radius > 0) so that a NaN radius fails too.
    if (round && !(shape.radius > 0.0)) {
        object.Fail("a cylinder or sphere needs a \"radius\" above 0");
    }
    // This runs for every kind, not only spheres, so any shape's latitudes must lie in range. For
    // example, -90 to 90 passes, while 10 to 10 fails because "latitudeFrom" must be below
    // "latitudeTo".
    if (!(shape.latitudeFrom >= -90.0 && shape.latitudeFrom < shape.latitudeTo && shape.latitudeTo <= 90.0)) {
        object.Fail("a sphere's latitudes run from -90 to 90 degrees, \"latitudeFrom\" below \"latitudeTo\"");
    }
    // This also runs for every kind: 360 passes, 0 and 361 fail.
    if (!(shape.sweep > 0.0 && shape.sweep <= 360.0)) {
        object.Fail("a \"sweep\" is above 0 and at most 360 degrees");
    }
    return shape;
}

void CheckMeshSource(const JsonNode& object)
{
    // Tests which keys are present in the raw object, not their values.
    if (object.Has("tessellation") && object.Has("shape")) {
        object.Fail("a mesh is listed in \"tessellation\" or made from a \"shape\", not both");
    }
}

std::vector<SurfaceData> ReadSurfaceList(const JsonNode& list)
{
    // IdCheck::AboveZero lets two surfaces share an id. The mesh-source check runs afterwards on
    // the raw entries, because it looks at which keys they hold.
    auto surfaces = ReadItems(list, kSurfaceKeys, ITEM_TYPE_SURFACE, "surface", IdCheck::AboveZero);
    for (size_t i = 0; i < list.Size(); ++i) {
        CheckMeshSource(list.At(i));
    }
    return surfaces;
}

void ReadSurfaces(const JsonNode& list, ProMdlObject& model) { model.surfaces = ReadSurfaceList(list); }

// Unlike ReadItems, this sets no item type and allows repeated ids. Only an id above 0 is
// required.
void ReadBodies(const JsonNode& list, ProMdlObject& model)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        BodyData body;
        ReadKeys(list.At(i), kBodyKeys, body);
        if (body.id <= 0) {
            list.At(i).Fail("a body needs an \"id\" above 0");
        }
        model.bodies.push_back(body);
    }
}

}  // namespace standin
