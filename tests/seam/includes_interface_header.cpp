// Builds: a translator source reaches the toolkit and Windows interface headers.
#include "ProToolkit.h"
#include "windows.h"

int SeamProbeInterfaceHeader()
{
    ProMdl model = nullptr;
    return model == nullptr ? 0 : 1;
}
