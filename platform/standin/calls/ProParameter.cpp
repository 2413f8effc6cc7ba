// Parameters of models and features, and their values.
#include "ProAnnotation.h"
#include "ProParameter.h"
#include "ProString.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// The parameters an item holds; null when the item does not exist.
const std::vector<ParameterData>* ParametersOf(const ProModelitem* item)
{
    // A null item gives null, which Find and ProParameterVisit report as not found rather than as
    // bad input.
    if (item == nullptr) {
        return nullptr;
    }
    // The model itself is checked before features, so an item naming the whole model reads the
    // model's own parameter list.
    if (standin::IsModelItself(item->owner, item->type, item->id)) {
        return &item->owner->parameters;
    }
    if (const FeatureData* feature = standin::FeatureOf(item)) {
        return &feature->parameters;
    }
    // An annotation element keeps its parameters on the annotation that holds it; if no annotation
    // holds the element, the result is null.
    if (item->type == PRO_ANNOTATION_ELEM) {
        const AnnotationData* annotation = standin::FindAnnotationOfElement(item->owner, item->id);
        return annotation == nullptr ? nullptr : &annotation->element.parameters;
    }
    // The static empty list stays valid after return and separates an existing item without
    // parameters (a visit with zero records) from an item that does not exist (null,
    // PRO_TK_E_NOT_FOUND).
    static const std::vector<ParameterData> kNone;
    return standin::ItemOf(item) != nullptr ? &kNone : nullptr;
}

const ParameterData* Find(const ProParameter* parameter)
{
    const auto* parameters = ParametersOf(&parameter->owner);
    if (parameters == nullptr) {
        return nullptr;
    }
    // The name is read from the record's fixed buffer of PRO_NAME_SIZE wide characters, then
    // matched in the owner's list through FindParameter.
    std::u16string name(standin::WideInBuffer(parameter->name, PRO_NAME_SIZE));
    return standin::FindParameter(parameter->owner.owner, *parameters, name);
}

}  // namespace

ProError ProParameterVisit(const ProModelitem* owner, ProParameterFilter filter, ProParameterAction action,
                           ProAppData data)
{
    STANDIN_CALL("ProParameterVisit");
    if (owner == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const auto* parameters = ParametersOf(owner);
    if (parameters == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    // All records are built before visiting; each holds its own copy of the owner item and name,
    // so the action never receives a pointer into the model's list.
    std::vector<ProParameter> records;
    for (const auto& parameter : *parameters) {
        ProParameter record = {};
        standin::CopyWide(parameter.name, record.name, PRO_NAME_SIZE);
        record.owner = *owner;
        records.push_back(record);
    }
    return standin::VisitRecords(std::move(records), filter, action, data);
}

ProError ProParameterValueWithUnitsGet(const ProParameter* parameter, ProParamvalue* value, ProUnititem* unit)
{
    STANDIN_CALL("ProParameterValueWithUnitsGet");
    if (parameter == nullptr || value == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const ParameterData* data = Find(parameter);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    // A parameter that exists but is not readable gives PRO_TK_GENERAL_ERROR, not
    // PRO_TK_E_NOT_FOUND.
    if (!data->readable) {
        return PRO_TK_GENERAL_ERROR;
    }
    *value = {};
    // The value is cleared first, so every union member the type does not use, and any unused tail
    // of the text buffer, reads as zero.
    value->type = data->type;
    switch (data->type) {
    case PRO_PARAM_DOUBLE:
        value->value.realValue = data->realValue;
        break;
    case PRO_PARAM_STRING:
        standin::CopyWide(data->textValue, value->value.textValue, PRO_LINE_SIZE);
        break;
    case PRO_PARAM_INTEGER:
    // Note ids travel in intValue, the same as integers.
    case PRO_PARAM_NOTE_ID:
        value->value.intValue = data->intValue;
        break;
    case PRO_PARAM_BOOLEAN:
        value->value.boolValue = data->boolValue ? 1 : 0;
        break;
    // Any other type leaves only the type field set.
    default:
        break;
    }
    // The unit is optional; when asked for, it is owned by the model that owns the parameter's
    // item.
    if (unit != nullptr) {
        *unit = {};
        unit->owner = parameter->owner.owner;
        standin::CopyWide(data->unit, unit->name, PRO_NAME_SIZE);
    }
    return PRO_TK_NO_ERROR;
}
