// Until the Windchill import is built every run is a plain file run.
#include "windchill_import.h"

bool IsWindchillImport(const ProPath&) { return false; }

int ImportWithCredentials(const ProPath&, ProMdl*) { return PRO_TK_GENERAL_ERROR; }

int ImportWithJlinkTask(const ProPath&, ProMdl*) { return PRO_TK_GENERAL_ERROR; }
