// Every enumeration name table, value by value, with its fallback for
// every value it does not list.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "enum_names.h"

namespace {

struct NameTable {
    const char* function;
    std::string (*name)(int value);
    std::map<int, std::string> listed;
    std::string fallback;
};

template <const char* (*Function)(int)>
std::string Text(int value)
{
    return Function(value);
}

const NameTable kTables[] = {
    {"SketchEntityTypeName", Text<SketchEntityTypeName>,
     {{1, "2D_POINT"}, {2, "2D_LINE"}, {3, "2D_CENTER_LINE"}, {4, "2D_ARC"}, {5, "2D_CIRCLE"},
      {6, "2D_COORD_SYS"}, {7, "2D_POLYLINE"}, {8, "2D_SPLINE"}, {9, "2D_TEXT"}, {10, "2D_CONSTR_CIRCLE"},
      {11, "2D_BLEND_VERTEX"}, {12, "2D_ELLIPSE"}, {13, "2D_CONIC"}, {14, "2D_SEC_GROUP"}},
     "unknown"},
    {"AnnotationPlaneTypeName", Text<AnnotationPlaneTypeName>,
     {{0, "ANNOTATIONPLANE_REFERENCE"}, {1, "ANNOTATIONPLANE_NAMED_VIEW"},
      {2, "ANNOTATIONPLANE_FLATTOSCREEN_BY_MODELPNT"}, {3, "ANNOTATIONPLANE_FLATTOSCREEN_BY_SCREENPNT"},
      {4, "ANNOTATIONPLANE_FLATTOSCREEN_LEGACY"}},
     "ANNOTATIONPLANE_REFERENCE"},
    {"ToleranceTypeName", Text<ToleranceTypeName>,
     {{1, "TOL_DEFAULT"}, {2, "TOL_PLUS_MINUS"}, {3, "TOL_LIMITS"}, {4, "TOL_PLUS_MINUS_SYM"},
      {8, "DIM_TOL_SYM_SUPERSCRIPT"}},
     "TOL_UNKNOWN"},
    {"DimensionTypeName", Text<DimensionTypeName>,
     {{3, "DIMTYPE_RADIUS"}, {4, "DIMTYPE_DIAMETER"}, {9, "DIMTYPE_LINEAR"}, {21, "DIMTYPE_ANGLE"}},
     "DIMTYPE_UNKNOWN"},
    {"FeatureStatusName", Text<FeatureStatusName>,
     {{-1, "PRO_FEAT_INVALID"}, {0, "PRO_FEAT_ACTIVE"}, {1, "PRO_FEAT_INACTIVE"},
      {2, "PRO_FEAT_FAMTAB_SUPPRESSED"}, {3, "PRO_FEAT_SIMP_REP_SUPPRESSED"}, {4, "PRO_FEAT_PROG_SUPPRESSED"},
      {5, "PRO_FEAT_SUPPRESSED"}, {6, "PRO_FEAT_UNREGENERATED"}},
     "unknown"},
    {"GtolMaterialConditionName", Text<GtolMaterialConditionName>,
     {{1, "GTOLMATCOND_LMC"}, {2, "GTOLMATCOND_MMC"}, {3, "GTOLMATCOND_RFS"}, {4, "GTOLMATCOND_DEFAULT_RFS"}},
     "GTOLMATCOND_UNKNOWN"},
    {"GtolPlacementTypeName", Text<GtolPlacementTypeName>,
     {{1, "GTOLPTYPE_DIMENSION"}, {2, "GTOLPTYPE_DIM_RELATED"}, {3, "GTOLPTYPE_FREENOTE"}, {4, "GTOLPTYPE_LEADERS"},
      {5, "GTOLPTYPE_TANLEADER"}, {6, "GTOLPTYPE_NORMLEADER"}, {7, "GTOLPTYPE_GTOL"}},
     "GTOLPTYPE_DATUM"},
    {"GtolProfileBoundaryName", Text<GtolProfileBoundaryName>,
     {{0, "GTOLPROF_BILATERAL_IDX"}, {1, "GTOLPROF_UNILATERAL_IDX"}, {2, "GTOLPROF_UNEQUAL_IDX"}},
     "GTOLPROF_UNKNOWN"},
    {"GtolProjectedZoneName", Text<GtolProjectedZoneName>,
     {{1, "GTOLPROJZONE_BELOWGTOL"}, {2, "GTOLPROJZONE_INSIDEGTOL"}},
     "GTOLPROJZONE_NONE"},
    {"GtolReferenceTypeName", Text<GtolReferenceTypeName>,
     {{1, "GTOLRTYPE_EDGE"}, {2, "GTOLRTYPE_AXIS"}, {3, "GTOLRTYPE_SURF"}, {4, "GTOLRTYPE_FEAT"},
      {5, "GTOLRTYPE_DATUM"}, {6, "GTOLRTYPE_ENTITY"}},
     "GTOLRTYPE_NONE"},
    {"GtolTypeName", Text<GtolTypeName>,
     {{1, "GTOLTYPE_STRAIGHTNESS"}, {2, "GTOLTYPE_FLATNESS"}, {3, "GTOLTYPE_CIRCULAR"},
      {4, "GTOLTYPE_CYLINDRICAL"}, {11, "GTOLTYPE_LINE"}, {12, "GTOLTYPE_SURFACE"}, {21, "GTOLTYPE_ANGULAR"},
      {22, "GTOLTYPE_PERPENDICULAR"}, {23, "GTOLTYPE_PARALLEL"}, {31, "GTOLTYPE_POSITION"},
      {32, "GTOLTYPE_CONCENTRICITY"}, {35, "GTOLTYPE_SYMMETRY"}, {41, "GTOLTYPE_CIRCULAR_RUNOUT"},
      {42, "GTOLTYPE_TOTAL_RUNOUT"}},
     "GTOLTYPE_UNKNOWN"},
    {"LayerDisplayName", Text<LayerDisplayName>,
     {{1, "LAYER_TYPE_NORMAL"}, {2, "LAYER_TYPE_DISPLAY"}, {3, "LAYER_TYPE_BLANK"}, {5, "LAYER_TYPE_HIDDEN"}},
     "LAYER_TYPE_NONE"},
    {"LineStyleName", Text<LineStyleName>,
     {{-1, "PRO_LINESTYLE_UNDEFINED"}, {0, "PRO_LINESTYLE_SOLID"}, {1, "PRO_LINESTYLE_DOT"},
      {2, "PRO_LINESTYLE_CENTERLINE"}, {3, "PRO_LINESTYLE_PHANTOM"}, {4, "PRO_LINESTYLE_DASH"},
      {5, "PRO_LINESTYLE_CTRL_S_L"}, {6, "PRO_LINESTYLE_CTRL_L_L"}, {7, "PRO_LINESTYLE_CTRL_S_S"},
      {8, "PRO_LINESTYLE_DASH_S_S"}, {9, "PRO_LINESTYLE_PHANTOM_S_S"}, {10, "PRO_LINESTYLE_CTRL_MID_L"},
      {11, "PRO_LINESTYLE_INTMIT_LWW_HIDDEN"}, {12, "PRO_LINESTYLE_PDFHIDDEN_LINESTYLE"}},
     "unknown"},
    {"ParamTypeName", Text<ParamTypeName>,
     {{50, "PARAM_DOUBLE"}, {51, "PARAM_STRING"}, {52, "PARAM_INTEGER"}, {53, "PARAM_BOOLEAN"},
      {54, "PARAM_NOTE_ID"}, {57, "PARAM_VOID"}, {58, "PARAM_NOT_SET"}},
     "unknown"},
    {"SimprepActionName", Text<SimprepActionName>,
     {{0, "SIMPREP_NONE"}, {1, "SIMPREP_REVERSE"}, {2, "SIMPREP_INCLUDE"}, {3, "SIMPREP_EXCLUDE"},
      {4, "SIMPREP_SUBSTITUTE"}, {5, "SIMPREP_GEOM"}, {6, "SIMPREP_GRAPHICS"}, {7, "SIMPREP_SYMB"},
      {8, "SIMPREP_BOUNDBOX"}, {9, "SIMPREP_DEFENV"}, {10, "SIMPREP_LIGHT_GRAPH"}, {11, "SIMPREP_AUTOMATIC"},
      {12, "SIMPREP_ASSEM_ONLY"}},
     "unknown"},
    {"SimprepTypeName", Text<SimprepTypeName>,
     {{0, "PRO_SIMPREP_MASTER_REP"}, {1, "PRO_SIMPREP_USER_DEFINED"}, {2, "PRO_SIMPREP_GRAPH_REP"},
      {3, "PRO_SIMPREP_GEOM_REP"}, {4, "PRO_SIMPREP_SYMB_REP"}, {5, "PRO_SIMPREP_BOUNDBOX_REP"},
      {6, "PRO_SIMPREP_DEFENV_REP"}, {7, "PRO_SIMPREP_LIGHT_GRAPH_REP"}},
     "unknown"},
};

// Listed values, their neighbours and values no table could hold.
const int kProbes[] = {INT_MIN, -1000, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22,
                       23, 24, 30, 31, 32, 33, 35, 36, 40, 41, 42, 43, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
                       59, 100, 1000, 1 << 20, INT_MAX};

TEST(EnumerationNames, EveryTableGivesItsNamesAndItsFallbackForAnythingElse)
{
    for (const NameTable& table : kTables) {
        for (const auto& [value, name] : table.listed) {
            EXPECT_EQ(table.name(value), name) << table.function << "(" << value << ")";
        }
        for (int value : kProbes) {
            auto listed = table.listed.find(value);
            std::string expected = listed != table.listed.end() ? listed->second : table.fallback;
            EXPECT_EQ(table.name(value), expected) << table.function << "(" << value << ")";
        }
    }
}

TEST(EnumerationNames, ModelitemTypesFallBackToTheValueInDecimal)
{
    const std::map<int, std::string> listed = {
        {1, "ASSEMBLY"},       {2, "PART"},          {3, "FEATURE"},         {4, "DRAWING"},
        {5, "SURFACE"},        {6, "EDGE"},          {7, "3DSECTION"},       {8, "DIMENSION"},
        {11, "2DSECTION"},     {12, "PAT_MEMBER"},   {13, "PAT_LEADER"},     {18, "XSEC"},
        {19, "LAYOUT"},        {21, "AXIS"},         {25, "CSYS"},           {28, "REF_DIMENSION"},
        {32, "GTOL"},          {33, "DWGFORM"},      {34, "SUB_ASSEMBLY"},   {37, "MFG"},
        {42, "SURF_FIN"},      {57, "QUILT"},        {62, "CURVE"},          {66, "POINT"},
        {68, "NOTE"},          {76, "SYMBOL_INSTANCE"}, {90, "COSMETIC"},    {176, "DATUM_PLANE"},
        {180, "COMP_CRV"},     {211, "BND_TABLE"},   {219, "ANNOTATION_ELEM"}, {220, "SET_DATUM_TAG"},
        {309, "SIMP_REP"},     {625, "LOG_SRF"},
    };
    for (int value = -3; value <= 700; ++value) {
        auto found = listed.find(value);
        std::string expected = found != listed.end() ? found->second : std::to_string(value);
        EXPECT_EQ(ModelitemTypeName(value), expected) << value;
    }
    EXPECT_EQ(ModelitemTypeName(92), "92");  // a view
    EXPECT_EQ(ModelitemTypeName(465), "465");
    EXPECT_EQ(ModelitemTypeName(500), "500");
    EXPECT_EQ(ModelitemTypeName(0), "0");
    EXPECT_EQ(ModelitemTypeName(-1), "-1");
    EXPECT_EQ(ModelitemTypeName(INT_MIN), "-2147483648");
}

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
