// The older interface to geometric tolerances: a data record copied from the
// tolerance, read through its getters and freed by the caller.
#include "ProGtoldata.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/gtol_objects.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/session/session.h"

namespace {

// The getters of single values: each fails only for a missing record.
template <typename Value, typename Read>
ProError ReadRecord(ProGtoldata data, Value* value, Read read)
{
    // A null output pointer fails the same way as a null record.
    if (data == nullptr || value == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *value = read(data->record);
    return PRO_TK_NO_ERROR;
}

// When the selection is absent, null is returned and no selection is built.
ProSelection NewOptionalSelection(ProMdl base, bool present, const SelectionData& selection)
{
    return present ? standin::NewSelection(base, selection) : nullptr;
}

}  // namespace

ProError ProGtolDataGet(const ProGtol* gtol, ProGtoldata* data)
{
    STANDIN_CALL("ProGtolDataGet");
    const AnnotationData* annotation = standin::GtolOf(gtol);
    if (annotation == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Without a stored record nothing is allocated and the output stays untouched.
    if (!annotation->gtol.hasRecord) {
        return PRO_TK_E_NOT_FOUND;
    }
    const GtolRecordData& record = annotation->gtol.record;
    // The record, type and tolerance handle are copied into a new object, which the caller frees
    // with ProGtoldataFree. Leaders are paired with the owner, and the datum-reference slots start
    // empty.
    auto* object = new ProGtoldataObject{*gtol, annotation->gtol.type, record,
                                         standin::GtolLeaders(gtol->owner, record.leaders), {}};
    // Each datum-reference slot pairs the owner with the record's data for that slot, so datum
    // selections are built against the owner.
    for (int i = 0; i < 3; ++i) {
        object->datumRefs[i] = {gtol->owner, record.datumRefs[i]};
    }
    *data = object;
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataFree(ProGtoldata* data)
{
    // Deleting the object also frees its leaders and datum-reference slots. Handles taken from it
    // stop being valid.
    return standin::ReleaseCall("ProGtoldataFree", STANDIN_SITE, data, [](ProGtoldata record) {
        delete record;
        return true;
    });
}

ProError ProGtoldataTypeGet(ProGtoldata data, int* type)
{
    STANDIN_CALL("ProGtoldataTypeGet");
    if (data == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = data->type;
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataReferenceGet(ProGtoldata data, int* type, ProSelection* reference)
{
    STANDIN_CALL("ProGtoldataReferenceGet");
    if (data == nullptr || type == nullptr || reference == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A record without a reference gives not found, and both outputs stay untouched.
    if (!data->record.hasReference) {
        return PRO_TK_E_NOT_FOUND;
    }
    *type = data->record.referenceType;
    *reference = standin::NewSelection(data->gtol.owner, data->record.reference);
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataPlacementGet(ProGtoldata data, int* type, ProModelitem* dimension, ProGtolleader** leaders,
                                 ProPoint3d location, ProGtol* gtol)
{
    STANDIN_CALL("ProGtoldataPlacementGet");
    // Location is the only optional output here. When given it is always set to zeros.
    if (data == nullptr || type == nullptr || dimension == nullptr || leaders == nullptr || gtol == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->record.hasPlacement) {
        return PRO_TK_E_NOT_FOUND;
    }
    const GtolRecordData& record = data->record;
    *type = record.placementType;
    *dimension = {standin::ITEM_TYPE_DIMENSION, record.dimensionId, data->gtol.owner};
    *gtol = {PRO_GTOL, record.placementGtolId, data->gtol.owner};
    *leaders = standin::NewLeaderArray(data->leaders);
    if (location != nullptr) {
        location[0] = location[1] = location[2] = 0.0;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataGtoldatumrefGet(ProGtoldata data, ProGtoldatumref* primary, ProGtoldatumref* secondary,
                                    ProGtoldatumref* tertiary)
{
    STANDIN_CALL("ProGtoldataGtoldatumrefGet");
    if (data == nullptr || primary == nullptr || secondary == nullptr || tertiary == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // hasDatumRefs covers all three slots, and hasDatumRef tells each slot apart.
    if (!data->record.hasDatumRefs) {
        return PRO_TK_E_NOT_FOUND;
    }
    // A present slot gives the address of the object's own datumRefs entry, so it is valid only
    // while the data object lives. An absent slot gives null.
    ProGtoldatumref* outputs[3] = {primary, secondary, tertiary};
    for (int i = 0; i < 3; ++i) {
        *outputs[i] = data->record.hasDatumRef[i] ? &data->datumRefs[i] : nullptr;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldatumrefGet(ProGtoldatumref reference, ProSelection* basic, int* basicCondition,
                            ProSelection* compound, int* compoundCondition)
{
    STANDIN_CALL("ProGtoldatumrefGet");
    if (reference == nullptr || basic == nullptr || basicCondition == nullptr || compound == nullptr ||
        compoundCondition == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const GtolDatumRefData& data = reference->data;
    // An unreadable reference gives a general error before any output is written.
    if (!data.readable) {
        return PRO_TK_GENERAL_ERROR;
    }
    *basic = NewOptionalSelection(reference->base, data.hasBasic, data.basic);
    *basicCondition = data.basicCondition;
    *compound = NewOptionalSelection(reference->base, data.hasCompound, data.compound);
    *compoundCondition = data.compoundCondition;
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataCompositeGet(ProGtoldata data, int* composite, double* value, double* lowerValue)
{
    STANDIN_CALL("ProGtoldataCompositeGet");
    // The lower value is optional and is always set to zero, even when the reads that follow fail.
    if (lowerValue != nullptr) {
        *lowerValue = 0.0;
    }
    ProError status = ReadRecord(data, composite, [](const GtolRecordData& r) { return r.composite; });
    // The composite value is read only if the composite flag read succeeded.
    return status == PRO_TK_NO_ERROR
               ? ReadRecord(data, value, [](const GtolRecordData& r) { return r.compositeValue; })
               : status;
}

ProError ProGtoldataValueGet(ProGtoldata data, int* overall, double* value, ProName name)
{
    STANDIN_CALL("ProGtoldataValueGet");
    // The name is cleared before anything is checked, so a given buffer is emptied even on
    // failure.
    if (name != nullptr) {
        name[0] = 0;
    }
    ProError status = ReadRecord(data, overall, [](const GtolRecordData& r) { return r.overall; });
    // The overall value is read only if the overall flag read succeeded.
    return status == PRO_TK_NO_ERROR
               ? ReadRecord(data, value, [](const GtolRecordData& r) { return r.overallValue; })
               : status;
}

ProError ProGtoldataPerUnitGet(ProGtoldata data, int* perUnit, double* valuePerUnit, double* unitAreaOrLength)
{
    STANDIN_CALL("ProGtoldataPerUnitGet");
    // All three outputs are required. They are read straight from the record with no presence
    // check.
    if (data == nullptr || perUnit == nullptr || valuePerUnit == nullptr || unitAreaOrLength == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *perUnit = data->record.perUnit;
    *valuePerUnit = data->record.valuePerUnit;
    *unitAreaOrLength = data->record.unitAreaOrLength;
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataMatCondGet(ProGtoldata data, int* condition)
{
    STANDIN_CALL("ProGtoldataMatCondGet");
    return ReadRecord(data, condition, [](const GtolRecordData& r) { return r.materialCondition; });
}

ProError ProGtoldataStatTolGet(ProGtoldata data, int* flag)
{
    STANDIN_CALL("ProGtoldataStatTolGet");
    return ReadRecord(data, flag, [](const GtolRecordData& r) { return r.statisticTolerance; });
}

ProError ProGtoldataDiameterGet(ProGtoldata data, int* flag)
{
    STANDIN_CALL("ProGtoldataDiameterGet");
    return ReadRecord(data, flag, [](const GtolRecordData& r) { return r.diameter; });
}

ProError ProGtoldataFreeStateGet(ProGtoldata data, int* flag)
{
    STANDIN_CALL("ProGtoldataFreeStateGet");
    return ReadRecord(data, flag, [](const GtolRecordData& r) { return r.freeState; });
}

ProError ProGtoldataTangentPlaneGet(ProGtoldata data, int* flag)
{
    STANDIN_CALL("ProGtoldataTangentPlaneGet");
    return ReadRecord(data, flag, [](const GtolRecordData& r) { return r.tangentPlane; });
}

ProError ProGtoldataProjZoneGet(ProGtoldata data, int* zone, int* heightFlag, double* height)
{
    STANDIN_CALL("ProGtoldataProjZoneGet");
    if (data == nullptr || zone == nullptr || heightFlag == nullptr || height == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A record without a projected zone gives not found, and all three outputs stay untouched.
    if (!data->record.hasProjectedZone) {
        return PRO_TK_E_NOT_FOUND;
    }
    *zone = data->record.projectedZone;
    *heightFlag = data->record.zoneHeightFlag;
    *height = data->record.zoneHeight;
    return PRO_TK_NO_ERROR;
}

ProError ProGtoldataProfBoundaryGet(ProGtoldata data, int* boundary, int* outside)
{
    STANDIN_CALL("ProGtoldataProfBoundaryGet");
    ProError status = ReadRecord(data, boundary, [](const GtolRecordData& r) { return r.profileBoundary; });
    // The outside flag is read only if the boundary read succeeded.
    return status == PRO_TK_NO_ERROR
               ? ReadRecord(data, outside, [](const GtolRecordData& r) { return r.profileOutside; })
               : status;
}
