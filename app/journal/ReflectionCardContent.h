#pragma once
// What the reflection card after a finished Pomodoro shows: its texts, the
// 80-character cut of the typed line, and when its 5-second countdown bar
// is drawn and runs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/journal/JournalEntry.h"

namespace bexo {

struct ReflectionCard {
    ReflectionCard() = delete;

    static constexpr std::size_t kMaxCharacters = 80;
    static constexpr double kCountdownSeconds = 5;

    struct Texts {
        std::string question; // "What did you get done?"
        std::string skip;
        std::string context; // the entry's name (or "Pomodoro") · minutes
        std::string placeholder; // "One line is enough"
        std::string save; // the checkmark's accessible name
    };
    static Texts texts(const JournalEntry& entry, std::string_view language);

    // The bar shows unless motion is reduced, the card holds open for a
    // screen reader, or the user clicked into the field.
    static bool showsBar(bool reduceMotion, bool holdsOpen, bool engaged);
    // The bar empties only when neither of the first two holds.
    static bool runsCountdown(bool reduceMotion, bool holdsOpen);

    // The text cut to its first 80 user-perceived characters; none when it
    // already fits.
    static std::optional<std::string> cut(std::string_view text);
};

} // namespace bexo
