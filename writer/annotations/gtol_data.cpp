/*
 * Writes the data of a geometric tolerance's older interface onto the current "Gtol" and records
 * the items it refers to. WriteGtolData fetches the record once, frees it when it returns, and
 * lets the tolerance type choose the parts: datum references, composite values, projected zone and
 * profile boundary are each read only for the types their predicate admits. Selections reached
 * through the reference, placement and leaders go to AddSelectionItems, and dimensions and basic
 * datums also go to AddVisitedItemKey. Toolkit selections and arrays are held by owning handles or
 * release guards for the length of each function.
 */
#include "writer/annotations/gtol_data.h"

#include <tinyxml.h>

#include <vector>

#include "ProArray.h"
#include "core/toolkit_array.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/owned_handle.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Tolerance type values that decide which parts of the record are read.
enum : int {
    GTOL_STRAIGHTNESS = 1,
    GTOL_CYLINDRICAL = 4,
    GTOL_LINE = 11,
    GTOL_SURFACE = 12,
    GTOL_ANGULAR = 21,
    GTOL_PERPENDICULAR = 22,
    GTOL_PARALLEL = 23,
    GTOL_POSITION = 31,
};

// Placement types.
enum : int {
    GTOL_PLACED_ON_DIMENSION = 1,
    GTOL_PLACED_DIM_RELATED = 2,
    GTOL_PLACED_FREE_NOTE = 3,
    GTOL_PLACED_LEADERS = 4,
    GTOL_PLACED_NORMAL_LEADER = 6,
    GTOL_PLACED_ON_GTOL = 7,
};

enum : int { PROFILE_UNILATERAL = 1 };

using OwnedSelection = OwnedHandle<ProSelection, [](ProSelection& selection) { ProSelectionFree(&selection); }>;

// Types 1 through 4 inclusive, so the unnamed values 2 and 3 also count as form tolerances; the -1
// from a failed type read counts as none of these, so its datum references are still written.
bool IsFormTolerance(int type) { return type >= GTOL_STRAIGHTNESS && type <= GTOL_CYLINDRICAL; }
bool HasCompositeQuery(int type) { return type == GTOL_SURFACE || type == GTOL_POSITION; }
bool HasProjectedZone(int type)
{
    return type == GTOL_ANGULAR || type == GTOL_PERPENDICULAR || type == GTOL_PARALLEL || type == GTOL_POSITION;
}
bool HasProfileBoundary(int type) { return type == GTOL_LINE || type == GTOL_SURFACE; }

}  // namespace

// Collects first, then adds all at once; the guard frees the collected selections only at return,
// after AddSelectionItems has used them. Leaders whose getter fails or gives no selection are
// skipped, so list positions need not match leader indexes.
void AddGtolLeaderSelections(const ProGtolleader* leaders)
{
    int count = ToolkitArraySize(leaders);
    std::vector<ProSelection> selections;
    ReleaseGuard free([&] {
        for (ProSelection& selection : selections) {
            ProSelectionFree(&selection);
        }
    });
    for (int i = 0; i < count; ++i) {
        int leaderType = 0;
        ProSelection selection = nullptr;
        if (ProGtolleaderGet(leaders[i], &leaderType, &selection) == PRO_TK_NO_ERROR && selection != nullptr) {
            selections.push_back(selection);
        }
    }
    AddSelectionItems(selections.data(), static_cast<int>(selections.size()));
}

namespace {

// "basicDatum..." or "compoundDatum..." attributes of one datum of a reference;
// false when its item cannot be had.
bool WriteDatumAttributes(ProSelection selection, const char* prefix, int condition, ProModelitem& item)
{
    // Nothing is written for a missing datum; `item` is the caller's output as well.
    if (selection == nullptr || ProSelectionModelitemGet(selection, &item) != PRO_TK_NO_ERROR) {
        return false;
    }
    std::string base(prefix);
    currentParent->SetAttribute(base + "DatumName", GetModelitemName(item));
    currentParent->SetAttribute(base + "DatumId", item.id);
    currentParent->SetAttribute(base + "DatumOwnerName", GetOwnerModelName(item));
    currentParent->SetAttribute(base + "DatumOwnerType", GetModelType(item.owner));
    currentParent->SetAttribute(base + "MaterialCondition", GtolMaterialConditionName(condition));
    return true;
}

// No element at all when the reference cannot be read; otherwise the element is made even if
// neither datum gives an item.
void WriteDatumReference(ProGtoldatumref reference, const char* elementName)
{
    OwnedSelection basic;
    OwnedSelection compound;
    int basicCondition = 0;
    int compoundCondition = 0;
    ProError status = ProGtoldatumrefGet(reference, basic.Out(), &basicCondition, compound.Out(), &compoundCondition);
    if (status != PRO_TK_NO_ERROR) {
        basic.Fill(status);
        compound.Fill(status);
        return;
    }
    ElementScope element(elementName);
    ProModelitem item = {};
    ProAsmcomppath path = {};
    // The path is asked only once the basic datum's attributes were written, since && stops at the
    // first false; the compound datum gets neither path nor visited key.
    if (WriteDatumAttributes(basic.Get(), "basic", basicCondition, item) &&
        ProSelectionAsmcomppathGet(basic.Get(), &path) == PRO_TK_NO_ERROR) {
        std::string text = ComponentPathText(path);
        element->SetAttribute("compPath", text);
        AddVisitedItemKey(item, text);
    }
    ProModelitem compoundItem = {};
    WriteDatumAttributes(compound.Get(), "compound", compoundCondition, compoundItem);
}

void WriteProjectedZone(ProGtoldata data)
{
    int zone = 0;
    int heightFlag = 0;
    double height = 0.0;
    if (ProGtoldataProjZoneGet(data, &zone, &heightFlag, &height) != PRO_TK_NO_ERROR) {
        return;
    }
    currentParent->SetAttribute("projectedZone", GtolProjectedZoneName(zone));
    // The height is written only when its flag is exactly 1; a failed read writes neither
    // attribute.
    if (heightFlag == 1) {
        currentParent->SetAttribute("projectedZoneHeight", FormatFixed6(height));
    }
}

void WriteProfileBoundary(ProGtoldata data)
{
    int boundary = -1;
    int outside = 0;
    if (ProGtoldataProfBoundaryGet(data, &boundary, &outside) != PRO_TK_NO_ERROR) {
        // A failed read still makes the element, named from -1, and writes no outside attribute
        // since -1 is not the unilateral value.
        boundary = -1;
    }
    ElementScope element("ProfileBoundary");
    element->SetAttribute("profileIndex", GtolProfileBoundaryName(boundary));
    if (boundary == PROFILE_UNILATERAL) {
        element->SetAttribute("outside", BoolText(outside));
    }
}

// The getters whose status the record road does not examine keep their
// start values when they fail.
void WriteValuesAndSymbols(ProGtoldata data, int type)
{
    int composite = 0;
    double compositeValue = 0.0;
    double lowerValue = 0.0;
    // Only surface and position types are asked, so for any other type composite stays 0,
    // isComposite is false and compositeToleranceValue is left out.
    if (HasCompositeQuery(type) && ProGtoldataCompositeGet(data, &composite, &compositeValue, &lowerValue) != PRO_TK_NO_ERROR) {
        composite = 0;
        compositeValue = 0.0;
    }
    currentParent->SetAttribute("isComposite", BoolText(composite));
    if (composite == 1) {
        currentParent->SetAttribute("compositeToleranceValue", FormatFixed6(compositeValue));
    }

    int overall = 0;
    double overallValue = 0.0;
    ProName valueName = {};
    if (ProGtoldataValueGet(data, &overall, &overallValue, valueName) != PRO_TK_NO_ERROR) {
        overall = 0;
        overallValue = 0.0;
    }
    currentParent->SetAttribute("isOverallTolerance", BoolText(overall));
    // Written even when overall is 0, whereas valuePerUnit below needs a nonzero perUnit;
    // unitAreaOrLength is written either way.
    currentParent->SetAttribute("overallToleranceValue", FormatFixed6(overallValue));

    int perUnit = 0;
    double valuePerUnit = 0.0;
    double unitAreaOrLength = 0.0;
    if (ProGtoldataPerUnitGet(data, &perUnit, &valuePerUnit, &unitAreaOrLength) != PRO_TK_NO_ERROR) {
        perUnit = 0;
        valuePerUnit = 0.0;
        unitAreaOrLength = 0.0;
    }
    currentParent->SetAttribute("isPerUnitTolerance", BoolText(perUnit));
    if (perUnit != 0) {
        currentParent->SetAttribute("valuePerUnit", FormatFixed6(valuePerUnit));
    }
    currentParent->SetAttribute("unitAreaOrLength", FormatFixed6(unitAreaOrLength));

    int condition = 0;
    if (ProGtoldataMatCondGet(data, &condition) != PRO_TK_NO_ERROR) {
        condition = 0;
    }
    currentParent->SetAttribute("materialCondition", GtolMaterialConditionName(condition));

    struct Symbol {
        ProError (*get)(ProGtoldata, int*);
        const char* attribute;
    };
    static constexpr Symbol kSymbols[] = {
        {ProGtoldataStatTolGet, "showStatisticalToleraceSymbol"},
        {ProGtoldataDiameterGet, "showDiameterSymbol"},
        {ProGtoldataFreeStateGet, "showFreeStateSymbol"},
        {ProGtoldataTangentPlaneGet, "showTangentPlaneSymbol"},
    };
    // A failed getter counts as a cleared flag, so each of the four attributes is always written.
    for (const Symbol& symbol : kSymbols) {
        int flag = 0;
        if (symbol.get(data, &flag) != PRO_TK_NO_ERROR) {
            flag = 0;
        }
        currentParent->SetAttribute(symbol.attribute, BoolText(flag));
    }
}

}  // namespace

ProError WriteGtolData(const ProGtol& gtol)
{
    ProGtoldata data = nullptr;
    ProError status = ProGtolDataGet(&gtol, &data);
    // A success that leaves no record is reported as a general error, so a zero return means the
    // record was read.
    if (status != PRO_TK_NO_ERROR || data == nullptr) {
        return status != PRO_TK_NO_ERROR ? status : PRO_TK_GENERAL_ERROR;
    }
    ReleaseGuard free([&] { ProGtoldataFree(&data); });
    int type = -1;
    if (ProGtoldataTypeGet(data, &type) != PRO_TK_NO_ERROR) {
        type = -1;
    }
    // Also written by WriteGtolReference, which returns before its own write when the reference
    // cannot be read; this one then leaves the name of -1.
    currentParent->SetAttribute("referenceType", GtolReferenceTypeName(GetGtolReferenceType(data)));
    // The statuses of this call and of WriteGtolDatumReferences are not examined; a failure only
    // leaves attributes out.
    WriteGtolReference(data);
    if (!IsFormTolerance(type)) {
        WriteGtolDatumReferences(data);
    }
    WriteValuesAndSymbols(data, type);
    if (HasProjectedZone(type)) {
        WriteProjectedZone(data);
    }
    if (HasProfileBoundary(type)) {
        WriteProfileBoundary(data);
    }
    return PRO_TK_NO_ERROR;
}

int GetGtolReferenceType(ProGtoldata data)
{
    int type = -1;
    OwnedSelection reference;
    if (reference.Fill(ProGtoldataReferenceGet(data, &type, reference.Out())) != PRO_TK_NO_ERROR) {
        return -1;
    }
    return type;
}

ProError WriteGtolReference(ProGtoldata data)
{
    int referenceType = -1;
    OwnedSelection reference;
    // A failed reference read returns before placement is read, so no placement attributes or
    // selections are written.
    ProError status = reference.Fill(ProGtoldataReferenceGet(data, &referenceType, reference.Out()));
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    currentParent->SetAttribute("referenceType", GtolReferenceTypeName(referenceType));
    ProModelitem item = {};
    if (reference.Get() != nullptr && ProSelectionModelitemGet(reference.Get(), &item) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("referenceName", GetModelitemName(item));
        currentParent->SetAttribute("referenceId", item.id);
    }

    int placementType = 0;
    ProModelitem dimension = {};
    ToolkitArray<ProGtolleader> leaders;
    ProPoint3d location = {};
    ProGtol placementGtol = {};
    status = leaders.Fill(
        ProGtoldataPlacementGet(data, &placementType, &dimension, leaders.Out(), location, &placementGtol));
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    currentParent->SetAttribute("placementType", GtolPlacementTypeName(placementType));
    // Dimension placements also record the dimension with an empty path; a placement on another
    // tolerance writes only its id.
    switch (placementType) {
    case GTOL_PLACED_ON_DIMENSION:
    case GTOL_PLACED_DIM_RELATED:
        currentParent->SetAttribute("dimensionId", dimension.id);
        AddVisitedItemKey(dimension, std::string());
        break;
    case GTOL_PLACED_ON_GTOL:
        currentParent->SetAttribute("gtolId", placementGtol.id);
        break;
    default:
        break;
    }
    // Types 1 to 3 select through the reference, types 4 to 6 (the unnamed 5 included) through the
    // leaders; type 7 adds no selection.
    if (placementType >= GTOL_PLACED_ON_DIMENSION && placementType <= GTOL_PLACED_FREE_NOTE &&
        reference.Get() != nullptr) {
        // AddSelectionItems takes an array, so the selection is copied into a local to pass its
        // address as one entry.
        ProSelection selection = reference.Get();
        AddSelectionItems(&selection, 1);
    } else if (placementType >= GTOL_PLACED_LEADERS && placementType <= GTOL_PLACED_NORMAL_LEADER) {
        AddGtolLeaderSelections(leaders.Data());
    }
    return PRO_TK_NO_ERROR;
}

ProError WriteGtolDatumReferences(ProGtoldata data)
{
    ProGtoldatumref references[3] = {nullptr, nullptr, nullptr};
    ProError status = ProGtoldataGtoldatumrefGet(data, &references[0], &references[1], &references[2]);
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    // Null positions are skipped, so only the datums present get an element; one that fails inside
    // does not stop the others.
    for (int position = 0; position < 3; ++position) {
        if (references[position] != nullptr) {
            WriteDatumReference(references[position], datumElementNames[position]);
        }
    }
    return PRO_TK_NO_ERROR;
}
