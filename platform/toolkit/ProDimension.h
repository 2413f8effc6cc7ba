// Dimensions and reference dimensions: values, tolerances, texts, the items
// they are attached to and where their parts are drawn.
#pragma once

#include "ProAnnotation.h"
#include "ProFeature.h"
#include "ProGeometry.h"
#include "ProSelection.h"
#include "ProSolid.h"
#include "ProTypes.h"

typedef ProModelitem ProDimension;

enum : int { PRO_DIMENSION = 8, PRO_REF_DIMENSION = 28 };

typedef ProError (*ProDimensionFilterAction)(ProDimension* dimension, ProAppData data);
typedef ProError (*ProDimensionVisitAction)(ProDimension* dimension, ProError status, ProAppData data);

// `referenceDimensions` PRO_B_FALSE visits the dimensions, PRO_B_TRUE the
// reference dimensions.
ProError ProSolidDimensionVisit(ProMdl solid, ProBoolean referenceDimensions, ProDimensionVisitAction action,
                                ProDimensionFilterAction filter, ProAppData data);

ProError ProDimensionTypeGet(const ProDimension* dimension, int* type);
ProError ProDimensionDecimalsGet(const ProDimension* dimension, int* decimals);
ProError ProDimensionTolerancedecimalsGet(const ProDimension* dimension, int* decimals);
// Values in the units of the dimension's model.
ProError ProDimensionNomvalueGet(const ProDimension* dimension, double* value);
ProError ProDimensionDisplayedValueGet(const ProDimension* dimension, double* value);
ProError ProDimensionToltypeGet(const ProDimension* dimension, int* type);
ProError ProDimensionToleranceGet(const ProDimension* dimension, double* upper, double* lower);

ProError ProDimensionIsDriving(const ProDimension* dimension, ProBoolean* flag);
ProError ProDimensionIsBaseline(const ProDimension* dimension, ProBoolean* flag);
// `baseline` may be null.
ProError ProDimensionIsOrdinate(const ProDimension* dimension, ProBoolean* flag, ProDimension* baseline);
ProError ProDimensionIsInspection(const ProDimension* dimension, ProBoolean* flag);
ProError ProDimensionIsFractional(const ProDimension* dimension, ProBoolean* flag);
ProError ProDimensionIsReldriven(const ProDimension* dimension, ProBoolean* flag);

// `lines` gets a new array of new texts; release it with WstringArrayRelease.
ProError ProDimensionTextWstringsGet(const ProDimension* dimension, ProWchar*** lines);

// An attachment: the two selections a dimension is measured between (the
// second may be null).
typedef ProSelection ProDimattachment[2];
// `attachments` gets a new array; free it with ProDimattachmentarrayFree.
// `senses`, `orientationHint` and `direction` may be null.
ProError ProDimensionAttachmentsGet(const ProDimension* dimension, void** senses, ProDimattachment** attachments,
                                    void* orientationHint, void* direction);
ProError ProDimattachmentarrayFree(ProDimattachment* attachments);

// The additional references of kind `kind` (0, 1 or 2); `references` gets a
// new array; free it with ProAnnotationreferencearrayFree.
ProError ProDimensionAdditionalRefsGet(const ProDimension* dimension, int kind, ProAnnotationReference** references);

ProError ProDimensionOwnerfeatureGet(const ProDimension* dimension, ProFeature* feature);

// Where the parts of a dimension are drawn, in model coordinates.
struct ProDimlocationObject;
typedef ProDimlocationObject* ProDimlocation;
// `drawing` and `view` may be null; free `location` with ProDimlocationFree.
ProError ProDimensionLocationGet(const ProDimension* dimension, ProMdl drawing, void* view, ProDimlocation* location);
ProError ProDimlocationFree(ProDimlocation location);
// `hasElbow` and `elbowLength` may be null.
ProError ProDimlocationTextGet(ProDimlocation location, ProBoolean* hasElbow, ProPoint3d text, double* elbowLength);
ProError ProDimlocationArrowsGet(ProDimlocation location, ProPoint3d arrow1, ProPoint3d arrow2);
ProError ProDimlocationWitnesslinesGet(ProDimlocation location, ProPoint3d witness1, ProPoint3d witness2);
ProError ProDimlocationZExtensionlinesGet(ProDimlocation location, ProBoolean* hasFirst, ProPoint3d firstEnd,
                                          ProBoolean* hasSecond, ProPoint3d secondEnd);
ProError ProDimlocationNormalGet(ProDimlocation location, ProVector normal);
