/*
 * Words what a typed sentence was understood as, in three forms: a short text for each timer, a
 * spoken one for accessibility and a hint that counts what Return will start. Counted units go
 * through the plural lookup, so each language picks its own form.
 */
#include "app/cards/SentencePreviewContent.h"

#include <cmath>

#include "app/cards/CardTexts.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

bool showsName(const std::string& name)
{
    // A name that is just "timer", in any case, says nothing new and is treated as no name.
    return !name.empty() && text::lowercased(name) != "timer";
}

std::string seconds(long long n)
{
    return localizedCount("%lld second", "%lld seconds", n);
}

std::string minutes(long long n)
{
    return localizedCount("%lld minute", "%lld minutes", n);
}

std::string hours(long long n)
{
    return localizedCount("%lld hour", "%lld hours", n);
}

} // namespace

std::string SentencePreviewContent::understood(const PlannedTimer& timer)
{
    const double s = timer.seconds;
    // Only whole minutes from 60 seconds up take the chip form: 300 does, while 90 and 45 use the
    // clock form.
    std::string length = s >= 60 && std::fmod(s, 60) == 0 ? DurationFormat::chip(s) : DurationFormat::clock(s);
    if (showsName(timer.name)) length += " · " + timer.name;
    return length;
}

std::string SentencePreviewContent::spoken(const PlannedTimer& timer)
{
    // Rounding a value that is not finite has no defined result, so it becomes 0. Rounding comes
    // before the unit is chosen: 59.6 is spoken as one minute.
    const long long n = std::isfinite(timer.seconds) ? std::llround(timer.seconds) : 0;
    std::string duration;
    if (n < 0) {
        duration = seconds(0);
    } else if (n >= 3600 && n % 3600 == 0) {
        duration = hours(n / 3600);
    } else if (n >= 60 && n % 60 == 0) {
        duration = minutes(n / 60);
    } else if (n > 59) {
        // Units that are zero are left out: 3605 gives "1 hour, 5 seconds". The exact hours and
        // minutes were handled above, so at least two parts are joined here.
        auto add = [&](const std::string& part) { duration += (duration.empty() ? "" : ", ") + part; };
        if (n >= 3600) add(hours(n / 3600));
        if (n % 3600 >= 60) add(minutes((n % 3600) / 60));
        if (n % 60 != 0) add(seconds(n % 60));
    } else {
        duration = seconds(n);
    }
    if (!showsName(timer.name)) return duration;
    return cardText("%@, %@", { duration, timer.name });
}

std::string SentencePreviewContent::hint(const SentencePreview& preview)
{
    long long starting = 0;
    long long waiting = 0;
    // A timer that follows another counts as waiting, not as started by Return.
    for (const PlannedTimer& t : preview.timers) (t.afterPrevious ? waiting : starting) += 1;
    // The verb agrees with the count of timers Return starts ("Intro:
    // empiezan 2 temporizadores"); English reads the same for any count.
    if (waiting > 0)
        return fillPlaceholders(
            localizedPlural("Return starts %lld · %lld next", "Return starts %lld · %lld next", starting),
            { std::to_string(starting), std::to_string(waiting) });
    // Both English forms are equal, but the count still has to be passed for languages whose verb
    // changes with it.
    return fillPlaceholders(
        localizedPlural("Return starts %lld", "Return starts %lld", starting), { std::to_string(starting) });
}

std::string SentencePreviewContent::readingText()
{
    return cardText("Reading…");
}

} // namespace bexo
