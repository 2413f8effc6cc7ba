// Detail symbols: symbol instances and surface finishes share the instance
// data that holds their variable texts, leaders and annotation plane.
#pragma once

#include "ProAnnotation.h"
#include "ProSelection.h"
#include "ProSolid.h"
#include "ProTypes.h"

typedef ProModelitem ProDtlsyminst;
typedef ProModelitem ProSurfFinish;

enum : int { PRO_SURF_FIN = 42, PRO_SYMBOL_INSTANCE = 76 };

typedef ProError (*ProDtlsyminstFilterAction)(ProDtlsyminst* instance, ProAppData data);
typedef ProError (*ProDtlsyminstVisitAction)(ProDtlsyminst* instance, ProError status, ProAppData data);
typedef ProError (*ProSurffinishFilterAction)(ProSurfFinish* finish, ProAppData data);
typedef ProError (*ProSurffinishVisitAction)(ProSurfFinish* finish, ProError status, ProAppData data);

ProError ProSolidDtlsyminstVisit(ProMdl solid, ProDtlsyminstVisitAction action, ProDtlsyminstFilterAction filter,
                                 ProAppData data);
ProError ProSolidSurffinishVisit(ProMdl solid, ProSurffinishVisitAction action, ProSurffinishFilterAction filter,
                                 ProAppData data);

// The instance data of a symbol; the handles it gives out (variable texts,
// leaders and their selections) belong to it.
struct ProDtlsyminstdataObject;
typedef ProDtlsyminstdataObject* ProDtlsyminstdata;
struct ProDtlvartextObject;
typedef ProDtlvartextObject* ProDtlvartext;
struct ProDtlattachObject;
typedef ProDtlattachObject* ProDtlattach;

// `data` gets new instance data; free it with ProDtlsyminstdataFree.
ProError ProDtlsyminstDataGet(const ProDtlsyminst* instance, int displayMode, ProDtlsyminstdata* data);
ProError ProSurffinishDataGet(const ProSurfFinish* finish, int displayMode, ProDtlsyminstdata* data);
ProError ProDtlsyminstdataFree(ProDtlsyminstdata data);

// `vartexts` gets a new array; free it with ProArrayFree.
ProError ProDtlsyminstdataVartextsCollect(ProDtlsyminstdata data, ProDtlvartext** vartexts);
// `prompt` and `value` get new texts; release them with ToolkitStringRelease.
ProError ProDtlvartextDataGet(ProDtlvartext vartext, ProWchar** prompt, ProWchar** value);

// `leaders` gets a new array; free it with ProArrayFree.
ProError ProDtlsyminstdataLeadersCollect(ProDtlsyminstdata data, ProDtlattach** leaders);
// `view` and `location` may be null; `selection` belongs to the attachment.
ProError ProDtlattachGet(ProDtlattach attachment, int* type, void** view, ProPoint3d location,
                         ProSelection* selection);

ProError ProDtlsyminstdataPlaneGet(ProDtlsyminstdata data, ProAnnotationPlane* plane);

// `selections` gets a new array of new selections; free it with
// ProSelectionarrayFree.
ProError ProSurffinishReferencesGet(const ProSurfFinish* finish, ProSelection** selections);
