// Sketch sections of features and their entities.
#pragma once

#include "ProFeature.h"
#include "ProGeometry.h"
#include "ProTypes.h"

struct ProSectionObject;
typedef ProSectionObject* ProSection;

// Entity types, the first integer of every entity record.
enum : int {
    PRO_2D_POINT = 1,
    PRO_2D_LINE = 2,
    PRO_2D_CENTER_LINE = 3,
    PRO_2D_ARC = 4,
    PRO_2D_CIRCLE = 5,
    PRO_2D_COORD_SYS = 6,
    PRO_2D_POLYLINE = 7,
    PRO_2D_SPLINE = 8,
    PRO_2D_TEXT = 9,
};

enum : int { PRO_SECTION_TEXT_SIZE = 80 };

// Entity records. Every kind begins with `type`, which says which kind the
// record is; the text is cut to PRO_SECTION_TEXT_SIZE - 1 characters.
struct Pro2dEntdef {
    int type;
};

struct Pro2dPointdef {
    int type;
    ProPoint2d pnt;
};

struct Pro2dLinedef {
    int type;
    ProPoint2d end1;
    ProPoint2d end2;
};

struct Pro2dArcdef {
    int type;
    ProPoint2d center;
    double start_angle;
    double end_angle;
    double radius;
};

struct Pro2dTextdef {
    int type;
    ProPoint2d first_corner;
    ProPoint2d second_corner;
    ProWchar string[PRO_SECTION_TEXT_SIZE];
};

ProError ProFeatureNumSectionsGet(const ProFeature* feature, int* count);

// A copy of the feature's section at `index`, released with ProSectionFree.
ProError ProFeatureSectionCopy(const ProFeature* feature, int index, ProSection* section);
ProError ProSectionFree(ProSection* section);

// Where the section lies in the model.
ProError ProSectionLocationGet(ProSection section, ProMatrix location);

// The ids of the section's entities, as a new array that the caller frees
// with ProArrayFree.
ProError ProSectionEntityIdsGet(ProSection section, int** ids, int* count);

// The entity's record; it belongs to the section and lives as long as it.
ProError ProSectionEntityGet(ProSection section, int id, Pro2dEntdef** entity);

ProError ProSectionEntityIsProjection(ProSection section, int id, ProBoolean* projected);
ProError ProSectionEntityIsConstruction(ProSection section, int id, ProBoolean* construction);

// The point at `parameter` (0 at the start, 1 at the end) and the first two
// derivatives there; the derivative outputs may be null.
ProError ProSectionEntityEval(ProSection section, int id, double parameter, ProPoint3d point, ProVector derivative1,
                              ProVector derivative2);
