/*
 * Cuts names and reflections to their limits and words the journal's lengths, streaks and water
 * counts. Lengths shown in minutes pass through minutes, so they round alike in each label. The
 * overloads taking a TextLanguage turn it into a code and call their string version. When the
 * asked language lacks a text, the fallback differs: stoppedLine takes the current language,
 * contextLine fixed English words.
 */
#include "core/journal/JournalText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/copy/CoreTexts.h"
#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"
#include "core/journal/JournalRules.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

constexpr std::string_view kStoppedKey = shownText("Stopped at {m} of {p} min");
constexpr std::string_view kPomodoroKey = shownText("Pomodoro");
constexpr std::string_view kMinuteKey = shownText("min");
constexpr std::string_view kEightGlassesKey = shownText("Eight glasses. I'm proud of you. A little.");

// Spelled out, so each is a text of its own rather than a count.
constexpr std::array<std::string_view, 16> kGlasses = {
    shownText("One glass"),
    shownText("Two glasses"),
    shownText("Three glasses"),
    shownText("Four glasses"),
    shownText("Five glasses"),
    shownText("Six glasses"),
    shownText("Seven glasses"),
    shownText("Eight glasses"),
    shownText("Nine glasses"),
    shownText("Ten glasses"),
    shownText("Eleven glasses"),
    shownText("Twelve glasses"),
    shownText("Thirteen glasses"),
    shownText("Fourteen glasses"),
    shownText("Fifteen glasses"),
    shownText("Sixteen glasses"),
};

void replaceAll(std::string& text, std::string_view token, std::string_view value)
{
    // The search goes on behind the inserted value, so a value holding the token is not replaced
    // again. The token must not be empty, as an empty one matches at every position.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// Rounded minutes of a length shown in a sentence: at least 1.
std::int64_t shownMinutes(double seconds)
{
    return std::max<std::int64_t>(1, JournalText::minutes(seconds));
}

std::string_view codeOf(TextLanguage language)
{
    return language == TextLanguage::spanish ? "es" : "en";
}

// The text in the given language, else in the current one.
std::string copyThenCore(std::string_view key, std::string_view language)
{
    if (auto copy = CoreTexts::line(key, language)) return *copy;
    return localized(key);
}

} // namespace

std::optional<std::string> JournalText::clippedName(const std::optional<std::string>& name)
{
    if (!name) return std::nullopt;
    // Trimming comes before the cut, so leading blanks use up none of the limit.
    std::string trimmed = text::trimmed(*name);
    if (trimmed.empty()) return std::nullopt;
    return text::prefixCharacters(trimmed, JournalRules::nameLimit);
}

std::optional<std::string> JournalText::clippedReflection(std::string_view reflection)
{
    std::string trimmed = text::trimmed(reflection);
    if (trimmed.empty()) return std::nullopt;
    std::replace(trimmed.begin(), trimmed.end(), '\n', ' ');
    return text::prefixCharacters(trimmed, JournalRules::reflectionLimit);
}

std::int64_t JournalText::minutes(double seconds)
{
    // NaN has no whole number, so it is settled before the rounding. 89 seconds give 1, 90 give 2
    // and -600 give 0.
    if (std::isnan(seconds)) return 0;
    return std::max<std::int64_t>(0, roundedInteger<std::int64_t>(seconds / 60.0));
}

std::string JournalText::focusLabel(double seconds)
{
    // Rounding comes before the split, so 3570 seconds (59.5 minutes) read "1h 0m" and never
    // "60m".
    std::int64_t m = minutes(seconds);
    if (m < 60) return std::to_string(m) + "m";
    return std::to_string(m / 60) + "h " + std::to_string(m % 60) + "m";
}

// The first test is written as a negation so that NaN lands in the seconds branch and shows 0.
// 59.4 seconds show as 59; from 59.5 on, where the seconds would round to 60, minutes take over.
std::string JournalText::durationLabel(double seconds)
{
    // A run shorter than a minute shows its seconds, not a minute it never ran.
    if (!(seconds >= 59.5))
        return fillPlaceholders(localized("%lld sec"),
            { std::to_string(std::isnan(seconds) ? 0 : std::max<std::int64_t>(0, std::llround(seconds))) });
    std::int64_t m = shownMinutes(seconds);
    if (m > 59) return focusLabel(seconds);
    return std::to_string(m) + " " + localized(kMinuteKey);
}

std::string JournalText::stoppedLine(double ran, double planned, std::string_view language)
{
    std::string line = copyThenCore(kStoppedKey, language);
    // In the English wording, 20 seconds run of 1500 planned read "Stopped at 1 of 25 min".
    replaceAll(line, "{m}", std::to_string(shownMinutes(ran)));
    replaceAll(line, "{p}", std::to_string(shownMinutes(planned)));
    return line;
}

std::string JournalText::stoppedLine(double ran, double planned, TextLanguage language)
{
    return stoppedLine(ran, planned, codeOf(language));
}

std::string JournalText::streakLabel(std::int64_t days, std::string_view language)
{
    // A streak of -1 reads like one of 1: the form follows the magnitude.
    const auto carried = CoreTexts::carriedLanguage(language);
    // Both English forms are the same text, but the count still picks the form in the chosen
    // language, which is the current one when the given language is not carried.
    std::string label = TextTables::lookupPlural(
        "{n}-day streak", "{n}-day streak", days < 0 ? -days : days, carried.value_or(TextTables::currentLanguage()));
    replaceAll(label, "{n}", std::to_string(days));
    return label;
}

std::string JournalText::streakLabel(std::int64_t days, TextLanguage language)
{
    return streakLabel(days, codeOf(language));
}

std::string JournalText::contextLine(const std::optional<std::string>& name, double planned, std::string_view language)
{
    // The given language only: this line never falls back to the current one.
    std::string label = name ? *name : CoreTexts::line(kPomodoroKey, language).value_or("Pomodoro");
    std::string unit = CoreTexts::line(kMinuteKey, language).value_or("min");
    // A name is shown as it stands: "Essay" planned for 1500 seconds gives "Essay · 25 min" in
    // English.
    return label + " \u00B7 " + std::to_string(shownMinutes(planned)) + " " + unit;
}

std::string JournalText::contextLine(const std::optional<std::string>& name, double planned, TextLanguage language)
{
    return contextLine(name, planned, codeOf(language));
}

std::string JournalText::waterPraise(std::int64_t goal, std::string_view language)
{
    if (goal == 8) return copyThenCore(kEightGlassesKey, language);
    // Goals outside the spelled-out counts take the nearest one: 0 reads as one glass, 20 as
    // sixteen.
    std::int64_t n = clampValue<std::int64_t>(goal, 1, 16);
    TextLanguage spoken = languageFromCode(language);
    return fillPlaceholders(TextTables::lookup("%@. I'm proud of you. A little.", spoken), { glassPhrase(n, spoken) });
}

std::string JournalText::waterPraise(std::int64_t goal, TextLanguage language)
{
    return waterPraise(goal, codeOf(language));
}

std::string JournalText::glassPhrase(std::int64_t glasses, TextLanguage language)
{
    // The clamp keeps the row inside the table for any count: 1 gives row 0, 16 gives row 15.
    std::size_t row = static_cast<std::size_t>(clampValue<std::int64_t>(glasses, 1, 16) - 1);
    return TextTables::lookup(kGlasses[row], language);
}

} // namespace bexo
