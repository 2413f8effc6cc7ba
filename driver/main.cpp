// Program entry: one translation per process.
#include "driver/orderly_end.h"
#include "driver/run_sequence.h"

#ifdef NIMBUS_WITH_MIMALLOC
#include <mimalloc.h>
#endif

int main(int argc, char** argv)
{
#ifdef NIMBUS_WITH_MIMALLOC
    // A large description holds tens of megabytes of mesh text; large
    // pages make first touching it much cheaper.
    mi_option_enable(mi_option_large_os_pages);
#endif
    return RunWithOrderlyEnd([&] { return RunTranslation(argc, argv); });
}
