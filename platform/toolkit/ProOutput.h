// Files the session writes about a model: interface exports (STEP) and
// information files.
#pragma once

#include "ProTypes.h"

// `supported` is set to PRO_B_TRUE when the session can export models of that
// assembly configuration with that export type.
ProError ProOutputAssemblyConfigurationIsSupported(int exportType, int configuration, ProBoolean* supported);

// Writes the model to `path` with the export profile that the session's
// configuration options name.
ProError ProIntf3DFileWriteWithDefaultProfile(ProMdl model, int exportType, const ProWchar* path);

// Writes an information file of the model; the four further arguments are
// unused by the translator and passed as null.
ProError ProOutputFileMdlnameWrite(ProMdl model, const ProWchar* fileName, int fileType, void* argument1,
                                   void* argument2, void* argument3, void* argument4);
