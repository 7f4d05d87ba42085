#include "app/keepawake/KeepAwakeWords.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

std::string text(std::string_view english)
{
    KeepAwakeWords::registerTexts();
    return localized(english);
}

std::string counted(int n, std::string_view one, std::string_view many)
{
    return fillPlaceholders(text(n == 1 ? one : many), { std::to_string(n) });
}

// The time left counts one hour and one minute in the singular.
std::string hours(int n)
{
    return counted(n, "%lld hour", "%lld hours");
}
std::string minutesSpoken(int n)
{
    return counted(n, "%lld minute", "%lld minutes");
}

// The lengths of the timed modes keep the plural, except a length of exactly
// one hour, which reads "1 hour" rather than "1 hours".
std::string plural(int n, std::string_view many)
{
    return fillPlaceholders(text(many), { std::to_string(n) });
}

} // namespace

void KeepAwakeWords::registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { "%lld hour", "%lld hora" },
                { "%lld hours", "%lld horas" },
                { "%lld minute", "%lld minuto" },
                { "%lld minutes", "%lld minutos" },
                { "%lld min", "%lld min" },
                { "%lldh %lldm", "%lld h %lld min" },
                { "Off", "Desactivado" },
                { "Until I turn it off", "Hasta que lo desactive" },
                { "For %@", "Durante %@" },
                { "While this timer runs", "Mientras corre este temporizador" },
                { "During a Pomodoro", "Durante un Pomodoro" },
                { "On", "Activado" },
                { "This timer", "Este temporizador" },
                { "Pomodoro", "Pomodoro" },
                { "<1m left", "<1 min restante" },
                { "%lldm left", "%lld min restantes" },
                { "%lldh %lldm left", "%lld h %lld min restantes" },
                { "less than 1 minute", "menos de 1 minuto" },
                { "%@ left", "quedan %@" },
                { "Keep awake is off.", "Mantener despierto está desactivado." },
                { "Your computer can sleep again.", "Tu equipo ya puede dormir." },
                { "Keeping your computer awake", "Manteniendo el equipo despierto" },
                { "Keeping your computer awake for %@", "Manteniendo el equipo despierto durante %@" },
                { "Keeping your computer awake.", "Manteniendo tu equipo despierto." },
                { "Press the shortcut again to turn it off.", "Pulsa el atajo otra vez para desactivarlo." },
                { "Press %@ again to turn it off.", "Pulsa %@ otra vez para desactivarlo." },
                { "Keep awake ended", "Mantener despierto terminó" },
                { "Keeping your computer awake during Pomodoro", "Manteniendo el equipo despierto durante el Pomodoro" },
                { "Keep Awake", "Mantener despierto" },
            });
    });
}

std::string KeepAwakeWords::phrase(int minutes, bool spoken)
{
    const int m = std::max(minutes, 0);
    if (m < 60) return spoken ? plural(m, "%lld minutes") : plural(m, "%lld min");
    const int h = m / 60;
    const int rest = m % 60;
    if (rest == 0) return hours(h);
    if (spoken) return plural(h, "%lld hours") + " " + plural(rest, "%lld minutes");
    return fillPlaceholders(text("%lldh %lldm"), { std::to_string(h), std::to_string(rest) });
}

std::string KeepAwakeWords::title(KeepAwakeMode mode, int minutes)
{
    switch (mode) {
    case KeepAwakeMode::off:
        return text("Off");
    case KeepAwakeMode::untilOff:
        return text("Until I turn it off");
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        return fillPlaceholders(text("For %@"), { phrase(minutes, false) });
    case KeepAwakeMode::whileTimer:
        return text("While this timer runs");
    case KeepAwakeMode::duringPomodoro:
        return text("During a Pomodoro");
    }
    return {};
}

namespace {

// Whole minutes left, rounded up; 0 below a minute.
int minutesLeft(double secondsLeft)
{
    return secondsLeft < 60 ? 0 : static_cast<int>(std::ceil(secondsLeft / 60));
}

} // namespace

std::string KeepAwakeWords::tileValue(KeepAwakeMode mode, std::optional<double> secondsLeft)
{
    switch (mode) {
    case KeepAwakeMode::off:
        return text("Off");
    case KeepAwakeMode::untilOff:
        return text("On");
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        return clockText(secondsLeft);
    case KeepAwakeMode::whileTimer:
        return text("This timer");
    case KeepAwakeMode::duringPomodoro:
        return text("Pomodoro");
    }
    return {};
}

std::string KeepAwakeWords::clockText(std::optional<double> secondsLeft)
{
    if (!secondsLeft) return text("Off");
    if (*secondsLeft < 60) return text("<1m left");
    const int n = minutesLeft(*secondsLeft);
    if (n < 60) return fillPlaceholders(text("%lldm left"), { std::to_string(n) });
    return fillPlaceholders(text("%lldh %lldm left"), { std::to_string(n / 60), std::to_string(n % 60) });
}

std::string KeepAwakeWords::spokenLeft(std::optional<double> secondsLeft)
{
    if (!secondsLeft) return {};
    if (*secondsLeft < 60) return fillPlaceholders(text("%@ left"), { text("less than 1 minute") });
    const int n = minutesLeft(*secondsLeft);
    std::string spoken = n >= 60 ? hours(n / 60) : std::string();
    const int m = n % 60;
    if (m > 0)
        spoken += (spoken.empty() ? "" : " ") + minutesSpoken(m);
    else if (spoken.empty())
        spoken = text("less than 1 minute");
    return fillPlaceholders(text("%@ left"), { spoken });
}

std::string KeepAwakeWords::againLine(const std::string& combination)
{
    if (combination.empty()) return text("Press the shortcut again to turn it off.");
    return fillPlaceholders(text("Press %@ again to turn it off."), { combination });
}

std::string KeepAwakeWords::ended()
{
    return text("Keep awake ended");
}

std::string KeepAwakeWords::accessibilityName()
{
    return text("Keep Awake");
}

KeepAwakeWords::Copy KeepAwakeWords::toastCopy(KeepAwakeMode mode, int minutes)
{
    switch (mode) {
    case KeepAwakeMode::off:
        return { text("Keep awake is off."), text("Your computer can sleep again.") };
    case KeepAwakeMode::untilOff:
        return { text("Keeping your computer awake"), "" };
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        return { fillPlaceholders(text("Keeping your computer awake for %@"), { phrase(minutes, true) }), "" };
    case KeepAwakeMode::whileTimer:
        return { text("Keeping your computer awake."), againLine("") };
    case KeepAwakeMode::duringPomodoro:
        return { text("Keeping your computer awake during Pomodoro"), "" };
    }
    return {};
}

} // namespace bexo
