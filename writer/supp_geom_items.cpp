/*
 * Writes one element per supplemental geometry item, and every item follows the same steps. The
 * item is converted to its typed handle, and only after that succeeds is its element opened and
 * given the identity attributes. Then its geometry data is read and its points, vectors or colour
 * are written. Geometry data the session allocates sits in GeomitemdataHolder, so it is freed even
 * when an error leaves the writer. Curves are tessellated with a tolerance from
 * CurveTessellationTolerance and their points are written in metres.
 */
#include "writer/supp_geom_items.h"

#include <tinyxml.h>

#include <algorithm>
#include <optional>
#include <span>

#include "ProAxis.h"
#include "ProColor.h"
#include "ProCsys.h"
#include "ProCurve.h"
#include "ProPoint.h"
#include "ProSurface.h"
#include "core/status_check.h"
#include "core/toolkit_array.h"
#include "core/translation_options.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/item_identity_attributes.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// 1 - cos 3 degrees, and one full turn.
constexpr double kOneMinusCos3Degrees = 0.0013704652454261668;
// Used with kOneMinusCos3Degrees to turn a curve's length into a tessellation tolerance.
constexpr double kFullTurn = 6.283185307179586;

// Geometry data the session allocated, released when the holder ends, also
// when a CommError leaves the writer.
class GeomitemdataHolder {
public:
    GeomitemdataHolder() = default;
    ~GeomitemdataHolder()
    {
        if (data_ != nullptr) {
            // Frees whatever the data call left in the holder, whether or not that call reported
            // success.
            ProGeomitemdataFree(&data_);
        }
    }
    GeomitemdataHolder(const GeomitemdataHolder&) = delete;
    GeomitemdataHolder& operator=(const GeomitemdataHolder&) = delete;

    // Passed as the out-parameter of a data call, so the holder owns what the session allocates.
    ProGeomitemdata** Out() { return &data_; }

    // The data of a successful call, or null.
    const ProGeomitemdata* Of(ProError status) const { return status == PRO_TK_NO_ERROR ? data_ : nullptr; }

private:
    ProGeomitemdata* data_ = nullptr;
};

// A fixed-extent view of a three-value array for the point and vector attribute writers.
std::span<const double, 3> Triple(const double (&values)[3]) { return std::span<const double, 3>(values, 3); }

// Surfaces placed by a local frame hold it at the start of their shape
// member; free-form surfaces have none.
struct SurfaceFrame {
    const double (*origin)[3];
    const double (*e1)[3];
    const double (*e2)[3];
    const double (*e3)[3];
};

// Works for any shape record with origin, e1, e2 and e3 members; the frame points into the record,
// so it is valid only while the geometry data lives.
template <typename Shape>
SurfaceFrame FrameOf(const Shape& shape)
{
    return {&shape.origin, &shape.e1, &shape.e2, &shape.e3};
}

std::optional<SurfaceFrame> FrameOf(const ProSurfacedata& data)
{
    // Only planes, cylinders, cones and tori get a frame; any other surface type writes no frame
    // attributes.
    switch (data.type) {
    case PRO_SRF_PLANE: return FrameOf(data.shape.plane);
    case PRO_SRF_CYL: return FrameOf(data.shape.cylinder);
    case PRO_SRF_CONE: return FrameOf(data.shape.cone);
    case PRO_SRF_TORUS: return FrameOf(data.shape.torus);
    default: return std::nullopt;
    }
}

// "color" from a colour type; nothing when the colour map has no entry.
void WriteColorOfType(int colorType)
{
    // Looks up the colour map entry for the type; on failure no "color" attribute is written.
    ProColorRgb color = {0.0, 0.0, 0.0};
    ProError status = ProColormapGet(colorType, &color);
    CheckCommError(status, "ProColormapGet");
    if (status == PRO_TK_NO_ERROR) {
        WriteColorAttribute("color", color);
    }
}

// The road every item element shares: the item is converted (the status to
// CheckCommError; nothing is written when it fails), then its element gets
// the item's attributes and what `body` writes, whose status it gives.
template <typename Handle, typename Body>
ProError WriteItemElement(const ProGeomitem& item, ProError (*convert)(const ProGeomitem*, Handle*),
                          const char* convertName, const char* elementName, Body&& body)
{
    Handle handle = nullptr;
    ProError status = convert(&item, &handle);
    CheckCommError(status, convertName);
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    // The element is opened only after the conversion succeeded, so a failed conversion leaves no
    // empty element behind.
    ElementScope element(elementName);
    WriteModelitemAttributesWithHidden(item);
    return body(handle);
}

}  // namespace

double CurveTessellationTolerance(double chordHeightInMm, double metresPerModelUnit, bool lengthKnown,
                                  double length)
{
    // Converts millimetres to metres, then metres to model units: a 0.5 mm chord height in an inch
    // model (0.0254 m per unit) gives 0.5 * 0.001 / 0.0254, about 0.0197 units.
    double chordTolerance = chordHeightInMm * 0.001 / metresPerModelUnit;
    if (!lengthKnown) {
        return chordTolerance;
    }
    // A curve of length 0 would ask for a tolerance of 0.
    double lengthTolerance = length * kOneMinusCos3Degrees / kFullTurn;
    // A length of 100 units gives 100 * 0.00137 / 6.283, about 0.0218, and the smaller of that and
    // the chord tolerance is used; an unknown length, or one at or below 0, falls back to the
    // chord tolerance.
    return lengthTolerance > 0.0 ? std::min(chordTolerance, lengthTolerance) : chordTolerance;
}

void WriteAxisColor()
{
    int colorType = 0;
    // The axis colour is first read as a colour type and then mapped to RGB; if either step fails,
    // "color" is left unwritten.
    ProError status = ProColorByTypeGet(PRO_COLOR_AXIS_ENTITY, &colorType);
    CheckCommError(status, "ProColorByTypeGet");
    if (status == PRO_TK_NO_ERROR) {
        WriteColorOfType(colorType);
    }
}

ProError WriteAxis(const ProGeomitem& item)
{
    return WriteItemElement(item, ProGeomitemToAxis, "ProGeomitemToAxis", "Axis", [](ProAxis axis) {
        GeomitemdataHolder data;
        ProError status = ProAxisDataGet(axis, data.Out());
        const ProGeomitemdata* line = data.Of(status);
        // The ends come from the line record of the axis data; without that data the axis element
        // has only its identity attributes and its colour.
        if (line != nullptr && line->data.curve != nullptr) {
            ProPoint3d end1 = {0.0, 0.0, 0.0};
            ProPoint3d end2 = {0.0, 0.0, 0.0};
            LinedataEndsCopy(&line->data.curve->line, end1, end2);
            WritePointAttribute("point1", Triple(end1));
            WritePointAttribute("point2", Triple(end2));
        }
        // The colour is written even when the axis data call failed.
        WriteAxisColor();
        return status;
    });
}

ProError WriteCsys(const ProGeomitem& item)
{
    return WriteItemElement(item, ProGeomitemToCsys, "ProGeomitemToCsys", "Csys", [](ProCsys csys) {
        GeomitemdataHolder data;
        ProError status = ProCsysdataGet(csys, data.Out());
        const ProGeomitemdata* record = data.Of(status);
        // Writes the origin and the three axis vectors as stored, without scaling.
        if (record != nullptr && record->data.csys != nullptr) {
            const ProCsysdata& frame = *record->data.csys;
            WritePointAttribute("origin", Triple(frame.origin));
            WriteVectorAttribute("x", Triple(frame.x_vector));
            WriteVectorAttribute("y", Triple(frame.y_vector));
            WriteVectorAttribute("z", Triple(frame.z_vector));
        }
        return status;
    });
}

ProError WritePoint(const ProGeomitem& item)
{
    return WriteItemElement(item, ProGeomitemToPoint, "ProGeomitemToPoint", "Point", [](ProPoint point) {
        ProPoint3d coordinates = {0.0, 0.0, 0.0};
        // A failed coordinate call is not passed on: the element then lacks "point" and the result
        // is still PRO_TK_NO_ERROR.
        if (ProPointCoordGet(point, coordinates) == PRO_TK_NO_ERROR) {
            WritePointAttribute("point", Triple(coordinates));
        }
        return PRO_TK_NO_ERROR;
    });
}

ProError WriteSurface(const ProGeomitem& item)
{
    return WriteItemElement(item, ProGeomitemToSurface, "ProGeomitemToSurface", "Surface", [](ProSurface surface) {
        GeomitemdataHolder data;
        ProError status = ProSurfacedataGet(surface, data.Out());
        const ProGeomitemdata* record = data.Of(status);
        if (record != nullptr && record->data.surface != nullptr) {
            // A surface without a local frame keeps only its identity attributes.
            if (auto frame = FrameOf(*record->data.surface)) {
                WritePointAttribute("origin", Triple(*frame->origin));
                WriteVectorAttribute("e1", Triple(*frame->e1));
                WriteVectorAttribute("e2", Triple(*frame->e2));
                WriteVectorAttribute("e3", Triple(*frame->e3));
            }
        }
        return status;
    });
}

ProError WriteCurve(const ProGeomitem& item)
{
    ProCurve curve = nullptr;
    // Curves do not go through WriteItemElement, because composite curves must be recognised
    // before any element is opened.
    ProError status = ProGeomitemToCurve(&item, &curve);
    CheckCommError(status, "ProGeomitemToCurve");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    int curveType = -1;
    // An unreadable type becomes -1, which is not the composite type, so such a curve is still
    // written.
    if (ProCurveTypeGet(curve, &curveType) != PRO_TK_NO_ERROR) {
        curveType = -1;
    }
    // Composite curves are skipped entirely and count as success.
    if (curveType == PRO_ENT_CMP_CRV) {
        return PRO_TK_NO_ERROR;
    }
    ElementScope element("Curve");
    WriteModelitemAttributesWithHidden(item);
    int colorType = 0;
    status = ProCurvePersistentColorGet(curve, &colorType);
    CheckCommError(status, "ProCurvePersistentColorGet");
    if (status == PRO_TK_NO_ERROR) {
        WriteColorOfType(colorType);
    }
    // -2 is handed to LineStyleName when the line style cannot be read.
    int lineStyle = -2;
    if (ProCurveLinestyleGet(curve, &lineStyle) != PRO_TK_NO_ERROR) {
        lineStyle = -2;
    }
    element->SetAttribute("lineStyle", LineStyleName(lineStyle));
    double length = 0.0;
    // The length can only tighten the tolerance; if it cannot be read, the chord height alone is
    // used.
    bool lengthKnown = ProCurveLengthEval(curve, &length) == PRO_TK_NO_ERROR;
    double tolerance = CurveTessellationTolerance(translationOptions.meshChordHeightInMm, metresPerModelUnit,
                                                  lengthKnown, length);
    ToolkitArray<ProPoint3d> points;
    int count = 0;
    // Fill receives the tessellation call's status together with the array that call filled.
    status = points.Fill(ProCurveTessellationGet(curve, tolerance, points.Out(), &count));
    CheckCommError(status, "ProCurveTessellationGet");
    if (status != PRO_TK_NO_ERROR) {
        count = 0;
    }
    // The reported count is cut to the array's size, and is already 0 after a failed call, so the
    // point list never reads past what was returned.
    count = std::min(count, points.Size());
    element->SetAttribute("numPoints", count);
    // Points are multiplied by metresPerModelUnit, so the list is written in metres.
    WritePointListElement("Points", count, points.Data(), metresPerModelUnit);
    return status;
}

ProError WriteGeomitem(const ProGeomitem& item)
{
    // Types other than these five write nothing and report success.
    switch (item.type) {
    case PRO_AXIS: return WriteAxis(item);
    case PRO_CSYS: return WriteCsys(item);
    case PRO_POINT: return WritePoint(item);
    case PRO_SURFACE: return WriteSurface(item);
    case PRO_CURVE: return WriteCurve(item);
    default: return PRO_TK_NO_ERROR;
    }
}
