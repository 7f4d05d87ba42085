#pragma once
// The journal's short texts: clipping of names and reflections, focus time
// and duration labels, the stopped line, the streak, a reflection card's
// context line and the praise for the day's water. Texts are looked up by
// their English wording; a language argument is a code ("en", "es"; the
// built water praise reads any "es..." code as Spanish).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct JournalText {
    JournalText() = delete;

    // Trimmed, at most 60 characters; blank or absent gives no name.
    static std::optional<std::string> clippedName(const std::optional<std::string>& name);
    // Trimmed, line feeds joined by spaces, at most 80 characters.
    static std::optional<std::string> clippedReflection(std::string_view reflection);

    // Seconds to whole minutes, halves away from zero, never below 0.
    static std::int64_t minutes(double seconds);
    // "25m", "1h 5m": the same in every language.
    static std::string focusLabel(double seconds);
    // "10 sec" below a minute, "25 min" below an hour, the focus label above.
    static std::string durationLabel(double seconds);

    static std::string stoppedLine(double ran, double planned, std::string_view language);
    static std::string stoppedLine(double ran, double planned, TextLanguage language);
    static std::string streakLabel(std::int64_t days, std::string_view language);
    static std::string streakLabel(std::int64_t days, TextLanguage language);
    static std::string contextLine(const std::optional<std::string>& name, double planned, std::string_view language);
    static std::string contextLine(const std::optional<std::string>& name, double planned, TextLanguage language);
    static std::string waterPraise(std::int64_t goal, std::string_view language);
    static std::string waterPraise(std::int64_t goal, TextLanguage language);

    // The count phrase of 1 to 16 glasses ("Six glasses", "Seis vasos").
    static std::string glassPhrase(std::int64_t glasses, TextLanguage language);
};

} // namespace bexo
