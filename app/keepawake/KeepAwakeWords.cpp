/*
 * Builds the sentences and short labels for keep-awake: menu titles, tile values, remaining time
 * and toasts. Durations exist in a short form for the eye and a spoken form with full words, both
 * made from whole minutes. Texts are looked up with their placeholders still in them and filled
 * afterwards, so a translation can place the number where its grammar needs it.
 */
#include "app/keepawake/KeepAwakeWords.h"

#include <algorithm>
#include <cmath>

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

std::string hours(int n)
{
    // The number is used twice: first to choose the singular or plural text, then to fill it.
    return fillPlaceholders(localizedPlural("%lld hour", "%lld hours", n), { std::to_string(n) });
}

std::string minutesSpoken(int n)
{
    return fillPlaceholders(localizedPlural("%lld minute", "%lld minutes", n), { std::to_string(n) });
}

} // namespace

std::string KeepAwakeWords::phrase(int minutes, bool spoken)
{
    // A negative length is read as 0 minutes.
    const int m = std::max(minutes, 0);
    if (m < 60) return spoken ? minutesSpoken(m) : fillPlaceholders(localized("%lld min"), { std::to_string(m) });
    const int h = m / 60;
    const int rest = m % 60;
    // Full hours use the same words in both forms: 120 gives "2 hours". Otherwise 90 gives "1h
    // 30m" in short and "1 hour 30 minutes" when spoken.
    if (rest == 0) return hours(h);
    if (spoken) return hours(h) + " " + minutesSpoken(rest);
    return fillPlaceholders(localized("%lldh %lldm"), { std::to_string(h), std::to_string(rest) });
}

std::string KeepAwakeWords::title(KeepAwakeMode mode, int minutes)
{
    switch (mode) {
    case KeepAwakeMode::off:
        return localized("Off");
    case KeepAwakeMode::untilOff:
        return localized("Until I turn it off");
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        return fillPlaceholders(localized("For %@"), { phrase(minutes, false) });
    case KeepAwakeMode::whileTimer:
        return localized("While this timer runs");
    case KeepAwakeMode::duringPomodoro:
        return localized("During a Pomodoro");
    }
    return {};
}

namespace {

// Whole minutes left, rounded up; 0 below a minute.
int minutesLeft(double secondsLeft)
{
    // Rounding up keeps a started minute on show: 61 seconds give 2 and exactly 60 give 1. Below
    // 60 the answer is 0, not 1, to agree with the "less than a minute" texts.
    return secondsLeft < 60 ? 0 : static_cast<int>(std::ceil(secondsLeft / 60));
}

} // namespace

std::string KeepAwakeWords::tileValue(KeepAwakeMode mode, std::optional<double> secondsLeft)
{
    switch (mode) {
    case KeepAwakeMode::off:
        return localized("Off");
    case KeepAwakeMode::untilOff:
        return localized("On");
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        // Only the timed modes read secondsLeft; the others show a fixed word.
        return clockText(secondsLeft);
    case KeepAwakeMode::whileTimer:
        return localized("This timer");
    case KeepAwakeMode::duringPomodoro:
        return localized("Pomodoro");
    }
    return {};
}

std::string KeepAwakeWords::clockText(std::optional<double> secondsLeft)
{
    // No value means no timed hold, which differs from 0 seconds: that still reads "<1m left".
    if (!secondsLeft) return localized("Off");
    if (*secondsLeft < 60) return localized("<1m left");
    // The split into hours comes after the rounding. 3540 seconds give "59m left", while 3541
    // round up to 60 minutes and give "1h 0m left".
    const int n = minutesLeft(*secondsLeft);
    if (n < 60) return fillPlaceholders(localized("%lldm left"), { std::to_string(n) });
    return fillPlaceholders(localized("%lldh %lldm left"), { std::to_string(n / 60), std::to_string(n % 60) });
}

std::string KeepAwakeWords::spokenLeft(std::optional<double> secondsLeft)
{
    // Without a time there is nothing to say, so the answer is empty here, unlike the "Off" of
    // clockText().
    if (!secondsLeft) return {};
    if (*secondsLeft < 60) return fillPlaceholders(localized("%@ left"), { localized("less than 1 minute") });
    const int n = minutesLeft(*secondsLeft);
    // Hours and minutes are joined only when present: 5400 seconds give "1 hour 30 minutes left",
    // 3600 give "1 hour left" with no zero minutes, and 600 give "10 minutes left".
    std::string spoken = n >= 60 ? hours(n / 60) : std::string();
    const int m = n % 60;
    if (m > 0)
        spoken += (spoken.empty() ? "" : " ") + minutesSpoken(m);
    else if (spoken.empty())
        spoken = localized("less than 1 minute");
    return fillPlaceholders(localized("%@ left"), { spoken });
}

std::string KeepAwakeWords::againLine(const std::string& combination)
{
    // An empty combination selects a sentence that names no keys, so no gap appears where they
    // would stand.
    if (combination.empty()) return localized("Press the shortcut again to turn it off.");
    return fillPlaceholders(localized("Press %@ again to turn it off."), { combination });
}

std::string KeepAwakeWords::ended()
{
    return localized("Keep awake ended");
}

std::string KeepAwakeWords::accessibilityName()
{
    return localized("Keep Awake");
}

KeepAwakeWords::Copy KeepAwakeWords::toastCopy(KeepAwakeMode mode, int minutes)
{
    switch (mode) {
    case KeepAwakeMode::off:
        return { localized("Keep awake is off."), localized("Your computer can sleep again.") };
    case KeepAwakeMode::untilOff:
        return { localized("Keeping your computer awake"), "" };
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        // Uses the spoken form, unlike title(): 90 minutes read "1 hour 30 minutes" here and "1h
        // 30m" there.
        return { fillPlaceholders(localized("Keeping your computer awake for %@"), { phrase(minutes, true) }), "" };
    case KeepAwakeMode::whileTimer:
        return { localized("Keeping your computer awake."), againLine("") };
    case KeepAwakeMode::duringPomodoro:
        return { localized("Keeping your computer awake during Pomodoro"), "" };
    }
    return {};
}

} // namespace bexo
