/*
 * Turns toolkit integer codes into fixed names by scanning small constant tables of value–name
 * pairs. Every lookup except the clip option goes through Lookup, which returns the first matching
 * entry's name or the caller's fallback. ClipOptionName scans its own table, because each of its
 * codes has two names chosen by the flip. ModelitemTypeName passes a null fallback to mark a code
 * as not listed and then writes the number itself. The tables need not be sorted or contiguous,
 * since every scan is linear.
 */
#include "writer/enum_names.h"

#include "ProFeature.h"
#include "writer/attribute_format.h"

namespace {

// One table row: a code and the name written for it.
struct EnumName {
    int value;
    const char* name;
};

// The array is taken by reference, so N is deduced and the scan stays within the table; passing a
// plain pointer does not match this template.
template <size_t N>
const char* Lookup(const EnumName (&table)[N], int value, const char* fallback)
{
    // Entries are compared in order, so if a value were listed twice the earlier name would win.
    for (const EnumName& entry : table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return fallback;
}

// Codes 1 through 14 with no gaps, so SketchEntityTypeName gives "unknown" for 0 or 15.
constexpr EnumName kSketchEntityTypes[] = {
    {1, "2D_POINT"},         {2, "2D_LINE"},      {3, "2D_CENTER_LINE"},    {4, "2D_ARC"},
    {5, "2D_CIRCLE"},        {6, "2D_COORD_SYS"}, {7, "2D_POLYLINE"},       {8, "2D_SPLINE"},
    {9, "2D_TEXT"},          {10, "2D_CONSTR_CIRCLE"}, {11, "2D_BLEND_VERTEX"}, {12, "2D_ELLIPSE"},
    {13, "2D_CONIC"},        {14, "2D_SEC_GROUP"},
};

// AnnotationPlaneTypeName's fallback is the name of code 0, so an unlisted code such as 7 is
// written exactly like code 0.
constexpr EnumName kAnnotationPlaneTypes[] = {
    {0, "ANNOTATIONPLANE_REFERENCE"},
    {1, "ANNOTATIONPLANE_NAMED_VIEW"},
    {2, "ANNOTATIONPLANE_FLATTOSCREEN_BY_MODELPNT"},
    {3, "ANNOTATIONPLANE_FLATTOSCREEN_BY_SCREENPNT"},
    {4, "ANNOTATIONPLANE_FLATTOSCREEN_LEGACY"},
};

// The clip side as seen with the section flipped (flip < 0) or not.
struct ClipOption {
    int value;
    // For code 0 both names are VIS_OPT_NONE; for codes 1 and 2 the flipped name swaps front and
    // back.
    const char* unflipped;
    const char* flipped;
};

constexpr ClipOption kClipOptions[] = {
    {0, "VIS_OPT_NONE", "VIS_OPT_NONE"},
    {1, "VIS_OPT_FRONT", "VIS_OPT_BACK"},
    {2, "VIS_OPT_BACK", "VIS_OPT_FRONT"},
};

// Codes 5 to 7 are not listed, so ToleranceTypeName(6) gives TOL_UNKNOWN.
constexpr EnumName kToleranceTypes[] = {
    {1, "TOL_DEFAULT"},        {2, "TOL_PLUS_MINUS"},          {3, "TOL_LIMITS"},
    {4, "TOL_PLUS_MINUS_SYM"}, {8, "DIM_TOL_SYM_SUPERSCRIPT"},
};

constexpr EnumName kDimensionTypes[] = {
    {3, "DIMTYPE_RADIUS"},
    {4, "DIMTYPE_DIAMETER"},
    {9, "DIMTYPE_LINEAR"},
    {21, "DIMTYPE_ANGLE"},
};

// Keyed by the toolkit's own constants rather than literals, so each name follows whatever value
// the toolkit header gives it.
constexpr EnumName kFeatureStatuses[] = {
    {PRO_FEAT_INVALID, "PRO_FEAT_INVALID"},
    {PRO_FEAT_ACTIVE, "PRO_FEAT_ACTIVE"},
    {PRO_FEAT_INACTIVE, "PRO_FEAT_INACTIVE"},
    {PRO_FEAT_FAMTAB_SUPPRESSED, "PRO_FEAT_FAMTAB_SUPPRESSED"},
    {PRO_FEAT_SIMP_REP_SUPPRESSED, "PRO_FEAT_SIMP_REP_SUPPRESSED"},
    {PRO_FEAT_PROG_SUPPRESSED, "PRO_FEAT_PROG_SUPPRESSED"},
    {PRO_FEAT_SUPPRESSED, "PRO_FEAT_SUPPRESSED"},
    {PRO_FEAT_UNREGENERATED, "PRO_FEAT_UNREGENERATED"},
};

constexpr EnumName kGtolMaterialConditions[] = {
    {1, "GTOLMATCOND_LMC"},
    {2, "GTOLMATCOND_MMC"},
    {3, "GTOLMATCOND_RFS"},
    {4, "GTOLMATCOND_DEFAULT_RFS"},
};

constexpr EnumName kGtolPlacementTypes[] = {
    {1, "GTOLPTYPE_DIMENSION"}, {2, "GTOLPTYPE_DIM_RELATED"}, {3, "GTOLPTYPE_FREENOTE"},
    {4, "GTOLPTYPE_LEADERS"},   {5, "GTOLPTYPE_TANLEADER"},   {6, "GTOLPTYPE_NORMLEADER"},
    {7, "GTOLPTYPE_GTOL"},
};

constexpr EnumName kGtolProfileBoundaries[] = {
    {0, "GTOLPROF_BILATERAL_IDX"},
    {1, "GTOLPROF_UNILATERAL_IDX"},
    {2, "GTOLPROF_UNEQUAL_IDX"},
};

constexpr EnumName kGtolProjectedZones[] = {
    {1, "GTOLPROJZONE_BELOWGTOL"},
    {2, "GTOLPROJZONE_INSIDEGTOL"},
};

constexpr EnumName kGtolReferenceTypes[] = {
    {1, "GTOLRTYPE_EDGE"}, {2, "GTOLRTYPE_AXIS"},  {3, "GTOLRTYPE_SURF"},
    {4, "GTOLRTYPE_FEAT"}, {5, "GTOLRTYPE_DATUM"}, {6, "GTOLRTYPE_ENTITY"},
};

// The codes come in groups with gaps, so 5 or 33 give GTOLTYPE_UNKNOWN.
constexpr EnumName kGtolTypes[] = {
    {1, "GTOLTYPE_STRAIGHTNESS"},     {2, "GTOLTYPE_FLATNESS"},       {3, "GTOLTYPE_CIRCULAR"},
    {4, "GTOLTYPE_CYLINDRICAL"},      {11, "GTOLTYPE_LINE"},          {12, "GTOLTYPE_SURFACE"},
    {21, "GTOLTYPE_ANGULAR"},         {22, "GTOLTYPE_PERPENDICULAR"}, {23, "GTOLTYPE_PARALLEL"},
    {31, "GTOLTYPE_POSITION"},        {32, "GTOLTYPE_CONCENTRICITY"}, {35, "GTOLTYPE_SYMMETRY"},
    {41, "GTOLTYPE_CIRCULAR_RUNOUT"}, {42, "GTOLTYPE_TOTAL_RUNOUT"},
};

constexpr EnumName kLayerDisplays[] = {
    {1, "LAYER_TYPE_NORMAL"},
    {2, "LAYER_TYPE_DISPLAY"},
    {3, "LAYER_TYPE_BLANK"},
    {5, "LAYER_TYPE_HIDDEN"},
};

// The only table with a negative code: -1 is listed, so it gets its own name rather than the
// fallback.
constexpr EnumName kLineStyles[] = {
    {-1, "PRO_LINESTYLE_UNDEFINED"},          {0, "PRO_LINESTYLE_SOLID"},
    {1, "PRO_LINESTYLE_DOT"},                 {2, "PRO_LINESTYLE_CENTERLINE"},
    {3, "PRO_LINESTYLE_PHANTOM"},             {4, "PRO_LINESTYLE_DASH"},
    {5, "PRO_LINESTYLE_CTRL_S_L"},            {6, "PRO_LINESTYLE_CTRL_L_L"},
    {7, "PRO_LINESTYLE_CTRL_S_S"},            {8, "PRO_LINESTYLE_DASH_S_S"},
    {9, "PRO_LINESTYLE_PHANTOM_S_S"},         {10, "PRO_LINESTYLE_CTRL_MID_L"},
    {11, "PRO_LINESTYLE_INTMIT_LWW_HIDDEN"},  {12, "PRO_LINESTYLE_PDFHIDDEN_LINESTYLE"},
};

constexpr EnumName kParamTypes[] = {
    {50, "PARAM_DOUBLE"},  {51, "PARAM_STRING"}, {52, "PARAM_INTEGER"}, {53, "PARAM_BOOLEAN"},
    {54, "PARAM_NOTE_ID"}, {57, "PARAM_VOID"},   {58, "PARAM_NOT_SET"},
};

constexpr EnumName kSimprepActions[] = {
    {0, "SIMPREP_NONE"},         {1, "SIMPREP_REVERSE"},   {2, "SIMPREP_INCLUDE"},
    {3, "SIMPREP_EXCLUDE"},      {4, "SIMPREP_SUBSTITUTE"}, {5, "SIMPREP_GEOM"},
    {6, "SIMPREP_GRAPHICS"},     {7, "SIMPREP_SYMB"},      {8, "SIMPREP_BOUNDBOX"},
    {9, "SIMPREP_DEFENV"},       {10, "SIMPREP_LIGHT_GRAPH"}, {11, "SIMPREP_AUTOMATIC"},
    {12, "SIMPREP_ASSEM_ONLY"},
};

constexpr EnumName kSimprepTypes[] = {
    {0, "PRO_SIMPREP_MASTER_REP"},   {1, "PRO_SIMPREP_USER_DEFINED"}, {2, "PRO_SIMPREP_GRAPH_REP"},
    {3, "PRO_SIMPREP_GEOM_REP"},     {4, "PRO_SIMPREP_SYMB_REP"},     {5, "PRO_SIMPREP_BOUNDBOX_REP"},
    {6, "PRO_SIMPREP_DEFENV_REP"},   {7, "PRO_SIMPREP_LIGHT_GRAPH_REP"},
};

// Codes run up to 625 with wide gaps; an unlisted code such as 9 goes to ModelitemTypeName's
// decimal fallback.
constexpr EnumName kModelitemTypes[] = {
    {1, "ASSEMBLY"},         {2, "PART"},           {3, "FEATURE"},        {4, "DRAWING"},
    {5, "SURFACE"},          {6, "EDGE"},           {7, "3DSECTION"},      {8, "DIMENSION"},
    {11, "2DSECTION"},       {12, "PAT_MEMBER"},    {13, "PAT_LEADER"},    {18, "XSEC"},
    {19, "LAYOUT"},          {21, "AXIS"},          {25, "CSYS"},          {28, "REF_DIMENSION"},
    {32, "GTOL"},            {33, "DWGFORM"},       {34, "SUB_ASSEMBLY"},  {37, "MFG"},
    {42, "SURF_FIN"},        {57, "QUILT"},         {62, "CURVE"},         {66, "POINT"},
    {68, "NOTE"},            {76, "SYMBOL_INSTANCE"}, {90, "COSMETIC"},    {176, "DATUM_PLANE"},
    {180, "COMP_CRV"},       {211, "BND_TABLE"},    {219, "ANNOTATION_ELEM"}, {220, "SET_DATUM_TAG"},
    {309, "SIMP_REP"},       {625, "LOG_SRF"},
};

}  // namespace

const char* SketchEntityTypeName(int value) { return Lookup(kSketchEntityTypes, value, "unknown"); }

const char* AnnotationPlaneTypeName(int value)
{
    return Lookup(kAnnotationPlaneTypes, value, "ANNOTATIONPLANE_REFERENCE");
}

const char* ClipOptionName(int value, int flip)
{
    for (const ClipOption& option : kClipOptions) {
        if (option.value == value) {
            // Only a negative flip swaps; 0 or any positive flip keeps the unflipped name.
            // ClipOptionName(2, -1) gives VIS_OPT_FRONT, and ClipOptionName(2, 1) gives
            // VIS_OPT_BACK.
            return flip < 0 ? option.flipped : option.unflipped;
        }
    }
    // An unknown code gives VIS_OPT_NONE for either flip.
    return "VIS_OPT_NONE";
}

const char* ToleranceTypeName(int value) { return Lookup(kToleranceTypes, value, "TOL_UNKNOWN"); }

const char* DimensionTypeName(int value) { return Lookup(kDimensionTypes, value, "DIMTYPE_UNKNOWN"); }

// The feature writer passes INT_MIN when a status cannot be read; no entry matches it, so the
// result is "unknown".
const char* FeatureStatusName(int value) { return Lookup(kFeatureStatuses, value, "unknown"); }

const char* GtolMaterialConditionName(int value)
{
    return Lookup(kGtolMaterialConditions, value, "GTOLMATCOND_UNKNOWN");
}

// The fallback GTOLPTYPE_DATUM is a name no entry in the table carries, so an unlisted code is
// written as a name of its own.
const char* GtolPlacementTypeName(int value) { return Lookup(kGtolPlacementTypes, value, "GTOLPTYPE_DATUM"); }

const char* GtolProfileBoundaryName(int value) { return Lookup(kGtolProfileBoundaries, value, "GTOLPROF_UNKNOWN"); }

const char* GtolProjectedZoneName(int value) { return Lookup(kGtolProjectedZones, value, "GTOLPROJZONE_NONE"); }

const char* GtolReferenceTypeName(int value) { return Lookup(kGtolReferenceTypes, value, "GTOLRTYPE_NONE"); }

const char* GtolTypeName(int value) { return Lookup(kGtolTypes, value, "GTOLTYPE_UNKNOWN"); }

const char* LayerDisplayName(int value) { return Lookup(kLayerDisplays, value, "LAYER_TYPE_NONE"); }

const char* LineStyleName(int value) { return Lookup(kLineStyles, value, "unknown"); }

const char* ParamTypeName(int value) { return Lookup(kParamTypes, value, "unknown"); }

const char* SimprepActionName(int value) { return Lookup(kSimprepActions, value, "unknown"); }

const char* SimprepTypeName(int value) { return Lookup(kSimprepTypes, value, "unknown"); }

std::string ModelitemTypeName(int value)
{
    // Null marks a miss: ModelitemTypeName(2) gives "PART", and ModelitemTypeName(999) gives
    // "999".
    const char* name = Lookup(kModelitemTypes, value, nullptr);
    return name != nullptr ? std::string(name) : IntText(value);
}
