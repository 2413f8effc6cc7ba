// The fixed names under which the description writes the session's
// enumeration values. Each function looks its value up in one table and
// gives the table's fallback for any value the table does not list, so
// every value, however unexpected, can be written.
#pragma once

#include <string>

const char* SketchEntityTypeName(int value);        // fallback "unknown"
const char* AnnotationPlaneTypeName(int value);     // fallback "ANNOTATIONPLANE_REFERENCE"
const char* ClipOptionName(int value, int flip);    // fallback "VIS_OPT_NONE"; a negative flip swaps front and back
const char* ToleranceTypeName(int value);           // fallback "TOL_UNKNOWN"
const char* DimensionTypeName(int value);           // fallback "DIMTYPE_UNKNOWN"
const char* FeatureStatusName(int value);           // fallback "unknown"
const char* GtolMaterialConditionName(int value);   // fallback "GTOLMATCOND_UNKNOWN"
const char* GtolPlacementTypeName(int value);       // fallback "GTOLPTYPE_DATUM"
const char* GtolProfileBoundaryName(int value);     // fallback "GTOLPROF_UNKNOWN"
const char* GtolProjectedZoneName(int value);       // fallback "GTOLPROJZONE_NONE"
const char* GtolReferenceTypeName(int value);       // fallback "GTOLRTYPE_NONE"
const char* GtolTypeName(int value);                // fallback "GTOLTYPE_UNKNOWN"
const char* LayerDisplayName(int value);            // fallback "LAYER_TYPE_NONE"
const char* LineStyleName(int value);               // fallback "unknown"
const char* ParamTypeName(int value);               // fallback "unknown"
const char* SimprepActionName(int value);           // fallback "unknown"
const char* SimprepTypeName(int value);             // fallback "unknown"

// Model item types and model types; fallback the value in decimal.
std::string ModelitemTypeName(int value);
