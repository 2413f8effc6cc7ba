#include "elapsed_seconds.h"

#include <chrono>
#include <cstdint>

namespace {

// The system clock in 100-nanosecond ticks, held in 64 bits.
std::int64_t NowInTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

double ElapsedSeconds(bool reset)
{
    static std::int64_t start = NowInTicks();
    std::int64_t now = NowInTicks();
    if (reset) {
        start = now;
    }
    return static_cast<double>(now - start) / 10000000.0;
}
