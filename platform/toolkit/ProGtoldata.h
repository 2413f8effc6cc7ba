// The older interface to a geometric tolerance: a data record read through
// its getters.
#pragma once

#include "ProGtol.h"
#include "ProSelection.h"
#include "ProTypes.h"

// A tolerance's data record; free it with ProGtoldataFree.
struct ProGtoldataObject;
typedef ProGtoldataObject* ProGtoldata;
ProError ProGtolDataGet(const ProGtol* gtol, ProGtoldata* data);
ProError ProGtoldataFree(ProGtoldata* data);

ProError ProGtoldataTypeGet(ProGtoldata data, int* type);
// `reference` gets a new selection; free it with ProSelectionFree.
ProError ProGtoldataReferenceGet(ProGtoldata data, int* type, ProSelection* reference);
// `leaders` gets a new array of leaders (free it with ProArrayFree), or null
// when the tolerance has none; `location` may be null.
ProError ProGtoldataPlacementGet(ProGtoldata data, int* type, ProModelitem* dimension, ProGtolleader** leaders,
                                 ProPoint3d location, ProGtol* gtol);

// A datum reference of a tolerance; the handle belongs to the session.
struct ProGtoldatumrefObject;
typedef const ProGtoldatumrefObject* ProGtoldatumref;
// Each output is null for a position without a datum reference.
ProError ProGtoldataGtoldatumrefGet(ProGtoldata data, ProGtoldatumref* primary, ProGtoldatumref* secondary,
                                    ProGtoldatumref* tertiary);
// The selections are new (free them with ProSelectionFree), or null for a
// datum the reference does not name.
ProError ProGtoldatumrefGet(ProGtoldatumref reference, ProSelection* basic, int* basicCondition,
                            ProSelection* compound, int* compoundCondition);

ProError ProGtoldataCompositeGet(ProGtoldata data, int* composite, double* value, double* lowerValue);
// `name` may be null.
ProError ProGtoldataValueGet(ProGtoldata data, int* overall, double* value, ProName name);
ProError ProGtoldataPerUnitGet(ProGtoldata data, int* perUnit, double* valuePerUnit, double* unitAreaOrLength);
ProError ProGtoldataMatCondGet(ProGtoldata data, int* condition);
ProError ProGtoldataStatTolGet(ProGtoldata data, int* flag);
ProError ProGtoldataDiameterGet(ProGtoldata data, int* flag);
ProError ProGtoldataFreeStateGet(ProGtoldata data, int* flag);
ProError ProGtoldataTangentPlaneGet(ProGtoldata data, int* flag);
ProError ProGtoldataProjZoneGet(ProGtoldata data, int* zone, int* heightFlag, double* height);
ProError ProGtoldataProfBoundaryGet(ProGtoldata data, int* boundary, int* outside);
