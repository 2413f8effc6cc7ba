// Builds: a writer source reaches its own headers and the core's.
#include "core/log_channel.h"
#include "writer/writer_state.h"

int SeamProbeWriterFloors()
{
    LogInfo("probe");
    return 0;
}
