/*
 * Turns a mesh record into vertices, normals and triangles. A listed tessellation is passed
 * through as it stands, while rectangles, cylinders and sphere patches are rebuilt from their
 * analytic data. ArcSegments sets how many segments each arc gets from the chord height and angle
 * control. The curved shapes lay out vertices as rows of columns + 1, and GridFacets stitches that
 * layout into triangles. Cylinder and SpherePatch return nullopt when the facet count would pass
 * kMaxFacets.
 */
#include "platform/standin/model/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace standin {
namespace {

// More than any surface of a real part carries; a larger mesh is a fixture's mistake.
constexpr long kMaxFacets = 20'000'000;

using Triple = std::array<double, 3>;

Triple Cross(const Triple& a, const Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Triple Unit(const Triple& a)
{
    double length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    // A zero-length input gives a zero vector, so a rectangle whose u and v are parallel gets zero
    // normals.
    return length > 0.0 ? Triple{a[0] / length, a[1] / length, a[2] / length} : Triple{0.0, 0.0, 0.0};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Whole segments, ignoring the rounding noise just above a whole number.
// Past kMaxFacets the count only needs to say "too many".
long SegmentsFor(double sweep, double step)
{
    // The 1e-9 keeps rounding noise from adding a segment: a quarter turn in eighth-turn steps
    // gives 2, not 3.
    double segments = std::ceil(sweep / step - 1e-9);
    // The negated test also catches NaN from 0 / 0 and infinity from a zero step, so both count as
    // too many.
    if (!(segments <= static_cast<double>(kMaxFacets))) {
        return kMaxFacets + 1;
    }
    // A zero sweep still yields one segment.
    return std::max(1L, static_cast<long>(segments));
}

TessellationData Rectangle(const ShapeData& shape)
{
    const Triple& o = shape.origin;
    Triple normal = Unit(Cross(shape.u, shape.v));
    TessellationData mesh;
    // The corners run (0,0), (1,0), (1,1), (0,1), so both facets wind the same way as u × v.
    for (auto [a, b] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
        mesh.vertices.push_back({o[0] + a * shape.u[0] + b * shape.v[0], o[1] + a * shape.u[1] + b * shape.v[1],
                                 o[2] + a * shape.u[2] + b * shape.v[2]});
        mesh.normals.push_back(normal);
    }
    mesh.facets = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
}

// A grid of (rows + 1) x (columns + 1) vertices, two facets per cell.
void GridFacets(long rows, long columns, TessellationData& mesh)
{
    mesh.facets.reserve(static_cast<size_t>(2 * rows * columns));
    int width = static_cast<int>(columns) + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int corner = r * width + c;
            // With columns 2, width is 3, and cell (0,0) gives facets (0,1,4) and (0,4,3).
            mesh.facets.push_back({corner, corner + 1, corner + width + 1});
            mesh.facets.push_back({corner, corner + width + 1, corner + width});
        }
    }
}

std::optional<TessellationData> Cylinder(const ShapeData& shape, double chordHeight, double angleControl)
{
    long columns = ArcSegments(shape.radius, shape.sweep, chordHeight, angleControl);
    // A single row of cells holds 2 * columns facets.
    if (2 * columns > kMaxFacets) {
        return std::nullopt;
    }
    TessellationData mesh;
    // The bottom ring comes first, then the top ring; a full sweep repeats the first column's
    // position at the seam.
    for (double z : {0.0, shape.height}) {
        for (long c = 0; c <= columns; ++c) {
            double t = Radians(shape.sweep) * static_cast<double>(c) / static_cast<double>(columns);
            mesh.vertices.push_back({shape.origin[0] + shape.radius * std::cos(t),
                                     shape.origin[1] + shape.radius * std::sin(t), shape.origin[2] + z});
            mesh.normals.push_back({std::cos(t), std::sin(t), 0.0});
        }
    }
    GridFacets(1, columns, mesh);
    return mesh;
}

std::optional<TessellationData> SpherePatch(const ShapeData& shape, double chordHeight, double angleControl)
{
    long columns = ArcSegments(shape.radius, shape.sweep, chordHeight, angleControl);
    long rows = ArcSegments(shape.radius, shape.latitudeTo - shape.latitudeFrom, chordHeight, angleControl);
    // Testing rows against kMaxFacets / (2 * columns) bounds rows * 2 * columns without
    // overflowing it. columns is at least 1, so the division is defined.
    if (columns > kMaxFacets || rows > kMaxFacets / (2 * columns)) {
        return std::nullopt;
    }
    TessellationData mesh;
    mesh.vertices.reserve(static_cast<size_t>((rows + 1) * (columns + 1)));
    mesh.normals.reserve(mesh.vertices.capacity());
    for (long r = 0; r <= rows; ++r) {
        // At latitude ±90 every column of a row meets at the pole.
        double latitude = Radians(shape.latitudeFrom + (shape.latitudeTo - shape.latitudeFrom) *
                                                           static_cast<double>(r) / static_cast<double>(rows));
        for (long c = 0; c <= columns; ++c) {
            double longitude = Radians(shape.sweep) * static_cast<double>(c) / static_cast<double>(columns);
            Triple normal = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                             std::sin(latitude)};
            mesh.vertices.push_back({shape.origin[0] + shape.radius * normal[0],
                                     shape.origin[1] + shape.radius * normal[1],
                                     shape.origin[2] + shape.radius * normal[2]});
            mesh.normals.push_back(normal);
        }
    }
    GridFacets(rows, columns, mesh);
    return mesh;
}

}  // namespace

bool IsTessellationControl(double chordHeight, double angleControl)
{
    // Rejects NaN, infinities, zero and negatives.
    return std::isfinite(chordHeight) && chordHeight > 0.0 && std::isfinite(angleControl) && angleControl > 0.0;
}

long ArcSegments(double radius, double degrees, double chordHeight, double angleControl)
{
    double sweep = Radians(std::abs(degrees));
    // A chord of angle t strays radius * (1 - cos(t / 2)) from its arc.
    double chordStep = 2.0 * std::acos(std::max(-1.0, 1.0 - chordHeight / radius));
    // An angle control of 1 gives steps of 90 / 5 = 18 degrees.
    double angleStep = Radians(90.0) / (1.0 + 4.0 * angleControl);
    // The larger count meets both limits at once.
    return std::max(SegmentsFor(sweep, chordStep), SegmentsFor(sweep, angleStep));
}

std::optional<TessellationData> MeshOf(const MeshData& source, double chordHeight, double angleControl)
{
    switch (source.shape.kind) {
    case ShapeKind::Rectangle: return Rectangle(source.shape);
    case ShapeKind::Cylinder: return Cylinder(source.shape, chordHeight, angleControl);
    case ShapeKind::SpherePatch: return SpherePatch(source.shape, chordHeight, angleControl);
    case ShapeKind::None: break;
    }
    // Only ShapeKind::None reaches here, returning the stored tessellation.
    return source.tessellation;
}

}  // namespace standin
