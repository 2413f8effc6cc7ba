// "parameters" (of models and features) and "commonName".
#include <set>

#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// The value's kind follows the parameter's type, so it is read once the
// whole object is known.
void ReadValue(const JsonNode& value, ParameterData& parameter)
{
    // Which member receives the value depends only on the type number; a type code other than
    // those listed fails once a value is given.
    switch (parameter.type) {
    case 50:
        parameter.realValue = value.Double();
        break;
    case 51:
        parameter.textValue = WideString(value);
        break;
    case 52:
    case 54:
        parameter.intValue = value.Int();
        break;
    case 53:
        parameter.boolValue = value.Bool();
        break;
    default:
        value.Fail("a parameter of this type has no value");
    }
}

// The "value" reader does nothing so that ReadKeys accepts the key; the value is read after
// ReadKeys returns, when the type is known.
constexpr KeyReader<ParameterData> kParameterKeys[] = {
    {"name", [](const JsonNode& v, ParameterData& p) { p.name = WideString(v); }},
    {"type", [](const JsonNode& v, ParameterData& p) { p.type = v.Int(); }},
    {"value", [](const JsonNode&, ParameterData&) {}},
    {"unit", [](const JsonNode& v, ParameterData& p) { p.unit = WideString(v); }},
    {"readable", [](const JsonNode& v, ParameterData& p) { p.readable = v.Bool(); }},
};

}  // namespace

std::vector<ParameterData> ReadParameters(const JsonNode& list)
{
    std::vector<ParameterData> parameters;
    std::set<std::u16string> names;
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode entry = list.At(i);
        ParameterData parameter;
        ReadKeys(entry, kParameterKeys, parameter);
        // Both "name" and "type" must appear; the other keys are optional.
        if (!entry.Has("name") || !entry.Has("type")) {
            entry.Fail("a parameter needs a \"name\" and a \"type\"");
        }
        // Names need only be unique within one list: a set of the names seen so far finds the
        // duplicate, and the second one fails.
        if (!names.insert(parameter.name).second) {
            entry.Fail("two parameters of one item have the same name");
        }
        // A parameter without "value" is kept with no value read, whatever its type.
        if (entry.Has("value")) {
            ReadValue(entry.At("value"), parameter);
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

void ReadModelParameters(const JsonNode& list, ProMdlObject& model) { model.parameters = ReadParameters(list); }

void ReadCommonName(const JsonNode& value, ProMdlObject& model)
{
    // hasCommonName is set after the text is read.
    model.commonName = WideString(value);
    model.hasCommonName = true;
}

}  // namespace standin
