/*
 * Reads, limits and describes the numbers of the Pomodoro length wells. Typed text is either
 * accepted whole or refused, while stepped values are clamped to the range. Writes go through one
 * function, which also decides on the haptic.
 */
#include "app/settings/PhaseWells.h"

#include <algorithm>
#include <charconv>

#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsRowTexts.h"

namespace bexo {

namespace {

// ASCII whitespace and the UTF-8 no-break and narrow no-break spaces.
std::string withoutWhitespace(std::string_view text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') continue;
        // Near the end of the text `substr` returns fewer bytes, so a cut-off sequence simply
        // fails to match and is kept.
        if (text.substr(i, 2) == "\xC2\xA0") {
            ++i;
            continue;
        }
        if (text.substr(i, 3) == "\xE2\x80\xAF") {
            // Skips two bytes here and the third through the loop's own increment.
            i += 2;
            continue;
        }
        kept.push_back(text[i]);
    }
    return kept;
}

} // namespace

std::optional<double> PhaseWells::minuteCount(std::string_view text, WellRange range)
{
    const std::string digits = withoutWhitespace(text);
    if (digits.empty()) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A run of digits too long for `long long` is reported as an error here and refused like any
    // other bad input.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Compared as `long long`, so a huge number cannot wrap into the range by being narrowed
    // first.
    if (number < range.lower || number > range.upper) return std::nullopt;
    return double(number);
}

int PhaseWells::changeSettingsPhase(const Binding<int>& value, WellRange range, int minutes, SettingsHaptics* haptics)
{
    const int old = value();
    const int limited = std::clamp(minutes, range.lower, range.upper);
    value.set(limited);
    // Read back through the binding, so the haptic and the result follow what was really stored,
    // even if the setter adjusted it.
    const int now = value();
    if (now != old && haptics) haptics->settingsHaptic(HapticPattern::levelChange, 0);
    return now;
}

int PhaseWells::step(const Binding<int>& value, WellRange range, int by, SettingsHaptics* haptics)
{
    // At a limit the step has no effect: in a well of 1 to 120, 120 + 1 is clamped back to 120,
    // and no haptic follows if the stored value stays the same.
    return changeSettingsPhase(value, range, value() + by, haptics);
}

std::string PhaseWells::spokenLabel(std::string_view title, bool count)
{
    if (count) return settingsRowText("Pomodoros per session, editable");
    return std::string(title) + " length, minutes, editable";
}

std::string PhaseWells::spokenValue(int value, bool count)
{
    // The count well uses a looked-up pattern with the number passed in as text.
    if (count) return settingsRowText("%lld pomodoros", { std::to_string(value) });
    return std::to_string(value) + " minutes";
}

std::string PhaseWells::spokenHint(bool count)
{
    return count ? settingsRowText("Then a long break, and the session ends.") : std::string();
}

} // namespace bexo
