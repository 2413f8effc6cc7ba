#include "driver/elapsed_seconds.h"

#include <chrono>
#include <cstdint>

namespace {

// The system clock in 100-nanosecond ticks, held in 64 bits.
std::int64_t NowInTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The start time, taken from the system clock on first use.
std::int64_t& StartTicks()
{
    static std::int64_t start = NowInTicks();
    return start;
}

}  // namespace

void ResetStopwatch() { StartTicks() = NowInTicks(); }

double ElapsedSeconds()
{
    std::int64_t start = StartTicks();
    return static_cast<double>(NowInTicks() - start) / 10000000.0;
}
