// Windchill servers: logging in, registering and activating a server with a
// workspace, and retrieving models from the active workspace.
#pragma once

#include "ProTypes.h"

// Credentials for the next server registration.
ProError ProBrowserAuthenticate(const ProWchar* userName, const ProWchar* password);

// `aliasedUrl` receives a text of the session's, to be freed with ToolkitStringRelease.
ProError ProServerRegister(const ProWchar* alias, const ProWchar* url, const ProWchar* workspace,
                           ProWchar** aliasedUrl);
ProError ProServerActivate(const ProWchar* alias);

// Brings the model `name` (a file name with its ending) of type `type` from the
// active server's workspace into the session.
ProError ProMdlnameRetrieve(const ProWchar* name, ProMdlType type, ProMdl* model);

// The model of that name (without ending) and type already in the session.
ProError ProMdlInit(const ProWchar* name, ProMdlType type, ProMdl* model);
