// Must not build: the writer stands below the driver and cannot reach it.
#include "driver/run_sequence.h"

int SeamProbeWriterDriverHeader()
{
    return 0;
}
