// Program entry: one translation per process.
#include "orderly_end.h"
#include "run_sequence.h"

int main(int argc, char** argv)
{
    return RunWithOrderlyEnd([&] { return RunTranslation(argc, argv); });
}
