#pragma once
// The mascot's reaction to the day's water: a mood for the glasses drunk
// against the goal, and its line in a given language. Pure.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class WaterMood { pouty, bored, glass, tricks, thumbs };

template <> struct EnumTexts<WaterMood> {
    static constexpr std::array<std::pair<WaterMood, std::string_view>, 5> table { {
        { WaterMood::pouty, "pouty" },
        { WaterMood::bored, "bored" },
        { WaterMood::glass, "glass" },
        { WaterMood::tricks, "tricks" },
        { WaterMood::thumbs, "thumbs" },
    } };
};

struct WaterLadder {
    WaterLadder() = delete;

    // Nothing yet pouty; up to 3/8 of the goal bored; up to 3/4 glass; below
    // the goal tricks; the goal reached thumbs. A goal of 1 or less: any
    // glass is thumbs.
    static WaterMood mood(int glasses, int goal);

    // The mood's line in `language` ("en", "es"), falling back to the core's
    // table in the current language, then to the English line.
    static std::string line(int glasses, int goal, std::string_view language);

    // 1 to 16 as words in `language`; any other number as its digits.
    static std::string numberWord(int number, std::string_view language);
};

} // namespace bexo
