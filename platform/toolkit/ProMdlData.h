// What the session tells about a loaded model: its name, id and type.
#pragma once

#include "ProTypes.h"

enum : int { PRO_MDLNAME_SIZE = 80 };
typedef ProWchar ProMdlName[PRO_MDLNAME_SIZE];

ProError ProMdlMdlnameGet(ProMdl model, ProMdlName name);
ProError ProMdlIdGet(ProMdl model, int* id);
ProError ProMdlTypeGet(ProMdl model, ProMdlType* type);

// The model's own item: its type is the model type, its id the model id.
ProError ProMdlToModelitem(ProMdl model, ProModelitem* item);
ProError ProMdlFiletypeGet(ProMdl model, int* fileType);
// `name` gets a new text; release it with ToolkitStringRelease.
ProError ProMdlCommonnameGet(ProMdl model, ProWchar** name, ProBoolean* modifiable);
