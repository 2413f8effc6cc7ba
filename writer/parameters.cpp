/*
 * Writes the parameters of a model or an item as "Parameter" elements inside a "Parameters"
 * element. VisitParameters runs a parameter visit whose action, DescribeParameter, writes each
 * parameter through WriteParameter. For a model, commonNameParameterSeen is cleared before the
 * visit. WriteParameter sets it when it writes a string parameter named PTC_COMMON_NAME, and
 * AddCommonNameParameter then reads it, so the session's common name is added only when no
 * parameter supplied one. DescribeItemParameters leaves out that step.
 */
#include "writer/parameters.h"

#include <tinyxml.h>

#include <memory>

#include "ProMdlData.h"
#include "ProString.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "writer/attribute_format.h"
#include "writer/checked_modelitem.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/writer_state.h"

namespace {

constexpr const char* kCommonName = "PTC_COMMON_NAME";

// A text as the session hands it over, released after use.
struct ToolkitStringDeleter {
    // The unique_ptr releases the session's text on every return path of AddCommonNameParameter.
    void operator()(ProWchar* text) const { ToolkitStringRelease(text); }
};
using ToolkitString = std::unique_ptr<ProWchar, ToolkitStringDeleter>;

void WriteParameter(const ProParameter& parameter)
{
    // The element and its paramName are written before the value is read, so a parameter whose
    // value cannot be read still appears by name, without a type or a value.
    ElementScope element("Parameter");
    std::string name = WideNameToUtf8(parameter.name);
    element->SetAttribute("paramName", name);
    ProParamvalue value = {};
    value.type = -1;
    ProUnititem unit = {};  // not written
    if (ProParameterValueWithUnitsGet(&parameter, &value, &unit) != PRO_TK_NO_ERROR) {
        return;  // a value that cannot be read has no type either
    }
    element->SetAttribute("paramType", ParamTypeName(value.type));
    switch (value.type) {
    case PRO_PARAM_DOUBLE:
        element->SetAttribute("paramValue", FormatGeneral(value.value.realValue));
        break;
    case PRO_PARAM_STRING: {
        ProLine text = {};
        // Copies at most PRO_LINE_SIZE - 1 characters into a zeroed buffer, so the text stays
        // terminated even when textValue fills its full length.
        for (int i = 0; i < PRO_LINE_SIZE - 1 && value.value.textValue[i] != 0; ++i) {
            text[i] = value.value.textValue[i];
        }
        element->SetAttribute("paramValue", WideToUtf8(text));
        // Only a string parameter with exactly this name, letter case included, counts; an integer
        // parameter named PTC_COMMON_NAME does not stop the session's common name from being
        // added.
        if (name == kCommonName) {
            commonNameParameterSeen = true;
        }
        break;
    }
    case PRO_PARAM_INTEGER:
    case PRO_PARAM_NOTE_ID:
        element->SetAttribute("paramValue", IntText(value.value.intValue));
        break;
    case PRO_PARAM_BOOLEAN:
        element->SetAttribute("paramValue", BoolText(value.value.boolValue));
        break;
    // Other types get a paramType but no paramValue.
    default:
        break;
    }
}

}  // namespace

ProError DescribeParameter(ProParameter* parameter, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        // The action returns PRO_TK_NO_ERROR, so the visit goes on to every parameter.
        WriteParameter(*parameter);
        return PRO_TK_NO_ERROR;
    });
}

ProError VisitParameters(const ProModelitem& item)
{
    VisitContext visit;
    return RunVisit(visit, nullptr,
                    [&](ProAppData data) { return ProParameterVisit(&item, nullptr, DescribeParameter, data); });
}

int DescribeModelParameters(ProMdl model)
{
    ElementScope parameters("Parameters");
    // Cleared before the visit, so a flag left over from an earlier model cannot suppress this
    // model's common name.
    commonNameParameterSeen = false;
    if (auto item = CheckedModelitem(model)) {
        CheckCommError(VisitParameters(*item), "ProParameterVisit");
    }
    // Called even when the model's item could not be got, so the common name can still be written.
    AddCommonNameParameter(model);
    return 0;
}

void AddCommonNameParameter(ProMdl model)
{
    if (commonNameParameterSeen) {
        return;
    }
    ProWchar* text = nullptr;
    ProBoolean modifiable = PRO_B_FALSE;
    if (ProMdlCommonnameGet(model, &text, &modifiable) != PRO_TK_NO_ERROR) {
        return;
    }
    ToolkitString commonName(text);
    // A successful call that hands back no text writes nothing.
    if (commonName == nullptr) {
        return;
    }
    ElementScope parameter("Parameter");
    parameter->SetAttribute("paramName", kCommonName);
    parameter->SetAttribute("paramType", ParamTypeName(PRO_PARAM_STRING));
    parameter->SetAttribute("paramValue", WideToUtf8(commonName.get()));
}

ProError DescribeItemParameters(const ProModelitem& item)
{
    ElementScope parameters("Parameters");
    ProError status = VisitParameters(item);
    CheckCommError(status, "ProParameterVisit");
    return status;
}
