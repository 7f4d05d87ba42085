#include "core/journal/JournalText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "core/copy/BexoCopy.h"
#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"
#include "core/journal/JournalRules.h"

namespace bexo {

namespace {

constexpr std::string_view kStoppedKey = "Stopped at {m} of {p} min";
constexpr std::string_view kStreakKey = "{n}-day streak";
// The count of one takes the singular where a language has one ("Racha de 1 día").
constexpr std::string_view kStreakOneKey = "{n}-day streak (one day)";
constexpr std::string_view kPomodoroKey = "Pomodoro";
constexpr std::string_view kMinuteKey = "min";
constexpr std::string_view kEightGlassesKey = "Eight glasses. I'm proud of you. A little.";

constexpr std::array<std::string_view, 16> kEnglishGlasses = {
    "One glass",
    "Two glasses",
    "Three glasses",
    "Four glasses",
    "Five glasses",
    "Six glasses",
    "Seven glasses",
    "Eight glasses",
    "Nine glasses",
    "Ten glasses",
    "Eleven glasses",
    "Twelve glasses",
    "Thirteen glasses",
    "Fourteen glasses",
    "Fifteen glasses",
    "Sixteen glasses",
};

constexpr std::array<std::string_view, 16> kSpanishGlasses = {
    "Un vaso",
    "Dos vasos",
    "Tres vasos",
    "Cuatro vasos",
    "Cinco vasos",
    "Seis vasos",
    "Siete vasos",
    "Ocho vasos",
    "Nueve vasos",
    "Diez vasos",
    "Once vasos",
    "Doce vasos",
    "Trece vasos",
    "Catorce vasos",
    "Quince vasos",
    "Dieciséis vasos",
};

void replaceAll(std::string& text, std::string_view token, std::string_view value)
{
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

// The core table in the user's language, else the key.
std::string coreText(std::string_view key)
{
    JournalText::registerTexts();
    if (auto found = TextTables::find(key, TextTables::currentLanguage(), TextTables::Kind::core)) return *found;
    return std::string(key);
}

// The copy lookup for the given language, then the core table.
std::string copyThenCore(std::string_view key, std::string_view language)
{
    JournalText::registerTexts();
    if (auto copy = BexoCopy::line(key, language)) return *copy;
    return coreText(key);
}

} // namespace

void JournalText::registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { std::string(kStoppedKey), "Detenido en {m} de {p} min" },
                { std::string(kStreakKey), "Racha de {n} días" },
                { std::string(kStreakOneKey), "Racha de {n} día" },
                { std::string(kPomodoroKey), "Pomodoro" },
                { std::string(kMinuteKey), "min" },
                { std::string(kEightGlassesKey), "Ocho vasos. Estoy orgullosa de ti. Un poquito." },
            },
            true);
    });
}

std::optional<std::string> JournalText::clippedName(const std::optional<std::string>& name)
{
    if (!name) return std::nullopt;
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
    if (std::isnan(seconds)) return 0;
    return std::max<std::int64_t>(0, roundedInteger<std::int64_t>(seconds / 60.0));
}

std::string JournalText::focusLabel(double seconds)
{
    std::int64_t m = minutes(seconds);
    if (m < 60) return std::to_string(m) + "m";
    return std::to_string(m / 60) + "h " + std::to_string(m % 60) + "m";
}

std::string JournalText::durationLabel(double seconds)
{
    std::int64_t m = shownMinutes(seconds);
    if (m > 59) return focusLabel(seconds);
    return std::to_string(m) + " " + coreText(kMinuteKey);
}

std::string JournalText::stoppedLine(double ran, double planned, std::string_view language)
{
    std::string line = copyThenCore(kStoppedKey, language);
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
    std::string label = copyThenCore(days == 1 || days == -1 ? kStreakOneKey : kStreakKey, language);
    replaceAll(label, "{n}", std::to_string(days));
    return label;
}

std::string JournalText::streakLabel(std::int64_t days, TextLanguage language)
{
    return streakLabel(days, codeOf(language));
}

std::string JournalText::contextLine(const std::optional<std::string>& name, double planned, std::string_view language)
{
    // The copy lookup only: this line never falls back to the core table.
    registerTexts();
    std::string label = name ? *name : BexoCopy::line(kPomodoroKey, language).value_or("Pomodoro");
    std::string unit = BexoCopy::line(kMinuteKey, language).value_or("min");
    return label + " \u00B7 " + std::to_string(shownMinutes(planned)) + " " + unit;
}

std::string JournalText::contextLine(const std::optional<std::string>& name, double planned, TextLanguage language)
{
    return contextLine(name, planned, codeOf(language));
}

std::string JournalText::waterPraise(std::int64_t goal, std::string_view language)
{
    if (goal == 8) return copyThenCore(kEightGlassesKey, language);
    std::int64_t n = clampValue<std::int64_t>(goal, 1, 16);
    TextLanguage spoken = languageFromCode(language);
    std::string phrase = glassPhrase(n, spoken);
    if (spoken == TextLanguage::spanish) return phrase + ". Estoy orgullosa de ti. Un poquito.";
    return phrase + ". I'm proud of you. A little.";
}

std::string JournalText::waterPraise(std::int64_t goal, TextLanguage language)
{
    return waterPraise(goal, codeOf(language));
}

std::string JournalText::glassPhrase(std::int64_t glasses, TextLanguage language)
{
    std::size_t row = static_cast<std::size_t>(clampValue<std::int64_t>(glasses, 1, 16) - 1);
    const auto& table = language == TextLanguage::spanish ? kSpanishGlasses : kEnglishGlasses;
    return std::string(table[row]);
}

} // namespace bexo
