// Start and end of the session and its settings.
#pragma once

#include "ProTypes.h"

ProError ProEngineerStart(const char* command, const char* textDirectory);
ProError ProEngineerEnd();
ProError ProEngineerReleaseNumericversionGet(int* release);
ProError ProConfigoptSet(const ProWchar* name, const ProWchar* value);
