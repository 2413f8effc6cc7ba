/*
 * Writes every dimension of a model, plain ones first and then reference ones, as "Dimension"
 * elements under one "Dimensions". For each dimension, DescribeDimension writes its identity,
 * element, values, text and optional location. It then gathers the referenced items into
 * visitedItemKeys from attachments, additional references and the annotation's element, falling
 * back to the owning feature's surfaces. It writes those items as "Associations" before the
 * dimension's graphics. visitedItemKeys and currentParent are shared state, so each dimension
 * starts by clearing the set.
 */
#include "writer/annotations/dimensions.h"

#include <tinyxml.h>

#include <algorithm>
#include <vector>

#include "ProString.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "writer/annotations/annotation_element.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/associations.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Decimal counts read from the model are clamped to 0..15, and an unreadable count formats with 6.
constexpr int kMaxDecimals = 15;
constexpr int kUnknownDecimals = 6;

// A flag that cannot be read counts as false.
void WriteFlag(const char* name, ProError (*get)(const ProDimension*, ProBoolean*), const ProDimension& dimension)
{
    ProBoolean flag = PRO_B_FALSE;
    if (get(&dimension, &flag) != PRO_TK_NO_ERROR) {
        flag = PRO_B_FALSE;
    }
    currentParent->SetAttribute(name, BoolText(flag));
}

ProError IsOrdinate(const ProDimension* dimension, ProBoolean* flag)
{
    // Adapts the three-argument getter to WriteFlag's signature, passing null for the output it
    // does not need.
    return ProDimensionIsOrdinate(dimension, flag, nullptr);
}

// Type, decimals, values, tolerances and flags. A value whose getter fails
// is left out; a type that cannot be read gets its table's fallback name.
void WriteValues(const ProDimension& dimension)
{
    int type = -1;
    ProError status = ProDimensionTypeGet(&dimension, &type);
    if (status != PRO_TK_NO_ERROR) {
        type = -1;
    }
    CheckCommError(status, "ProDimensionTypeGet");
    currentParent->SetAttribute("dimensionType", DimensionTypeName(type));

    int decimals = -1;
    bool decimalsKnown = ProDimensionDecimalsGet(&dimension, &decimals) == PRO_TK_NO_ERROR;
    if (decimalsKnown) {
        currentParent->SetAttribute("numberOfSignificantDigits", decimals);
    }
    // A decimals value of 20 formats with 15, -2 formats with 0, and an unreadable one formats
    // with 6.
    int valueDecimals = FormatDecimals(decimalsKnown, decimals);
    int toleranceDecimals = -1;
    bool toleranceDecimalsKnown =
        ProDimensionTolerancedecimalsGet(&dimension, &toleranceDecimals) == PRO_TK_NO_ERROR;
    // Tolerances use their own decimals when those can be read, and otherwise the nominal value's.
    int limitDecimals = toleranceDecimalsKnown ? FormatDecimals(true, toleranceDecimals) : valueDecimals;

    double value = 0.0;
    if (ProDimensionNomvalueGet(&dimension, &value) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("nominalValue", FormatFixed(value, valueDecimals));
    }
    value = 0.0;
    if (ProDimensionDisplayedValueGet(&dimension, &value) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("displayedValue", FormatFixed(value, valueDecimals));
    }
    int toleranceType = -1;
    if (ProDimensionToltypeGet(&dimension, &toleranceType) != PRO_TK_NO_ERROR) {
        toleranceType = -1;
    }
    currentParent->SetAttribute("toleranceType", ToleranceTypeName(toleranceType));
    double upper = 0.0;
    double lower = 0.0;
    if (ProDimensionToleranceGet(&dimension, &upper, &lower) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("upperTolerance", FormatFixed(upper, limitDecimals));
        currentParent->SetAttribute("lowerTolerance", FormatFixed(lower, limitDecimals));
    }

    WriteFlag("isDriving", ProDimensionIsDriving, dimension);
    WriteFlag("isBaseline", ProDimensionIsBaseline, dimension);
    WriteFlag("isOrdinate", IsOrdinate, dimension);
    WriteFlag("isInspection", ProDimensionIsInspection, dimension);
    WriteFlag("isFractional", ProDimensionIsFractional, dimension);
    WriteFlag("isReldriven", ProDimensionIsReldriven, dimension);
}

void WriteText(const ProDimension& dimension)
{
    ProWchar** lines = nullptr;
    ReleaseGuard release([&] {
        if (lines != nullptr) {
            WstringArrayRelease(lines);
        }
    });
    if (ProDimensionTextWstringsGet(&dimension, &lines) != PRO_TK_NO_ERROR) {
        // On failure lines is null, so nothing is released and DimensionText receives null.
        lines = nullptr;
    }
    currentParent->SetAttribute("dimensionText", DimensionText(lines));
}

// Both selections of every attachment, in order, in one call.
void AddAttachments(const ProDimension& dimension)
{
    ProDimattachment* attachments = nullptr;
    ReleaseGuard release([&] {
        if (attachments != nullptr) {
            ProDimattachmentarrayFree(attachments);
        }
    });
    if (ProDimensionAttachmentsGet(&dimension, nullptr, &attachments, nullptr, nullptr) != PRO_TK_NO_ERROR) {
        attachments = nullptr;
        return;
    }
    std::vector<ProSelection> selections;
    for (int i = 0; i < ToolkitArraySize(attachments); ++i) {
        // Every attachment contributes two selections; one whose item or path cannot be read is
        // skipped by AddSelectionItems.
        selections.push_back(attachments[i][0]);
        selections.push_back(attachments[i][1]);
    }
    // The selections are handles into attachments, which the guard frees only when this function
    // returns, after they have been read.
    AddSelectionItems(selections.data(), static_cast<int>(selections.size()));
}

void AddAdditionalReferences(const ProDimension& dimension)
{
    // One additional-reference lookup is made for each of kinds 0, 1 and 2; a failing kind is
    // skipped and the rest still run.
    for (int kind = 0; kind < 3; ++kind) {
        ProAnnotationReference* references = nullptr;
        // Scoped inside the loop so each kind's array is freed before the next one is fetched.
        ReleaseGuard release([&] {
            if (references != nullptr) {
                ProAnnotationreferencearrayFree(references);
            }
        });
        if (ProDimensionAdditionalRefsGet(&dimension, kind, &references) != PRO_TK_NO_ERROR) {
            references = nullptr;
            continue;
        }
        AddReferenceSelections(references);
    }
}

// Each part of the location that can be read; the others are left out.
void WriteLocation(ProDimlocation location)
{
    ProPoint3d first = {};
    ProPoint3d second = {};
    // first and second are reused across the getters, and each pair is written only after its own
    // getter succeeds.
    if (ProDimlocationTextGet(location, nullptr, first, nullptr) == PRO_TK_NO_ERROR) {
        WritePointAttribute("textLocation", first);
    }
    if (ProDimlocationArrowsGet(location, first, second) == PRO_TK_NO_ERROR) {
        WritePointAttribute("arrow1Location", first);
        WritePointAttribute("arrow2Location", second);
    }
    if (ProDimlocationWitnesslinesGet(location, first, second) == PRO_TK_NO_ERROR) {
        WritePointAttribute("witness1Location", first);
        WritePointAttribute("witness2Location", second);
    }
    ProBoolean hasFirst = PRO_B_FALSE;
    ProBoolean hasSecond = PRO_B_FALSE;
    if (ProDimlocationZExtensionlinesGet(location, &hasFirst, first, &hasSecond, second) == PRO_TK_NO_ERROR) {
        // Each end's flag is always written as an integer, but its point only when the flag is
        // set.
        WriteFlagAsInt("hasZExtLineEnd1", hasFirst != PRO_B_FALSE);
        if (hasFirst != PRO_B_FALSE) {
            WritePointAttribute("zExtLineEnd1", first);
        }
        WriteFlagAsInt("hasZExtLineEnd2", hasSecond != PRO_B_FALSE);
        if (hasSecond != PRO_B_FALSE) {
            WritePointAttribute("zExtLineEnd2", second);
        }
    }
    ProVector normal = {};
    if (ProDimlocationNormalGet(location, normal) == PRO_TK_NO_ERROR) {
        WriteVectorAttribute("dimensionNormal", normal);
    }
}

void WriteLocationWhenAsked(const ProDimension& dimension)
{
    // The location is written only when the qip option is set.
    if (!translationOptions.qip) {
        return;
    }
    ProDimlocation location = nullptr;
    ReleaseGuard release([&] {
        if (location != nullptr) {
            ProDimlocationFree(location);
        }
    });
    if (ProDimensionLocationGet(&dimension, nullptr, nullptr, &location) != PRO_TK_NO_ERROR) {
        location = nullptr;
        return;
    }
    WriteLocation(location);
}

// A dimension that refers to nothing else is associated with the surfaces of
// the feature that owns it.
void AddOwnerFeatureSurfaces(const ProDimension& dimension)
{
    ProFeature feature = {};
    ProError status = ProDimensionOwnerfeatureGet(&dimension, &feature);
    CheckCommError(status, "ProDimensionOwnerfeatureGet");
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    VisitContext context;
    // Surfaces go in without a component path, through AddGeomitemKeyAction.
    RunVisit(context, "ProFeatureGeomitemVisit", [&](ProAppData data) {
        return ProFeatureGeomitemVisit(&feature, PRO_SURFACE, AddGeomitemKeyAction, nullptr, data);
    });
}

void DescribeDimension(const ProDimension& dimension)
{
    // Cleared first so that items gathered for the previous dimension do not become this one's
    // associations.
    visitedItemKeys.clear();
    ElementScope element("Dimension");
    WriteModelitemAttributes(dimension);
    WriteAnnotationElement(dimension);
    WriteValues(dimension);
    WriteText(dimension);
    AddAttachments(dimension);
    AddAdditionalReferences(dimension);
    WriteLocationWhenAsked(dimension);
    // For a variant feature model, attachments and additional references are still gathered, but
    // no element references are collected and no "Associations" is written.
    if (!IsVariantFeatureModel(dimension.owner)) {
        CollectAnnotationReferences(dimension);
        // Checked only after attachments, additional references and element references have all
        // been added.
        if (visitedItemKeys.empty()) {
            AddOwnerFeatureSurfaces(dimension);
        }
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(dimension);
}

}  // namespace

ProError WriteDimensions(ProMdl model)
{
    ElementScope dimensions("Dimensions");
    // Non-reference dimensions are visited first, then reference dimensions, into the same
    // element.
    for (ProBoolean referenceDimensions : {PRO_B_FALSE, PRO_B_TRUE}) {
        VisitContext context;
        RunVisit(context, "ProSolidDimensionVisit", [&](ProAppData data) {
            return ProSolidDimensionVisit(model, referenceDimensions, WriteDimension, AnnotationVisitFilter, data);
        });
    }
    // Visit failures are not passed on; the result is always PRO_TK_NO_ERROR.
    return PRO_TK_NO_ERROR;
}

ProError WriteDimension(ProDimension* dimension, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        // Wrapped by GuardAction with the visit's context; the action itself always asks the visit
        // to go on.
        DescribeDimension(*dimension);
        return PRO_TK_NO_ERROR;
    });
}

int FormatDecimals(bool known, int decimals)
{
    return known ? std::clamp(decimals, 0, kMaxDecimals) : kUnknownDecimals;
}

std::string DimensionText(ProWchar* const* lines)
{
    std::string text;
    for (int i = 0; i < ToolkitArraySize(lines); ++i) {
        text += WideToUtf8(lines[i]);
        // Appends a line feed unless the text already ends with one. So ["A", "B\n"] gives
        // "A\nB\n". An empty line after the first adds nothing, so ["A", "", "B"] also gives
        // "A\nB\n".
        if (text.empty() || text.back() != '\n') {
            text += '\n';
        }
    }
    return text;
}
