// The enumeration name tables: a few listed values of each and its fallback
// for a value it does not list.
#include <gtest/gtest.h>

#include <climits>

#include "writer/enum_names.h"

namespace {

// One row holds the function under test, its name for failure messages, the value passed and the
// expected name.
struct NameCase {
    const char* function;
    const char* (*name)(int value);
    int value;
    const char* expected;
};

// Each table gets a few listed values and one it does not list. The fallback differs by table:
// some give "unknown", others a name of their own, and that name can be a real entry, as 0 gives
// GTOLPTYPE_DATUM. A value between listed ones also falls back, as ParamTypeName(55) shows.
const NameCase kCases[] = {
    {"SketchEntityTypeName", SketchEntityTypeName, 1, "2D_POINT"},
    {"SketchEntityTypeName", SketchEntityTypeName, 14, "2D_SEC_GROUP"},
    {"SketchEntityTypeName", SketchEntityTypeName, 15, "unknown"},
    {"AnnotationPlaneTypeName", AnnotationPlaneTypeName, 1, "ANNOTATIONPLANE_NAMED_VIEW"},
    {"AnnotationPlaneTypeName", AnnotationPlaneTypeName, 4, "ANNOTATIONPLANE_FLATTOSCREEN_LEGACY"},
    {"AnnotationPlaneTypeName", AnnotationPlaneTypeName, 5, "ANNOTATIONPLANE_REFERENCE"},
    {"ToleranceTypeName", ToleranceTypeName, 1, "TOL_DEFAULT"},
    {"ToleranceTypeName", ToleranceTypeName, 8, "DIM_TOL_SYM_SUPERSCRIPT"},
    {"ToleranceTypeName", ToleranceTypeName, 5, "TOL_UNKNOWN"},
    {"DimensionTypeName", DimensionTypeName, 3, "DIMTYPE_RADIUS"},
    {"DimensionTypeName", DimensionTypeName, 21, "DIMTYPE_ANGLE"},
    {"DimensionTypeName", DimensionTypeName, 0, "DIMTYPE_UNKNOWN"},
    {"FeatureStatusName", FeatureStatusName, -1, "PRO_FEAT_INVALID"},
    {"FeatureStatusName", FeatureStatusName, 0, "PRO_FEAT_ACTIVE"},
    {"FeatureStatusName", FeatureStatusName, 6, "PRO_FEAT_UNREGENERATED"},
    {"FeatureStatusName", FeatureStatusName, 7, "unknown"},
    {"FeatureStatusName", FeatureStatusName, INT_MIN, "unknown"},
    {"GtolMaterialConditionName", GtolMaterialConditionName, 1, "GTOLMATCOND_LMC"},
    {"GtolMaterialConditionName", GtolMaterialConditionName, 4, "GTOLMATCOND_DEFAULT_RFS"},
    {"GtolMaterialConditionName", GtolMaterialConditionName, 0, "GTOLMATCOND_UNKNOWN"},
    {"GtolPlacementTypeName", GtolPlacementTypeName, 1, "GTOLPTYPE_DIMENSION"},
    {"GtolPlacementTypeName", GtolPlacementTypeName, 7, "GTOLPTYPE_GTOL"},
    {"GtolPlacementTypeName", GtolPlacementTypeName, 0, "GTOLPTYPE_DATUM"},
    {"GtolProfileBoundaryName", GtolProfileBoundaryName, 0, "GTOLPROF_BILATERAL_IDX"},
    {"GtolProfileBoundaryName", GtolProfileBoundaryName, 2, "GTOLPROF_UNEQUAL_IDX"},
    {"GtolProfileBoundaryName", GtolProfileBoundaryName, 3, "GTOLPROF_UNKNOWN"},
    {"GtolProjectedZoneName", GtolProjectedZoneName, 1, "GTOLPROJZONE_BELOWGTOL"},
    {"GtolProjectedZoneName", GtolProjectedZoneName, 2, "GTOLPROJZONE_INSIDEGTOL"},
    {"GtolProjectedZoneName", GtolProjectedZoneName, 0, "GTOLPROJZONE_NONE"},
    {"GtolReferenceTypeName", GtolReferenceTypeName, 1, "GTOLRTYPE_EDGE"},
    {"GtolReferenceTypeName", GtolReferenceTypeName, 6, "GTOLRTYPE_ENTITY"},
    {"GtolReferenceTypeName", GtolReferenceTypeName, 0, "GTOLRTYPE_NONE"},
    {"GtolTypeName", GtolTypeName, 1, "GTOLTYPE_STRAIGHTNESS"},
    {"GtolTypeName", GtolTypeName, 35, "GTOLTYPE_SYMMETRY"},
    {"GtolTypeName", GtolTypeName, 42, "GTOLTYPE_TOTAL_RUNOUT"},
    {"GtolTypeName", GtolTypeName, 5, "GTOLTYPE_UNKNOWN"},
    {"LayerDisplayName", LayerDisplayName, 1, "LAYER_TYPE_NORMAL"},
    {"LayerDisplayName", LayerDisplayName, 5, "LAYER_TYPE_HIDDEN"},
    {"LayerDisplayName", LayerDisplayName, 4, "LAYER_TYPE_NONE"},
    {"LineStyleName", LineStyleName, -1, "PRO_LINESTYLE_UNDEFINED"},
    {"LineStyleName", LineStyleName, 12, "PRO_LINESTYLE_PDFHIDDEN_LINESTYLE"},
    {"LineStyleName", LineStyleName, -2, "unknown"},
    {"ParamTypeName", ParamTypeName, 50, "PARAM_DOUBLE"},
    {"ParamTypeName", ParamTypeName, 58, "PARAM_NOT_SET"},
    {"ParamTypeName", ParamTypeName, 55, "unknown"},
    {"SimprepActionName", SimprepActionName, 0, "SIMPREP_NONE"},
    {"SimprepActionName", SimprepActionName, 12, "SIMPREP_ASSEM_ONLY"},
    {"SimprepActionName", SimprepActionName, 13, "unknown"},
    {"SimprepTypeName", SimprepTypeName, 0, "PRO_SIMPREP_MASTER_REP"},
    {"SimprepTypeName", SimprepTypeName, 7, "PRO_SIMPREP_LIGHT_GRAPH_REP"},
    {"SimprepTypeName", SimprepTypeName, 8, "unknown"},
};

// A failure message names the function and the value, for example FeatureStatusName(7).
TEST(EnumerationNames, EveryTableGivesItsNamesAndItsFallbackForAnythingElse)
{
    for (const NameCase& c : kCases) {
        EXPECT_STREQ(c.name(c.value), c.expected) << c.function << "(" << c.value << ")";
    }
}

// ModelitemTypeName returns a std::string holding the decimal value for any type it does not name.
// So 92 gives "92" and INT_MIN gives its full "-2147483648", while listed types such as 220 give
// their names.
TEST(EnumerationNames, ModelitemTypesFallBackToTheValueInDecimal)
{
    struct Case {
        int value;
        const char* name;
    } cases[] = {
        {1, "ASSEMBLY"}, {220, "SET_DATUM_TAG"}, {625, "LOG_SRF"},
        {92, "92"},  // a view
        {0, "0"},    {-1, "-1"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModelitemTypeName(c.value), c.name) << c.value;
    }
}

// ClipOptionName names 1 FRONT, 2 BACK and everything else NONE. A negative flip swaps FRONT and
// BACK, while zero or a positive flip leaves them. INT_MIN counts as negative. Out-of-range values
// stay NONE whatever the flip, as (3, -1) and (INT_MAX, 1) show.
TEST(EnumerationNames, ClipOptionSwapsFrontAndBackOnlyForANegativeFlip)
{
    struct Case {
        int value;
        int flip;
        const char* name;
    } cases[] = {
        {0, 0, "VIS_OPT_NONE"},  {0, -1, "VIS_OPT_NONE"},   {0, 1, "VIS_OPT_NONE"},
        {1, 0, "VIS_OPT_FRONT"}, {1, 1, "VIS_OPT_FRONT"},   {1, -1, "VIS_OPT_BACK"},
        {2, 0, "VIS_OPT_BACK"},  {2, 5, "VIS_OPT_BACK"},    {2, -1, "VIS_OPT_FRONT"},
        {1, INT_MIN, "VIS_OPT_BACK"},
        {3, 0, "VIS_OPT_NONE"},  {3, -1, "VIS_OPT_NONE"},   {-1, -1, "VIS_OPT_NONE"},
        {INT_MAX, 1, "VIS_OPT_NONE"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(ClipOptionName(c.value, c.flip), c.name) << c.value << ", " << c.flip;
    }
}

}  // namespace
