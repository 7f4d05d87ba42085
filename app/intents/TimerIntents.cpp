#include "app/intents/TimerIntents.h"

#include <algorithm>
#include <cmath>

#include "app/intents/IntentCreationBudget.h"
#include "app/intents/IntentTexts.h"
#include "app/model/TimerModel.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

IntentAnswer notReady()
{
    return { TimerIntentActions::notReadyMessage(), IntentOutcome::unchanged };
}

IntentAnswer outOfRange()
{
    return { TimerIntentActions::rangeMessage(), IntentOutcome::range };
}

IntentAnswer tooManyAdded()
{
    return { TimerIntentActions::tooManyAddedMessage(), IntentOutcome::unchanged };
}

bool mayCreate(IntentCaller caller)
{
    return !caller.budget || caller.budget->take(caller.now);
}

// Whether "start" with a length makes a new timer rather than setting the
// focused one (as TimerIntentActions::start decides).
bool startMakesATimer(TimerModel& model)
{
    const auto focused = model.focused();
    if (!focused || focused->pomodoroActive.get()) return true;
    const TimerPhase phase = focused->phase.get();
    return phase != TimerPhase::idle && phase != TimerPhase::paused;
}

// A name of 200 characters fits many times over; beyond this a caller
// only makes the app work for nothing.
constexpr std::size_t kLongestNameBytes = 64 * 1024;

// C0, DEL and C1 controls, and the invisible ones that reorder or hide
// text: bidirectional embeddings, overrides, isolates and marks, and the
// zero-width space, word joiner and byte-order mark. The zero-width joiner
// and non-joiner stay: emoji sequences and some scripts need them.
bool isControl(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    switch (c) {
    case 0x061C: // Arabic letter mark
    case 0x180E: // Mongolian vowel separator
    case 0x200B: // zero-width space
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0xFEFF: // zero-width no-break space (byte-order mark)
        return true;
    default:
        break;
    }
    return (c >= 0x202A && c <= 0x202E) // embeddings and overrides
        || (c >= 0x2060 && c <= 0x206F) // word joiner, invisible operators, isolates
        || (c >= 0xFFF9 && c <= 0xFFFB); // interlinear annotation
}

} // namespace

std::optional<int> TimerIntents::wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds)) return std::nullopt;
    const double whole = std::round(seconds);
    if (whole < TimerIntentActions::shortestSeconds || whole > TimerIntentActions::longestSeconds) return std::nullopt;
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
    std::string bounded = text::prefixCharacters(text::utf8(kept), longestName);
    // A character may carry any number of combining marks: bound the code
    // points too, and drop the character the cut went through, unless it is
    // the only one.
    const std::u32string points = text::codePoints(bounded);
    if (points.size() <= longestNameCodePoints) return bounded;
    const std::string cut = text::utf8(points.substr(0, longestNameCodePoints));
    const std::size_t characters = text::characterCount(cut);
    return characters > 1 ? text::prefixCharacters(cut, characters - 1) : cut;
}

IntentAnswer TimerIntents::start(TimerModel* model, std::optional<double> seconds, IntentCaller caller)
{
    if (!model) return notReady();
    if (!seconds) return TimerIntentActions::resumeOrStart(*model);
    const auto whole = wholeSeconds(*seconds);
    if (!whole) return outOfRange();
    if (startMakesATimer(*model) && !mayCreate(caller)) return tooManyAdded();
    return TimerIntentActions::start(*model, *whole);
}

IntentAnswer TimerIntents::pause(TimerModel* model)
{
    if (!model) return notReady();
    return TimerIntentActions::pause(*model);
}

IntentAnswer TimerIntents::add(TimerModel* model, double seconds, std::optional<std::string> name, IntentCaller caller)
{
    if (!model) return notReady();
    const auto whole = wholeSeconds(seconds);
    if (!whole) return outOfRange();
    if (!mayCreate(caller)) return tooManyAdded();
    if (name) name = boundedName(*name);
    return TimerIntentActions::added(*model, *whole, std::move(name), /*announceAdded=*/true);
}

IntentAnswer TimerIntents::stopAlarm(TimerModel* model)
{
    if (!model) return notReady();
    const TextLanguage language = IntentReplyLanguage::current();
    const auto& slots = model->slots.get();
    const bool finished = std::any_of(slots.begin(), slots.end(),
        [](const TimerModel::Slot& slot) { return slot->phase.get() == TimerPhase::finished; });
    if (!finished) return { TextTables::lookup(IntentTexts::noAlarmRinging, language), IntentOutcome::unchanged };
    model->dismissTimesUp();
    return { TextTables::lookup(IntentTexts::alarmStopped, language), IntentOutcome::done };
}

} // namespace bexo
