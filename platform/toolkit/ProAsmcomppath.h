// Paths from an assembly down to one of its components.
#pragma once

#include "ProGeometry.h"
#include "ProTypes.h"

// The deepest path a session can hold.
enum : int { PRO_MAX_ASSEM_LEVEL = 25 };

// A root model and the component feature ids from it down, top first.
// Clear it with `= {}` before handing it to a call that fills it.
struct ProAsmcomppath {
    ProMdl owner;
    int componentIds[PRO_MAX_ASSEM_LEVEL];
    int count;
};

// A bare path without its root: a count and that many component ids.
struct ProIdpath {
    int count;
    int componentIds[PRO_MAX_ASSEM_LEVEL];
};

// Fails without touching `path` when count is outside 0 to PRO_MAX_ASSEM_LEVEL.
ProError ProAsmcomppathInit(ProMdl root, const int* componentIds, int count, ProAsmcomppath* path);
ProError ProAsmcomppathMdlGet(const ProAsmcomppath* path, ProMdl* model);

// Where the path's component sits in the path's root, as the session now
// shows it (exploded or not); `bottomUp` PRO_B_TRUE gives the transformation
// from the component's coordinates to the root's.
ProError ProAsmcomppathTrfGet(const ProAsmcomppath* path, ProBoolean bottomUp, ProMatrix transformation);

// Quilts and curves as an occurrence of a component shows them.
struct ProQuiltObject;
typedef ProQuiltObject* ProQuilt;
struct ProCurveObject;
typedef ProCurveObject* ProCurve;

typedef void* ProAppData;
typedef ProError (*ProQuiltFilterAction)(ProQuilt quilt, ProAppData data);
typedef ProError (*ProQuiltVisitAction)(ProQuilt quilt, ProError status, ProAppData data);
typedef ProError (*ProCurveFilterAction)(ProCurve curve, ProAppData data);
typedef ProError (*ProCurveVisitAction)(ProCurve curve, ProError status, ProAppData data);

// The quilts, or the curves, of `model` that the occurrence at the end of
// `path` displays.
ProError ProAsmcomppathDispQuiltVisit(const ProAsmcomppath* path, ProMdl model, ProQuiltFilterAction filter,
                                      ProQuiltVisitAction action, ProAppData data);
ProError ProAsmcomppathDispCurveVisit(const ProAsmcomppath* path, ProMdl model, ProCurveFilterAction filter,
                                      ProCurveVisitAction action, ProAppData data);
