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
