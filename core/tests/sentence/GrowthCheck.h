#pragma once
// How the cost of reading a text grows with its length: the best of a few
// runs at a long length against the best at a length eight times shorter.
// A linear reader gives about 8, a quadratic one about 64; the ratio holds
// on a loaded machine and in every build, where a fixed time would not.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace bexo {

inline double bestSeconds(const std::function<void()>& run)
{
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// `make(n)` builds a text of about n units; `read` reads it.
inline double growthOverEightfold(std::size_t longLength, const std::function<std::string(std::size_t)>& make,
    const std::function<void(const std::string&)>& read)
{
    const std::string shortText = make(longLength / 8);
    const std::string longText = make(longLength);
    read(shortText); // warm the tables and caches
    const double shortCost = std::max(bestSeconds([&] { read(shortText); }), 1e-7);
    return bestSeconds([&] { read(longText); }) / shortCost;
}

// Linear with room to spare, far below the 64 of a quadratic reader.
inline constexpr double kLinearGrowthBound = 24;

} // namespace bexo
