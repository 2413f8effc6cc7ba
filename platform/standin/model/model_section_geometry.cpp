// "axes", "csys", "points", "curves", "edges" and "quilts": the geometry
// items that features own, and a feature's "geomitems" that name them.
#include <cmath>
#include <nlohmann/json.hpp>

#include "ProModelitem.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// The names a feature's "geomitems" use for the item types.
struct GeomitemKind {
    // The key as written in a "geomitems" entry.
    const char* name;
    // The item type stored in the resulting GeomitemRef and switched on by ModelHasGeomitem.
    int type;
};

// Searched in order by ReadGeomitemRef; a key not listed here fails as an unknown kind.
constexpr GeomitemKind kGeomitemKinds[] = {
    {"surface", PRO_SURFACE}, {"edge", PRO_EDGE},   {"axis", PRO_AXIS},   {"csys", PRO_CSYS},
    {"quilt", PRO_QUILT},     {"curve", PRO_CURVE}, {"point", PRO_POINT},
};

// The keys every geometry item has: "id", "name", "hidden", "inactive".
#define GEOMITEM_KEYS(Item)                                                                   \
    {"id", [](const JsonNode& v, Item& i) { i.id = v.Int(); }},                               \
        {"name", [](const JsonNode& v, Item& i) { ReadItemName(v, i); }},                     \
        {"hidden", [](const JsonNode& v, Item& i) { i.hidden = v.Bool(); }},                  \
        {"inactive", [](const JsonNode& v, Item& i) { i.inactive = v.Bool(); }}

// Each geometry table starts with the four shared keys from GEOMITEM_KEYS and adds its own.
constexpr KeyReader<AxisData> kAxisKeys[] = {
    GEOMITEM_KEYS(AxisData),
    {"end1", [](const JsonNode& v, AxisData& a) { a.end1 = ReadPoint3(v); }},
    {"end2", [](const JsonNode& v, AxisData& a) { a.end2 = ReadPoint3(v); }},
};

constexpr KeyReader<CsysData> kCsysKeys[] = {
    GEOMITEM_KEYS(CsysData),
    {"origin", [](const JsonNode& v, CsysData& c) { c.origin = ReadPoint3(v); }},
    {"x", [](const JsonNode& v, CsysData& c) { c.x = ReadPoint3(v); }},
    {"y", [](const JsonNode& v, CsysData& c) { c.y = ReadPoint3(v); }},
    {"z", [](const JsonNode& v, CsysData& c) { c.z = ReadPoint3(v); }},
};

constexpr KeyReader<PointData> kPointKeys[] = {
    GEOMITEM_KEYS(PointData),
    {"point", [](const JsonNode& v, PointData& p) { p.point = ReadPoint3(v); }},
};

// A length of null is one the session cannot evaluate.
void ReadCurveLength(const JsonNode& v, CurveData& c)
{
    // Null sets hasLength false and length 0; a number sets both, so length is 0 whenever
    // hasLength is false.
    c.hasLength = !v.IsNull();
    c.length = c.hasLength ? v.Double() : 0.0;
}

constexpr KeyReader<CurveData> kCurveKeys[] = {
    GEOMITEM_KEYS(CurveData),
    {"curveType", [](const JsonNode& v, CurveData& c) { c.curveType = v.Int(); }},
    {"colorType", [](const JsonNode& v, CurveData& c) { c.colorType = v.Int(); }},
    {"lineStyle", [](const JsonNode& v, CurveData& c) { c.lineStyle = v.Int(); }},
    {"length", ReadCurveLength},
    {"points", [](const JsonNode& v, CurveData& c) { c.points = ReadPoints3(v); }},
};

constexpr KeyReader<EdgeData> kEdgeKeys[] = {
    GEOMITEM_KEYS(EdgeData),
    {"edgeType", [](const JsonNode& v, EdgeData& e) { e.edgeType = v.Int(); }},
    {"faces",
     [](const JsonNode& v, EdgeData& e) {
         // Exactly two surface ids; the size check comes first, so At(1) is never asked of a
         // shorter list.
         if (v.Size() != 2) {
             v.Fail("an edge has two faces: [SURFACE_ID, SURFACE_ID]");
         }
         // The index is written size_t{0} because a plain 0 is also a null pointer constant and
         // could match the overload of At that takes a key.
         e.face1 = v.At(size_t{0}).Int();
         e.face2 = v.At(size_t{1}).Int();
     }},
    {"points", [](const JsonNode& v, EdgeData& e) { e.points = ReadPoints3(v); }},
};

constexpr KeyReader<QuiltData> kQuiltKeys[] = {
    GEOMITEM_KEYS(QuiltData),
    {"backupGeometry", [](const JsonNode& v, QuiltData& q) { q.backupGeometry = v.Bool(); }},
    {"surfaces", [](const JsonNode& v, QuiltData& q) { q.surfaces = ReadSurfaceList(v); }},
};

#undef GEOMITEM_KEYS

double PolylineLength(const std::vector<Point3>& points)
{
    double length = 0.0;
    // Sums the straight segment lengths between neighbouring points; fewer than two points give 0.
    // Example: (0,0,0), (3,4,0), (3,4,12) gives 5 + 12 = 17.
    for (size_t i = 1; i < points.size(); ++i) {
        length += std::hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1],
                             points[i][2] - points[i - 1][2]);
    }
    return length;
}

// {"KIND": ID}, KIND one of kGeomitemKinds.
GeomitemRef ReadGeomitemRef(const JsonNode& entry)
{
    entry.ExpectObject();
    // The object must have exactly one member, whose key is the kind and whose value is the id.
    if (entry.Value().size() != 1) {
        entry.Fail("a geometry item is {\"KIND\": ID}, KIND one of surface, edge, axis, csys, quilt, curve, point");
    }
    auto member = entry.Value().begin();
    for (const auto& kind : kGeomitemKinds) {
        if (member.key() == kind.name) {
            // The id is read through a node located at the entry's location plus "/KIND", so a
            // non-integer id is reported at that member; the entry's own location is kept in the
            // reference for later errors.
            return {kind.type, JsonNode(member.value(), entry.Where() + "/" + member.key()).Int(), entry.Where()};
        }
    }
    entry.Fail("unknown geometry item kind \"" + member.key() + "\"");
}

bool ModelHasGeomitem(const ProMdlObject& model, const GeomitemRef& ref)
{
    const ItemIndexes& indexes = model.indexes;
    // Looks the id up in the index for its kind, so model.indexes must already be built from the
    // geometry lists when this is called.
    switch (ref.type) {
    case PRO_SURFACE: return indexes.surfaces.Find(ref.id) != nullptr;
    case PRO_EDGE: return indexes.edges.Find(ref.id) != nullptr;
    case PRO_AXIS: return indexes.axes.Find(ref.id) != nullptr;
    case PRO_CSYS: return indexes.csys.Find(ref.id) != nullptr;
    case PRO_QUILT: return indexes.quilts.Find(ref.id) != nullptr;
    case PRO_CURVE: return indexes.curves.Find(ref.id) != nullptr;
    case PRO_POINT: return indexes.points.Find(ref.id) != nullptr;
    // A type outside the listed kinds counts as absent.
    default: return false;
    }
}

}  // namespace

Point3 ReadPoint3(const JsonNode& list)
{
    // Any count other than three fails at the list's location; each of the three must read as a
    // double.
    if (list.Size() != 3) {
        list.Fail("expected three numbers");
    }
    return {list.At(size_t{0}).Double(), list.At(size_t{1}).Double(), list.At(size_t{2}).Double()};
}

Point2 ReadPoint2(const JsonNode& list)
{
    if (list.Size() != 2) {
        list.Fail("expected two numbers");
    }
    return {list.At(size_t{0}).Double(), list.At(size_t{1}).Double()};
}

std::vector<Point3> ReadPoints3(const JsonNode& list)
{
    std::vector<Point3> points;
    for (size_t i = 0; i < list.Size(); ++i) {
        points.push_back(ReadPoint3(list.At(i)));
    }
    return points;
}

std::vector<GeomitemRef> ReadGeomitemRefs(const JsonNode& list)
{
    std::vector<GeomitemRef> refs;
    for (size_t i = 0; i < list.Size(); ++i) {
        refs.push_back(ReadGeomitemRef(list.At(i)));
    }
    return refs;
}

void ReadAxes(const JsonNode& list, ProMdlObject& model)
{
    model.axes = ReadItems(list, kAxisKeys, PRO_AXIS, "geometry item", IdCheck::AboveZeroAndUnique);
}

void ReadCsys(const JsonNode& list, ProMdlObject& model)
{
    model.csys = ReadItems(list, kCsysKeys, PRO_CSYS, "geometry item", IdCheck::AboveZeroAndUnique);
}

void ReadPoints(const JsonNode& list, ProMdlObject& model)
{
    model.points = ReadItems(list, kPointKeys, PRO_POINT, "geometry item", IdCheck::AboveZeroAndUnique);
}

void ReadCurves(const JsonNode& list, ProMdlObject& model)
{
    model.curves = ReadItems(list, kCurveKeys, PRO_CURVE, "geometry item", IdCheck::AboveZeroAndUnique);
    // A curve with no "length" key gets the length of its polyline, while a number or null given
    // as "length" is kept as read; curve i is paired with list entry i, which assumes ReadItems
    // yields one curve per entry in list order.
    for (size_t i = 0; i < model.curves.size(); ++i) {
        CurveData& curve = model.curves[i];
        if (curve.hasLength && !list.At(i).Has("length")) {
            curve.length = PolylineLength(curve.points);
        }
    }
}

void ReadEdges(const JsonNode& list, ProMdlObject& model)
{
    model.edges = ReadItems(list, kEdgeKeys, PRO_EDGE, "geometry item", IdCheck::AboveZeroAndUnique);
    for (EdgeData& edge : model.edges) {
        // Every edge keeps a pointer to the model that holds it, which stays valid only while that
        // model object stays where it is.
        edge.owner = &model;
    }
}

void ReadQuilts(const JsonNode& list, ProMdlObject& model)
{
    model.quilts = ReadItems(list, kQuiltKeys, PRO_QUILT, "geometry item", IdCheck::AboveZeroAndUnique);
}

// Throws at the first reference with no matching geometry item, naming where that reference was
// read; it must run after the features and every geometry list have been read and indexed.
void CheckGeomitemRefs(const ProMdlObject& model)
{
    for (const FeatureData& feature : model.features) {
        for (const GeomitemRef& ref : feature.geomitems) {
            if (!ModelHasGeomitem(model, ref)) {
                throw ModelFileError("at " + ref.where + ": the model has no such geometry item");
            }
        }
    }
}

}  // namespace standin
