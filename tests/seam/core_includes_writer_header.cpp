// Must not build: the core stands below the writer and cannot reach it.
#include "writer/writer_state.h"

int SeamProbeCoreWriterHeader()
{
    return 0;
}
