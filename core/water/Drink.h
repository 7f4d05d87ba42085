#pragma once
// A drink or bottle of the user's own, and a drink waiting to be written to
// the phone's health store.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"

namespace bexo {

struct Drink {
    static constexpr int maximum = 3; // own drinks kept
    static constexpr int minimumMilliliters = 30;
    static constexpr int maximumMilliliters = 3000;
    // The millilitres an own drink may hold, both ends included.
    struct Range {
        int lowerBound, upperBound;
        constexpr bool contains(int ml) const { return ml >= lowerBound && ml <= upperBound; }
    };
    static constexpr Range range { minimumMilliliters, maximumMilliliters };

    Uuid id;
    std::string name;
    int milliliters = 0;

    bool operator==(const Drink&) const = default;

    Json toJson() const;
    static std::optional<Drink> fromJson(const Json& json);
};

struct WaterSip {
    Uuid id;
    Instant date;
    int milliliters = 0;

    bool operator==(const WaterSip&) const = default;

    Json toJson() const;
    static std::optional<WaterSip> fromJson(const Json& json);
};

} // namespace bexo

template <> struct std::hash<bexo::Drink> {
    std::size_t operator()(const bexo::Drink& drink) const noexcept
    {
        std::size_t seed = std::hash<bexo::Uuid> {}(drink.id);
        for (std::size_t part : { std::hash<std::string> {}(drink.name), std::hash<int> {}(drink.milliliters) })
            seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
};
