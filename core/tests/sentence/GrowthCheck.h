#pragma once
// How the cost of reading a text grows with its length: the best of several
// runs at a long length against the best at a length eight times shorter,
// the two taken in turn and timed on the thread's own CPU clock, so that a
// busy machine slows both alike. A linear
// reader gives about 8, a quadratic one about 64; the ratio holds on a
// loaded machine and in every build, where a fixed time would not.

#include <algorithm>
#include <ctime>
#include <cstddef>
#include <functional>
#include <string>

namespace bexo {

// The reading thread's own CPU time: time it spends preempted by other
// work on a busy machine is not counted.
inline double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double secondsOf(const std::function<void()>& run)
{
    const double start = threadSeconds();
    run();
    return threadSeconds() - start;
}

// `make(n)` builds a text of about n units; `read` reads it.
inline double growthOverEightfold(std::size_t longLength, const std::function<std::string(std::size_t)>& make,
    const std::function<void(const std::string&)>& read)
{
    const std::string shortText = make(longLength / 8);
    const std::string longText = make(longLength);
    read(shortText); // warm the tables and caches
    double bestShort = 1e9, bestLong = 1e9;
    for (int round = 0; round < 9; ++round) {
        bestShort = std::min(bestShort, secondsOf([&] { read(shortText); }));
        bestLong = std::min(bestLong, secondsOf([&] { read(longText); }));
    }
    return bestLong / std::max(bestShort, 1e-7);
}

// Linear with room to spare for a busy machine, half the 64 of a quadratic
// reader.
inline constexpr double kLinearGrowthBound = 32;

} // namespace bexo
