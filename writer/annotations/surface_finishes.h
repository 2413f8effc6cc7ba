// "SurfaceFinishes": one "SurfaceFinish" per surface finish of the model that
// the annotation visit filter lets through.
#pragma once

#include "ProDtlsyminst.h"

// Under currentParent; always gives PRO_TK_NO_ERROR.
ProError WriteSurfaceFinishes(ProMdl model);

// The visit action: one "SurfaceFinish"; always goes on.
ProError WriteSurfaceFinish(ProSurfFinish* finish, ProError status, ProAppData data);
