#pragma once
// A drink or bottle of the user's own, and a drink waiting to be written to
// the phone's health store.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"

namespace bexo {

struct BexoDrink {
    static constexpr int maximum = 3;  // own drinks kept
    static constexpr int minimumMilliliters = 30;
    static constexpr int maximumMilliliters = 3000;

    Uuid id;
    std::string name;
    int milliliters = 0;

    bool operator==(const BexoDrink&) const = default;

    Json toJson() const;
    static std::optional<BexoDrink> fromJson(const Json& json);
};

struct BexoWaterSip {
    Uuid id;
    Instant date;
    int milliliters = 0;

    bool operator==(const BexoWaterSip&) const = default;

    Json toJson() const;
    static std::optional<BexoWaterSip> fromJson(const Json& json);
};

}  // namespace bexo
