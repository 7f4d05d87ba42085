#pragma once
// The mascot's mood, which picks its picture. Never stored.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class BexoMood { bored, cocky, nonchalant, pouty };

template <> struct EnumTexts<BexoMood> {
    static constexpr std::array<std::pair<BexoMood, std::string_view>, 4> table { {
        { BexoMood::bored, "bored" },
        { BexoMood::cocky, "cocky" },
        { BexoMood::nonchalant, "nonchalant" },
        { BexoMood::pouty, "pouty" },
    } };
};

// The name of the mascot picture for a mood.
constexpr std::string_view moodImageName(BexoMood mood)
{
    switch (mood) {
    case BexoMood::bored:
        return "bexoMoodBored";
    case BexoMood::cocky:
        return "bexoMoodCocky";
    case BexoMood::nonchalant:
        return "bexoMoodNonchalant";
    case BexoMood::pouty:
        return "bexoMoodPouty";
    }
    return {};
}

} // namespace bexo
