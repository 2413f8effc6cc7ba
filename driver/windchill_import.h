// Bringing the model from a Windchill workspace instead of a file.
#pragma once

#include "ProTypes.h"

// True when the run is a Windchill import.
bool IsWindchillImport(const ProPath& inputPath);

// 0 with `model` filled, or a failure status.
int ImportWithCredentials(const ProPath& inputPath, ProMdl* model);
int ImportWithJlinkTask(const ProPath& inputPath, ProMdl* model);
