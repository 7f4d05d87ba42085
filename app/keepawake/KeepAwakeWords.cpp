#include "app/keepawake/KeepAwakeWords.h"

#include <algorithm>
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

std::string hours(int n)
{
    return counted(n, "%lld hour", "%lld hours");
}
std::string minutesSpoken(int n)
{
    return counted(n, "%lld minute", "%lld minutes");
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
            });
    });
}

std::string KeepAwakeWords::phrase(int minutes, bool spoken)
{
    const int m = std::max(minutes, 0);
    if (m < 60) return spoken ? minutesSpoken(m) : fillPlaceholders(text("%lld min"), { std::to_string(m) });
    const int h = m / 60;
    const int rest = m % 60;
    if (rest == 0) return hours(h);
    if (spoken) return hours(h) + " " + minutesSpoken(rest);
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

} // namespace bexo
