#pragma once
// The mascot's mood, which picks its picture. Never stored.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class MascotMood { bored, cocky, nonchalant, pouty };

template <> struct EnumTexts<MascotMood> {
    static constexpr std::array<std::pair<MascotMood, std::string_view>, 4> table { {
        { MascotMood::bored, "bored" },
        { MascotMood::cocky, "cocky" },
        { MascotMood::nonchalant, "nonchalant" },
        { MascotMood::pouty, "pouty" },
    } };
};

// The name of the mascot picture for a mood.
constexpr std::string_view moodImageName(MascotMood mood)
{
    switch (mood) {
    case MascotMood::bored:
        return "bexoMoodBored";
    case MascotMood::cocky:
        return "bexoMoodCocky";
    case MascotMood::nonchalant:
        return "bexoMoodNonchalant";
    case MascotMood::pouty:
        return "bexoMoodPouty";
    }
    return {};
}

} // namespace bexo
