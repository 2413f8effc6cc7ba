// Family tables: the instances that a generic model's table defines.
#pragma once

#include "ProTypes.h"

typedef void* ProAppData;

// The family table of a generic model.
struct ProFamtable {
    int type;
    int id;
    ProMdl owner;
};

// One instance of a family table as its visit hands it over: the instance
// name (terminated within the field) and the generic it belongs to, which is
// all that retrieving the instance needs.
struct ProFaminstance {
    ProName name;
    ProMdl owner;
};

typedef ProError (*ProFamtableInstanceFilter)(ProFaminstance* instance, ProAppData data);
typedef ProError (*ProFamtableInstanceAction)(ProFaminstance* instance, ProError filterStatus, ProAppData data);

ProError ProFamtableInit(ProMdl model, ProFamtable* table);

// Calls `action` for each instance in table order (`filter` may be null).
// PRO_TK_E_NOT_FOUND when the table has no instances; an action's non-zero
// status ends the visit and is returned.
ProError ProFamtableInstanceVisit(ProFamtable* table, ProFamtableInstanceAction action,
                                  ProFamtableInstanceFilter filter, ProAppData data);

// Brings the instance into the session as a model of its own.
ProError ProFaminstanceRetrieve(ProFaminstance* instance, ProMdl* model);
