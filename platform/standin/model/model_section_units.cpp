// "units": the names of the length and mass units of the model's principal
// unit system.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// A unit's name, or null for a unit the session cannot tell.
void ReadUnitName(const JsonNode& value, std::u16string& name, bool& known)
{
    known = !value.IsNull();
    name = known ? WideString(value) : std::u16string();
}

constexpr KeyReader<UnitSystemData> kUnitKeys[] = {
    {"length", [](const JsonNode& v, UnitSystemData& u) { ReadUnitName(v, u.length, u.hasLength); }},
    {"mass", [](const JsonNode& v, UnitSystemData& u) { ReadUnitName(v, u.mass, u.hasMass); }},
};

}  // namespace

void ReadUnits(const JsonNode& object, ProMdlObject& model) { ReadKeys(object, kUnitKeys, model.units); }

}  // namespace standin
