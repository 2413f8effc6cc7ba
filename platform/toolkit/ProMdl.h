// Loading, showing and erasing models.
#pragma once

#include "ProTypes.h"

ProError ProMdlFiletypeLoad(const ProWchar* path, int fileType, int flags, ProMdl* model);
ProError ProMdlDisplay(ProMdl model);
ProError ProMdlErase(ProMdl model);
