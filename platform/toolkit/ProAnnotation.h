// Annotations: notes, dimensions, geometric tolerances, set datum tags,
// surface finishes and symbol instances share these calls.
#pragma once

#include "ProColor.h"
#include "ProFeature.h"
#include "ProGeometry.h"
#include "ProModelitem.h"
#include "ProSelection.h"
#include "ProTypes.h"

typedef ProModelitem ProAnnotation;
typedef ProModelitem ProAnnotationElem;
typedef ProModelitem ProAnnotationPlane;

enum : int { PRO_ANNOTATION_ELEM = 219 };

ProError ProAnnotationIsInactive(const ProAnnotation* annotation, ProBoolean* inactive);
// `drawing` null: as the model shows it.
ProError ProAnnotationIsShown(const ProAnnotation* annotation, ProMdl drawing, ProBoolean* shown);

// The annotation's own element; the second call also finds the element of a
// semantic annotation.
ProError ProAnnotationElementGet(const ProAnnotation* annotation, ProAnnotationElem* element);
ProError ProAnnotationElementOrSAElementGet(const ProAnnotation* annotation, ProAnnotationElem* element);
ProError ProAnnotationelemFeatureGet(const ProAnnotationElem* element, ProFeature* feature);

// One reference of an annotation element: a single reference or a surface
// collection.
enum : int { PRO_ANNOT_REF_SINGLE = 0, PRO_ANNOT_REF_SRF_COLLECTION = 2 };
struct ProAnnotationReference {
    int type;
    ProReference reference;    // PRO_ANNOT_REF_SINGLE
    ProCollection collection;  // PRO_ANNOT_REF_SRF_COLLECTION
};

// `references` gets a new array; free it with ProAnnotationreferencearrayFree.
ProError ProAnnotationelemReferencesCollect(const ProAnnotationElem* element, int referenceType, int fromType,
                                            ProAnnotationReference** references);
ProError ProAnnotationreferencearrayFree(ProAnnotationReference* references);

// Text styles and heights, in model units.
struct ProTextStyleObject;
typedef ProTextStyleObject* ProTextStyle;
ProError ProAnnotationTextstyleGet(const ProAnnotation* annotation, ProMdl drawing, const void* view,
                                   const void* reserved, ProTextStyle* style);
ProError ProTextStyleHeightGet(ProTextStyle style, double* height);
ProError ProTextStyleFree(ProTextStyle* style);
ProError ProSolidDefaulttextheightGet(ProMdl solid, double* height);

// Annotation planes.
ProError ProAnnotationplaneTypeGet(const ProAnnotationPlane* plane, int* type);
// A new plane that keeps its annotations flat to the screen.
ProError ProAnnotationplaneFlatToScreenCreate(ProMdl model, int kind, ProAnnotationPlane* plane);

// The graphic entities an annotation shows in the active combined state.
enum : int { PRO_ANNOT_GRAPHICS_ADVANCED = 166 };
enum : int {
    PRO_GRAPHICENTITY_TEXT = 0,
    PRO_GRAPHICENTITY_LINE = 1,
    PRO_GRAPHICENTITY_TRIANGLE = 2,
    PRO_GRAPHICENTITY_TEXT_OUTLINE = 3,
};
struct ProGraphicentityObject;
typedef ProGraphicentityObject* ProGraphicentity;

// `entities` gets a new array (free it with ProGraphicentityProarrayFree);
// `extra` may be null.
ProError ProAnnotationGraphicentitiesAdvanceCollect(const ProAnnotation* annotation, int option,
                                                    ProGraphicentity** entities, void** extra);
ProError ProGraphicentityProarrayFree(ProGraphicentity* entities);
ProError ProGraphicentityTypeGet(ProGraphicentity entity, int* type);
// `text` gets a new text; release it with ToolkitStringRelease.
ProError ProGraphicentityTextGet(ProGraphicentity entity, ProWchar** text);
ProError ProGraphicentityEndpointsGet(ProGraphicentity entity, ProPoint3d start, ProPoint3d end);
ProError ProGraphicentityVerticesGet(ProGraphicentity entity, ProPoint3d first, ProPoint3d second, ProPoint3d third);
// `polylines` gets a new array of point arrays; free each and the list with
// ProArrayFree.
ProError ProGraphicentityTextOutlineGet(ProGraphicentity entity, ProPoint3d*** polylines);
ProError ProGraphicentityColorGet(ProGraphicentity entity, ProColor* color);

// Whether the annotation is of an older kind that must be converted before
// its newer data (such as a set datum tag's label) can be read.
ProError ProAnnotationNeedsConversion(const ProAnnotation* annotation, ProBoolean* needsConversion);
