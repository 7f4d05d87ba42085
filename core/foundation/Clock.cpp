/*
 * Reads two system clocks, joining seconds and nanoseconds into one double.
 */
#include "core/foundation/Clock.h"

#include <time.h>

namespace bexo {

Instant SystemClock::now() const
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return Instant::fromSecondsSince1970(static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9);
}

MonotonicInstant BootTimeClock::now() const
{
    timespec ts {};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return { static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9 };
}

const MonotonicClock& MonotonicClock::system()
{
    // Built on first use, which C++ makes thread-safe, and kept until the process ends.
    static const BootTimeClock clock;
    return clock;
}

} // namespace bexo
