#pragma once
// Draws the mascot's next line for a context so that no line comes back
// within a round (lines drawn in one context count as used in every other)
// and a fresh shuffle never begins with the line drawn last. A one-line pool
// does repeat. A plain value, owned and mutated by its host.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bexo {

struct MascotLineBag {
    // Per context, the keys still waiting in the current shuffle.
    std::map<std::string, std::vector<std::string>, std::less<>> queues;
    // The key drawn last, in any context.
    std::optional<std::string> lastKey;
    // The keys drawn since the round began, in any context.
    std::set<std::string, std::less<>> roundKeys;

    // A uniform index below a bound (bound >= 2), from the caller's source.
    using Below = std::function<std::size_t(std::size_t bound)>;

    // The next key of `pool` for `context`; none (and the bag unchanged) when
    // the pool is empty.
    std::optional<std::string> next(std::string_view context, const std::vector<std::string>& pool, const Below& below);

    template <class Random>
    requires std::uniform_random_bit_generator<Random> std::optional<std::string> next(
        std::string_view context, const std::vector<std::string>& pool, Random& random)
    {
        return next(context, pool,
            [&random](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); });
    }

    // Forgets the round's keys; the queues and the last key stay.
    void beginRound() { roundKeys.clear(); }

    bool operator==(const MascotLineBag&) const = default;
};

} // namespace bexo
