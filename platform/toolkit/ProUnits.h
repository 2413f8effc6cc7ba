// Unit systems and their units.
#pragma once

#include "ProTypes.h"

// The model's principal unit system goes into `system`; ProUnitsystemUnitGet then reads its length
// or mass unit by the type number.
enum : int { PRO_UNITTYPE_LENGTH = 0, PRO_UNITTYPE_MASS = 1 };

struct ProUnitsystem {
    ProMdl owner;
    ProName name;
};

struct ProUnititem {
    ProMdl owner;
    ProName name;
};

ProError ProMdlPrincipalunitsystemGet(ProMdl model, ProUnitsystem* system);
ProError ProUnitsystemUnitGet(const ProUnitsystem* system, int unitType, ProUnititem* unit);
