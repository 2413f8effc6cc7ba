// What the session tells about a loaded model: its name, id and type.
#pragma once

#include "ProTypes.h"

enum : int { PRO_MDLNAME_SIZE = 80 };
typedef ProWchar ProMdlName[PRO_MDLNAME_SIZE];

ProError ProMdlMdlnameGet(ProMdl model, ProMdlName name);
ProError ProMdlIdGet(ProMdl model, int* id);
ProError ProMdlTypeGet(ProMdl model, ProMdlType* type);
