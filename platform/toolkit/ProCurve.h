// Datum curves: their kind, colour, line style, length and tessellation.
#pragma once

#include "ProAsmcomppath.h"
#include "ProGeometry.h"
#include "ProGeomitem.h"
#include "ProTypes.h"

// ProCurve comes with ProAsmcomppath.h.

// A curve of this type is only a part of a composite curve.
enum : int { PRO_ENT_CMP_CRV = 41 };

// Line styles, as ProCurveLinestyleGet gives them.
enum : int { PRO_LINESTYLE_UNDEFINED = -1, PRO_LINESTYLE_SOLID = 0 };

ProError ProGeomitemToCurve(const ProGeomitem* item, ProCurve* curve);

ProError ProCurveTypeGet(ProCurve curve, int* type);
ProError ProCurveIdGet(ProCurve curve, int* id);
// The colour type the curve keeps, for ProColormapGet.
ProError ProCurvePersistentColorGet(ProCurve curve, int* colorType);
ProError ProCurveLinestyleGet(ProCurve curve, int* lineStyle);
// The length in model units.
ProError ProCurveLengthEval(ProCurve curve, double* length);

// Points along the curve no further from it than `tolerance` (model units),
// as a new array that the caller frees with ProArrayFree.
ProError ProCurveTessellationGet(ProCurve curve, double tolerance, ProPoint3d** points, int* count);
