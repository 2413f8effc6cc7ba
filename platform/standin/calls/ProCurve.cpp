// Datum curves: kind, colour, line style, length and tessellation.
#include <fmt/format.h>

#include "ProCurve.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Reads a curve handle as its CurveData. Every getter below checks the handle for null before
// calling this.
const CurveData* CurveOf(ProCurve curve) { return standin::DataOf<CurveData>(curve); }

}  // namespace

// Passes PRO_CURVE and CurveData to the shared conversion template used for each geometry kind in
// these files.
ProError ProGeomitemToCurve(const ProGeomitem* item, ProCurve* curve)
{
    STANDIN_CALL("ProGeomitemToCurve");
    return standin::ConvertGeomitem<CurveData>(item, PRO_CURVE, curve);
}

ProError ProCurveTypeGet(ProCurve curve, int* type)
{
    STANDIN_CALL("ProCurveTypeGet");
    if (curve == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = CurveOf(curve)->curveType;
    return PRO_TK_NO_ERROR;
}

ProError ProCurveIdGet(ProCurve curve, int* id)
{
    STANDIN_CALL("ProCurveIdGet");
    if (curve == nullptr || id == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *id = CurveOf(curve)->id;
    return PRO_TK_NO_ERROR;
}

ProError ProCurvePersistentColorGet(ProCurve curve, int* colorType)
{
    STANDIN_CALL("ProCurvePersistentColorGet");
    if (curve == nullptr || colorType == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *colorType = CurveOf(curve)->colorType;
    return PRO_TK_NO_ERROR;
}

ProError ProCurveLinestyleGet(ProCurve curve, int* lineStyle)
{
    STANDIN_CALL("ProCurveLinestyleGet");
    if (curve == nullptr || lineStyle == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *lineStyle = CurveOf(curve)->lineStyle;
    return PRO_TK_NO_ERROR;
}

ProError ProCurveLengthEval(ProCurve curve, double* length)
{
    STANDIN_CALL("ProCurveLengthEval");
    if (curve == nullptr || length == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A curve whose model data has no length is refused with a general error, so the call never
    // reports a zero length in its place.
    if (!CurveOf(curve)->hasLength) {
        return PRO_TK_GENERAL_ERROR;
    }
    *length = CurveOf(curve)->length;
    return PRO_TK_NO_ERROR;
}

// The stand-in hands out the curve's own points whatever the tolerance; the
// journal keeps the tolerance it was asked for.
ProError ProCurveTessellationGet(ProCurve curve, double tolerance, ProPoint3d** points, int* count)
{
    STANDIN_CALL("ProCurveTessellationGet");
    if (curve == nullptr || points == nullptr || count == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const CurveData& data = *CurveOf(curve);
    // The journal entry is written before the tolerance is checked, so a refused call is still
    // recorded; for example, id 12 with tolerance 0 logs "ProCurveTessellationGet 12 0".
    standin::Session::Get().Journal(fmt::format("ProCurveTessellationGet {} {}", data.id, tolerance));
    // The test is written as a negation so that NaN, whose comparison is false, is refused along
    // with zero and negative tolerances.
    if (!(tolerance > 0.0)) {
        return PRO_TK_BAD_INPUTS;
    }
    *points = static_cast<ProPoint3d*>(standin::NewArray(data.points));
    *count = static_cast<int>(data.points.size());
    return PRO_TK_NO_ERROR;
}
