// Parameters: named values attached to models, features and other items.
#pragma once

#include "ProSolid.h"
#include "ProTypes.h"
#include "ProUnits.h"

enum : int {
    PRO_PARAM_DOUBLE = 50,
    PRO_PARAM_STRING = 51,
    PRO_PARAM_INTEGER = 52,
    PRO_PARAM_BOOLEAN = 53,
    PRO_PARAM_NOTE_ID = 54,
    PRO_PARAM_VOID = 57,
    PRO_PARAM_NOT_SET = 58,
};

enum : int { PRO_LINE_SIZE = 80 };
typedef ProWchar ProLine[PRO_LINE_SIZE];

// A parameter: its name and the item it belongs to.
struct ProParameter {
    ProName name;
    ProModelitem owner;
};

// The value by its type: realValue for PRO_PARAM_DOUBLE, textValue for
// PRO_PARAM_STRING, intValue for integers and note ids, boolValue (16 bits)
// for PRO_PARAM_BOOLEAN; nothing for the others.
struct ProParamvalue {
    int type;
    union {
        double realValue;
        int intValue;
        short boolValue;
        ProLine textValue;
    } value;
};

typedef ProError (*ProParameterFilter)(ProParameter* parameter, ProAppData data);
typedef ProError (*ProParameterAction)(ProParameter* parameter, ProError status, ProAppData data);

ProError ProParameterVisit(const ProModelitem* owner, ProParameterFilter filter, ProParameterAction action,
                           ProAppData data);
// `unit` may be null.
ProError ProParameterValueWithUnitsGet(const ProParameter* parameter, ProParamvalue* value, ProUnititem* unit);
