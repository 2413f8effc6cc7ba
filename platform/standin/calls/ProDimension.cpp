// Dimensions and reference dimensions: what the model file says of their
// values, texts, attachments, additional references and locations.
#include "ProDimension.h"
#include "ProString.h"
#include "platform/standin/calls/annotation_objects.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

// Holds a copy of one dimension's location data. ProDimensionLocationGet allocates it with new,
// ProDimlocationFree deletes it, and every ProDimlocation getter reads from it.
struct ProDimlocationObject {
    DimensionLocationData data;
};

namespace {

// Yields the dimension part of an annotation only for handles typed PRO_DIMENSION or
// PRO_REF_DIMENSION. Any other type, a null handle or an annotation that cannot be found gives
// null, which Get turns into PRO_TK_BAD_INPUTS.
const DimensionData* DimensionOf(const ProDimension* dimension)
{
    if (dimension == nullptr || (dimension->type != PRO_DIMENSION && dimension->type != PRO_REF_DIMENSION)) {
        return nullptr;
    }
    const AnnotationData* data = standin::AnnotationOf(dimension);
    return data == nullptr ? nullptr : &data->dimension;
}

// The common shape of the getters: the dimension's data, or the status that
// refuses the call.
template <typename Output, typename Read>
ProError Get(const ProDimension* dimension, Output* output, Read read)
{
    const DimensionData* data = DimensionOf(dimension);
    if (data == nullptr || output == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The reader chooses the final status, so once the inputs have passed, a lambda can still
    // return PRO_TK_E_NOT_FOUND for data the model lacks.
    return read(*data, *output);
}

// The flag is chosen at compile time as a member pointer, such as &DimensionData::driving, so
// every Is* call shares this one body; true maps to PRO_B_TRUE and false to PRO_B_FALSE.
template <bool DimensionData::*Flag>
ProError GetFlag(const ProDimension* dimension, ProBoolean* flag)
{
    return Get(dimension, flag, [](const DimensionData& data, ProBoolean& out) {
        out = data.*Flag ? PRO_B_TRUE : PRO_B_FALSE;
        return PRO_TK_NO_ERROR;
    });
}

// Copies three coordinates into a toolkit point array; ProDimlocationNormalGet also passes its
// ProVector through here.
void CopyPoint(const Point3& from, ProPoint3d to)
{
    for (int i = 0; i < 3; ++i) {
        to[i] = from[i];
    }
}

}  // namespace

ProError ProSolidDimensionVisit(ProMdl solid, ProBoolean referenceDimensions, ProDimensionVisitAction action,
                                ProDimensionFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProSolidDimensionVisit");
    if (solid == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Any value other than PRO_B_FALSE selects reference dimensions, so a caller passing 2 still
    // gets PRO_REF_DIMENSION records.
    int type = referenceDimensions != PRO_B_FALSE ? PRO_REF_DIMENSION : PRO_DIMENSION;
    // Only solid and action are checked here. The filter goes straight to VisitRecords, and the
    // status of the visit is returned unchanged.
    return standin::VisitRecords(standin::AnnotationsOfType(solid, type), filter, action, data);
}

ProError ProDimensionTypeGet(const ProDimension* dimension, int* type)
{
    STANDIN_CALL("ProDimensionTypeGet");
    return Get(dimension, type, [](const DimensionData& data, int& out) {
        out = data.dimensionType;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionDecimalsGet(const ProDimension* dimension, int* decimals)
{
    STANDIN_CALL("ProDimensionDecimalsGet");
    return Get(dimension, decimals, [](const DimensionData& data, int& out) {
        out = data.decimals;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionTolerancedecimalsGet(const ProDimension* dimension, int* decimals)
{
    STANDIN_CALL("ProDimensionTolerancedecimalsGet");
    return Get(dimension, decimals, [](const DimensionData& data, int& out) {
        // Tolerance decimals are optional in the model data. Without them the call reports not
        // found and leaves the output unwritten.
        if (!data.hasToleranceDecimals) {
            return PRO_TK_E_NOT_FOUND;
        }
        out = data.toleranceDecimals;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionNomvalueGet(const ProDimension* dimension, double* value)
{
    STANDIN_CALL("ProDimensionNomvalueGet");
    return Get(dimension, value, [](const DimensionData& data, double& out) {
        out = data.nominalValue;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionDisplayedValueGet(const ProDimension* dimension, double* value)
{
    STANDIN_CALL("ProDimensionDisplayedValueGet");
    return Get(dimension, value, [](const DimensionData& data, double& out) {
        // Falls back to the nominal value, so a dimension with nominal 10 and no displayed value
        // reports 10.
        out = data.hasDisplayedValue ? data.displayedValue : data.nominalValue;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionToltypeGet(const ProDimension* dimension, int* type)
{
    STANDIN_CALL("ProDimensionToltypeGet");
    return Get(dimension, type, [](const DimensionData& data, int& out) {
        out = data.toleranceType;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionToleranceGet(const ProDimension* dimension, double* upper, double* lower)
{
    STANDIN_CALL("ProDimensionToleranceGet");
    // lower is checked here because the lambda writes through it; upper is checked inside Get as
    // that call's output.
    if (lower == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Captures by reference so that the lambda can fill lower alongside upper.
    return Get(dimension, upper, [&](const DimensionData& data, double& out) {
        out = data.upperTolerance;
        *lower = data.lowerTolerance;
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionIsDriving(const ProDimension* dimension, ProBoolean* flag)
{
    STANDIN_CALL("ProDimensionIsDriving");
    return GetFlag<&DimensionData::driving>(dimension, flag);
}

ProError ProDimensionIsBaseline(const ProDimension* dimension, ProBoolean* flag)
{
    STANDIN_CALL("ProDimensionIsBaseline");
    return GetFlag<&DimensionData::baseline>(dimension, flag);
}

// The third parameter is ignored, and only the ordinate flag is reported.
ProError ProDimensionIsOrdinate(const ProDimension* dimension, ProBoolean* flag, ProDimension*)
{
    STANDIN_CALL("ProDimensionIsOrdinate");
    return GetFlag<&DimensionData::ordinate>(dimension, flag);
}

ProError ProDimensionIsInspection(const ProDimension* dimension, ProBoolean* flag)
{
    STANDIN_CALL("ProDimensionIsInspection");
    return GetFlag<&DimensionData::inspection>(dimension, flag);
}

ProError ProDimensionIsFractional(const ProDimension* dimension, ProBoolean* flag)
{
    STANDIN_CALL("ProDimensionIsFractional");
    return GetFlag<&DimensionData::fractional>(dimension, flag);
}

ProError ProDimensionIsReldriven(const ProDimension* dimension, ProBoolean* flag)
{
    STANDIN_CALL("ProDimensionIsReldriven");
    return GetFlag<&DimensionData::reldriven>(dimension, flag);
}

ProError ProDimensionTextWstringsGet(const ProDimension* dimension, ProWchar*** lines)
{
    STANDIN_CALL("ProDimensionTextWstringsGet");
    // Each stored line becomes a new toolkit string, and the strings are gathered into a new
    // array. A dimension with no lines yields an empty array rather than an error.
    return Get(dimension, lines, [](const DimensionData& data, ProWchar**& out) {
        std::vector<ProWchar*> texts;
        for (const auto& line : data.lines) {
            texts.push_back(standin::NewToolkitString(std::u16string_view(line)));
        }
        out = static_cast<ProWchar**>(standin::NewArray(texts));
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionAttachmentsGet(const ProDimension* dimension, void** senses, ProDimattachment** attachments,
                                    void*, void*)
{
    STANDIN_CALL("ProDimensionAttachmentsGet");
    // senses is cleared before the dimension is checked, so it is null even when the call is
    // refused.
    if (senses != nullptr) {
        *senses = nullptr;
    }
    // Each stored attachment yields a pair of new selections in the dimension's owner model. The
    // two trailing pointer arguments are ignored.
    return Get(dimension, attachments, [&](const DimensionData& data, ProDimattachment*& out) {
        std::vector<std::array<ProSelection, 2>> pairs;
        for (const auto& attachment : data.attachments) {
            pairs.push_back({standin::NewSelection(dimension->owner, attachment[0]),
                             standin::NewSelection(dimension->owner, attachment[1])});
        }
        out = static_cast<ProDimattachment*>(standin::NewArray(pairs));
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimattachmentarrayFree(ProDimattachment* attachments)
{
    // Deletes both selections of every pair before freeing the array, and then returns FreeArray's
    // result to ReleaseCall.
    return standin::ReleaseCall("ProDimattachmentarrayFree", STANDIN_SITE, &attachments, [](ProDimattachment* held) {
        int count = standin::ArrayCount(held);
        for (int i = 0; i < count; ++i) {
            delete held[i][0];
            delete held[i][1];
        }
        return standin::FreeArray(held);
    });
}

ProError ProDimensionAdditionalRefsGet(const ProDimension* dimension, int kind, ProAnnotationReference** references)
{
    STANDIN_CALL("ProDimensionAdditionalRefsGet");
    // Only kinds 0 to 2 index the additional reference lists. Kind 3, for example, is refused
    // before the dimension is looked up.
    if (kind < 0 || kind > 2) {
        return PRO_TK_BAD_INPUTS;
    }
    return Get(dimension, references, [&](const DimensionData& data, ProAnnotationReference*& out) {
        // An empty list for the requested kind is reported as not found rather than returned as an
        // empty array.
        if (data.additionalReferences[kind].empty()) {
            return PRO_TK_E_NOT_FOUND;
        }
        out = standin::NewAnnotationReferenceArray(dimension->owner, data.additionalReferences[kind]);
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimensionOwnerfeatureGet(const ProDimension* dimension, ProFeature* feature)
{
    STANDIN_CALL("ProDimensionOwnerfeatureGet");
    return Get(dimension, feature, [&](const DimensionData& data, ProFeature& out) {
        // An owner feature id of 0 means there is no owner, so not found is reported and feature
        // is left unwritten.
        if (data.ownerFeatureId == 0) {
            return PRO_TK_E_NOT_FOUND;
        }
        // The feature handle is placed in the dimension's own model and carries the stored id.
        out = {PRO_FEATURE, data.ownerFeatureId, dimension->owner};
        return PRO_TK_NO_ERROR;
    });
}

// The model argument and the third argument are ignored; the location comes only from the
// dimension's stored data.
ProError ProDimensionLocationGet(const ProDimension* dimension, ProMdl, void*, ProDimlocation* location)
{
    STANDIN_CALL("ProDimensionLocationGet");
    return Get(dimension, location, [](const DimensionData& data, ProDimlocation& out) {
        if (!data.hasLocation) {
            return PRO_TK_E_NOT_FOUND;
        }
        // Makes a new object holding a copy of the stored location, which the caller releases with
        // ProDimlocationFree.
        out = new ProDimlocationObject{data.location};
        return PRO_TK_NO_ERROR;
    });
}

ProError ProDimlocationFree(ProDimlocation location)
{
    // Deletes the object that ProDimensionLocationGet allocated and reports success to
    // ReleaseCall.
    return standin::ReleaseCall("ProDimlocationFree", STANDIN_SITE, &location, [](ProDimlocation held) {
        delete held;
        return true;
    });
}

ProError ProDimlocationTextGet(ProDimlocation location, ProBoolean* hasElbow, ProPoint3d text, double* elbowLength)
{
    STANDIN_CALL("ProDimlocationTextGet");
    if (location == nullptr || text == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // No elbow is kept in the model data, so whichever optional outputs are given report no elbow
    // and a zero length.
    if (hasElbow != nullptr) {
        *hasElbow = PRO_B_FALSE;
    }
    if (elbowLength != nullptr) {
        *elbowLength = 0.0;
    }
    CopyPoint(location->data.text, text);
    return PRO_TK_NO_ERROR;
}

ProError ProDimlocationArrowsGet(ProDimlocation location, ProPoint3d arrow1, ProPoint3d arrow2)
{
    STANDIN_CALL("ProDimlocationArrowsGet");
    if (location == nullptr || arrow1 == nullptr || arrow2 == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    CopyPoint(location->data.arrow1, arrow1);
    CopyPoint(location->data.arrow2, arrow2);
    return PRO_TK_NO_ERROR;
}

ProError ProDimlocationWitnesslinesGet(ProDimlocation location, ProPoint3d witness1, ProPoint3d witness2)
{
    STANDIN_CALL("ProDimlocationWitnesslinesGet");
    if (location == nullptr || witness1 == nullptr || witness2 == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    CopyPoint(location->data.witness1, witness1);
    CopyPoint(location->data.witness2, witness2);
    return PRO_TK_NO_ERROR;
}

ProError ProDimlocationZExtensionlinesGet(ProDimlocation location, ProBoolean* hasFirst, ProPoint3d firstEnd,
                                          ProBoolean* hasSecond, ProPoint3d secondEnd)
{
    STANDIN_CALL("ProDimlocationZExtensionlinesGet");
    if (location == nullptr || hasFirst == nullptr || firstEnd == nullptr || hasSecond == nullptr ||
        secondEnd == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Both end points are copied even when their flags are false, so callers need to check
    // hasFirst and hasSecond before using the points.
    const DimensionLocationData& data = location->data;
    *hasFirst = data.hasZExtension1 ? PRO_B_TRUE : PRO_B_FALSE;
    *hasSecond = data.hasZExtension2 ? PRO_B_TRUE : PRO_B_FALSE;
    CopyPoint(data.zExtension1, firstEnd);
    CopyPoint(data.zExtension2, secondEnd);
    return PRO_TK_NO_ERROR;
}

ProError ProDimlocationNormalGet(ProDimlocation location, ProVector normal)
{
    STANDIN_CALL("ProDimlocationNormalGet");
    if (location == nullptr || normal == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    CopyPoint(location->data.normal, normal);
    return PRO_TK_NO_ERROR;
}
