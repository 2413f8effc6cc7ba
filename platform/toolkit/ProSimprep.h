// Simplified representations of a model.
#pragma once

#include "ProModelitem.h"
#include "ProSolid.h"
#include "ProTypes.h"

typedef ProModelitem ProSimprep;

enum : int {
    PRO_SIMPREP_MASTER_REP = 0,
    PRO_SIMPREP_USER_DEFINED = 1,
    PRO_SIMPREP_DEFENV_REP = 6,
};

typedef ProError (*ProSimprepFilter)(ProSimprep* simprep, ProAppData data);
typedef ProError (*ProSimprepAction)(ProSimprep* simprep, ProError status, ProAppData data);

ProError ProSolidSimprepVisit(ProMdl model, ProSimprepFilter filter, ProSimprepAction action, ProAppData data);
ProError ProSimprepActivate(ProMdl model, const ProSimprep* simprep);
// Retrieves the model `name` of `fileType` in a representation: the one named
// `simprepName`, or, with a null name, the one of `simprepType`.
ProError ProSimprepMdlnameRetrieve(const ProWchar* name, int fileType, int simprepType, const ProWchar* simprepName,
                                   ProMdl* model);

ProError ProSimprepTypeGet(const ProSimprep* simprep, int* type);
ProError ProSimprepIsDefault(const ProSimprep* simprep, ProBoolean* isDefault);

// What a representation does with a component, and for a substitution the
// representation that stands in for it.
enum : int { PRO_SIMPREP_INCLUDE = 2, PRO_SIMPREP_SUBSTITUTE = 4 };

struct ProSimprepitem {
    ProIdpath path;         // the component, from the representation's model
    int action;
    ProSimprep substitute;  // for PRO_SIMPREP_SUBSTITUTE
};

// A representation's data: its name, its default action and its items (a
// toolkit array). Release it with SimprepdataRelease.
struct ProSimprepdata {
    ProName name;
    int defaultAction;
    ProSimprepitem* items;
};

ProError ProSimprepdataGet(const ProSimprep* simprep, ProSimprepdata** data);
ProError ProSimprepdataNameGet(const ProSimprepdata* data, ProName name);
ProError ProSimprepdataDefltGet(const ProSimprepdata* data, int* action);
// Releases the data and its item array on the client side.
void SimprepdataRelease(ProSimprepdata* data);
