/*
 * Maps a model's principal length unit name to metres and keeps the result in metresPerModelUnit,
 * writing both unit names as attributes along the way. WriteUnits hands back the scale it
 * replaced, so a caller can put it back after one model.
 */
#include "writer/units.h"

#include <tinyxml.h>

#include <string_view>

#include "ProUnits.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "writer/writer_state.h"

namespace {

struct LengthUnit {
    std::string_view name;
    double metres;
};

// Names compared exactly: "MM" is not "mm".
constexpr LengthUnit lengthUnitScales[] = {
    {"m", 1.0},
    {"cm", 0.01},
    {"mm", 0.001},
    {"ft", 0.3048},
    {"in", 0.0254},
    {"km", 1000.0},
    {"micron", 0.000001},
    {"mil", 0.0000254},
    {"THOU", 0.0000254},
};

// The unit's name; empty when the session cannot tell it.
std::string UnitName(const ProUnitsystem& system, int unitType)
{
    ProUnititem unit = {};
    // A failed lookup gives an empty name instead of an error, so the attribute is still written.
    if (ProUnitsystemUnitGet(&system, unitType, &unit) != PRO_TK_NO_ERROR) {
        return {};
    }
    return WideNameToUtf8(unit.name);
}

}  // namespace

std::optional<double> LengthUnitScale(const std::string& name)
{
    for (const auto& unit : lengthUnitScales) {
        if (unit.name == name) {
            return unit.metres;
        }
    }
    return std::nullopt;
}

double WriteUnits(ProMdl model)
{
    double previous = metresPerModelUnit;
    ProUnitsystem system = {};
    ProError status = ProMdlPrincipalunitsystemGet(model, &system);
    CheckCommError(status, "ProMdlPrincipalunitsystemGet");
    std::string massUnit;
    std::string lengthUnit;
    if (status == PRO_TK_NO_ERROR) {
        massUnit = UnitName(system, PRO_UNITTYPE_MASS);
        lengthUnit = UnitName(system, PRO_UNITTYPE_LENGTH);
    }
    currentParent->SetAttribute("massUnitName", massUnit);
    currentParent->SetAttribute("lengthUnitName", lengthUnit);
    // An empty or unlisted name, as when the unit system cannot be read, leaves the previous scale
    // in force; "in" gives 0.0254, so 10 model units become 0.254 m.
    if (auto scale = LengthUnitScale(lengthUnit)) {
        metresPerModelUnit = *scale;
    } else {
        LogWarning("Error: Unrecognized lengthUnitName: {}", lengthUnit);
    }
    return previous;
}
