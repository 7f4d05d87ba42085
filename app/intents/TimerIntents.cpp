#include "app/intents/TimerIntents.h"

#include <cmath>

#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

IntentAnswer notReady()
{
    return { TimerShortcut::notReadyMessage(), IntentOutcome::unchanged };
}

IntentAnswer outOfRange()
{
    return { TimerShortcut::rangeMessage(), IntentOutcome::range };
}

// A name of 200 characters fits many times over; beyond this a caller
// only makes the app work for nothing.
constexpr std::size_t kLongestNameBytes = 64 * 1024;

// C0, DEL and C1 controls.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

std::optional<int> TimerIntents::wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds)) return std::nullopt;
    const double whole = std::round(seconds);
    if (whole < TimerShortcut::shortestSeconds || whole > TimerShortcut::longestSeconds) return std::nullopt;
    return static_cast<int>(whole);
}

std::string TimerIntents::boundedName(std::string_view name)
{
    if (name.size() > kLongestNameBytes) {
        std::size_t cut = kLongestNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name = name.substr(0, cut);
    }
    std::u32string kept;
    for (char32_t c : text::codePoints(name))
        if (!isControl(c)) kept.push_back(c);
    return text::prefixCharacters(text::utf8(kept), longestName);
}

IntentAnswer TimerIntents::start(TimerModel* model, std::optional<double> seconds)
{
    if (!model) return notReady();
    if (!seconds) return TimerShortcut::resumeOrStart(*model);
    const auto whole = wholeSeconds(*seconds);
    if (!whole) return outOfRange();
    return TimerShortcut::start(*model, *whole);
}

IntentAnswer TimerIntents::pause(TimerModel* model)
{
    if (!model) return notReady();
    return TimerShortcut::pause(*model);
}

IntentAnswer TimerIntents::add(TimerModel* model, double seconds, std::optional<std::string> name)
{
    if (!model) return notReady();
    const auto whole = wholeSeconds(seconds);
    if (!whole) return outOfRange();
    if (name) name = boundedName(*name);
    return TimerShortcut::added(*model, *whole, std::move(name), /*announceAdded=*/true);
}

} // namespace bexo
