// The principal unit system of a model and its units.
#include "ProUnits.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

ProError ProMdlPrincipalunitsystemGet(ProMdl model, ProUnitsystem* system)
{
    STANDIN_CALL("ProMdlPrincipalunitsystemGet");
    if (model == nullptr || system == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *system = {};
    system->owner = model;
    // Every model has the one system named "principal".
    standin::CopyWide(u"principal", system->name, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProUnitsystemUnitGet(const ProUnitsystem* system, int unitType, ProUnititem* unit)
{
    STANDIN_CALL("ProUnitsystemUnitGet");
    if (system == nullptr || system->owner == nullptr || unit == nullptr ||
        (unitType != PRO_UNITTYPE_LENGTH && unitType != PRO_UNITTYPE_MASS)) {
        return PRO_TK_BAD_INPUTS;
    }
    const UnitSystemData& units = system->owner->units;
    // Only length and mass are offered; a model without the requested unit gives not found rather
    // than an empty name.
    bool known = unitType == PRO_UNITTYPE_LENGTH ? units.hasLength : units.hasMass;
    if (!known) {
        return PRO_TK_E_NOT_FOUND;
    }
    *unit = {};
    unit->owner = system->owner;
    // The name is copied into the unit's fixed buffer of PRO_NAME_SIZE characters.
    standin::CopyWide(unitType == PRO_UNITTYPE_LENGTH ? units.length : units.mass, unit->name, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}
