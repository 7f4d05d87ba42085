/*
 * Carries out the timer intents on the model and words the replies. Each action looks at the
 * focused timer first, changes the model, and then builds its answer through say, which uses the
 * reply language in force at that moment. Timers holding a Pomodoro are kept apart by plain: they
 * are not restarted, resumed or paused here.
 */
#include "app/intents/TimerIntentActions.h"

#include <utility>

#include "app/intents/IntentTexts.h"
#include "app/model/TimerModel.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

// One value for the whole process, empty while no IntentReplyLanguage lives.
std::optional<TextLanguage>& replyLanguage()
{
    static std::optional<TextLanguage> language;
    return language;
}

std::string say(std::string_view english, std::initializer_list<std::string> values = {})
{
    return fillPlaceholders(TextTables::lookup(english, IntentReplyLanguage::current()), values);
}

IntentAnswer done(std::string dialog)
{
    return { std::move(dialog), IntentOutcome::done };
}

IntentAnswer unchanged(std::string_view english)
{
    return { say(english), IntentOutcome::unchanged };
}

bool plain(const Timer& timer)
{
    return !timer.pomodoroActive.get();
}

bool plainRunning(const Timer& timer)
{
    return plain(timer) && timer.phase.get() == TimerPhase::running;
}

// A timer started from an intent shows the app's accent.
void clearAccentOverride(TimerModel& model, const Uuid& id)
{
    auto timer = model.slot(id);
    if (!timer || !plain(*timer)) return;
    timer->accentOverride = std::nullopt;
    model.storedTimers().persist();
}

} // namespace

// The exchange installs the new language and keeps the previous one in outer_, possibly empty. The
// destructor puts it back, so nested scopes must end in reverse order, as local variables do.
IntentReplyLanguage::IntentReplyLanguage(TextLanguage language)
    : outer_(std::exchange(replyLanguage(), language))
{
}

IntentReplyLanguage::~IntentReplyLanguage()
{
    replyLanguage() = outer_;
}

TextLanguage IntentReplyLanguage::current()
{
    return replyLanguage().value_or(TextTables::currentLanguage());
}

std::string toText(IntentOutcome outcome)
{
    switch (outcome) {
    case IntentOutcome::done:
        return "done";
    case IntentOutcome::unchanged:
        return "unchanged";
    case IntentOutcome::range:
        return "range";
    case IntentOutcome::unsaved:
        return "unsaved";
    }
    return "unchanged";
}

// Reuses the focused timer only when it is plain and idle or paused. A running, finished or
// Pomodoro timer is left alone and startNew adds another, which can fail when there is no room.
IntentAnswer TimerIntentActions::start(TimerModel& model, int seconds)
{
    const auto focused = model.focused();
    const TimerPhase phase = focused->phase.get();
    if (!plain(*focused) || (phase != TimerPhase::idle && phase != TimerPhase::paused)) {
        if (!model.startNew(seconds)) return unchanged(IntentTexts::tooManyTimers);
        return done(say(IntentTexts::started, { DurationFormat::clock(seconds) }));
    }
    const Uuid id = focused->id;
    // The length is set before the start so that the run begins with it; a paused timer is started
    // afresh, not resumed.
    model.setLength(id, seconds);
    model.start(id);
    clearAccentOverride(model, id);
    return done(say(IntentTexts::started, { DurationFormat::clock(seconds) }));
}

IntentAnswer TimerIntentActions::resumeOrStart(TimerModel& model)
{
    const auto focused = model.focused();
    if (!plain(*focused)) {
        // Nothing is changed for a focused Pomodoro; the scan only chooses which of the two
        // replies fits.
        for (const auto& slot : model.slots.get())
            if (plainRunning(*slot)) return unchanged(IntentTexts::alreadyRunning);
        return unchanged(IntentTexts::noTimerRunning);
    }
    switch (focused->phase.get()) {
    case TimerPhase::running:
        return unchanged(IntentTexts::alreadyRunning);
    case TimerPhase::paused:
        model.resume(focused->id);
        return done(say(IntentTexts::resumed, { DurationFormat::clock(focused->remaining.get()) }));
    case TimerPhase::idle: {
        // Read before the start, so the reply names the length that was armed and not a remaining
        // time already counting down.
        const double armed = focused->armed.get();
        model.start(focused->id);
        clearAccentOverride(model, focused->id);
        return done(say(IntentTexts::started, { DurationFormat::clock(armed) }));
    }
    case TimerPhase::finished:
    case TimerPhase::next:
        break;
    }
    return unchanged(IntentTexts::noTimerRunning);
}

IntentAnswer TimerIntentActions::pause(TimerModel& model)
{
    TimerModel::Slot target = model.focused();
    if (!plainRunning(*target)) {
        target = nullptr;
        // Searches from the back: with A and B running and an idle C focused, B is paused.
        const auto& slots = model.slots.get();
        for (auto it = slots.rbegin(); it != slots.rend() && !target; ++it)
            if (plainRunning(**it)) target = *it;
    }
    if (!target) return unchanged(IntentTexts::noTimerRunning);
    model.pause(target->id);
    return done(say(IntentTexts::paused, { DurationFormat::clock(target->remaining.get()) }));
}

// Relies on startNew focusing the timer it makes, since the name is given to model.focused()
// afterwards. A name that trims to nothing is still stored, but the reply then uses the unnamed
// wording.
IntentAnswer TimerIntentActions::added(TimerModel& model, int seconds, std::optional<std::string> name, bool announceAdded)
{
    if (!model.startNew(seconds)) return unchanged(IntentTexts::tooManyTimers);
    std::string trimmedName;
    if (name) {
        trimmedName = text::trimmed(*name);
        const auto fresh = model.focused();
        fresh->name = trimmedName;
        // The run was begun in the journal unnamed: it takes the name too.
        model.noteJournalTimer(*fresh);
        model.storedTimers().persist();
    }
    const std::string clock = DurationFormat::clock(seconds);
    // Without announceAdded the reply is the plain "Started" text, even for a named timer.
    if (!announceAdded) return done(say(IntentTexts::started, { clock }));
    if (!trimmedName.empty()) return done(say(IntentTexts::addedNamed, { trimmedName, clock }));
    return done(say(IntentTexts::addedAndStarted, { clock }));
}

bool TimerIntentActions::holdsPomodoro(const TimerModel& model)
{
    for (const auto& slot : model.slots.get())
        if (!plain(*slot)) return true;
    return false;
}

IntentAnswer TimerIntentActions::pomodoroAnswer(const TimerModel& model, bool heldPomodoroBefore)
{
    // Only a Pomodoro that was absent before counts as newly begun, so the flag must come from
    // holdsPomodoro before the start. If one was held already, the slots are not looked at.
    if (!heldPomodoroBefore)
        for (const auto& slot : model.slots.get())
            if (!plain(*slot))
                return done(say(IntentTexts::pomodoroStarted, { DurationFormat::clock(slot->remaining.get()) }));
    return unchanged(IntentTexts::pomodoroAlreadyOn);
}

std::string TimerIntentActions::rangeMessage()
{
    // Built from the same limits that callers check against, so the message follows when they
    // change.
    return say(
        IntentTexts::pickATime, { DurationFormat::clock(shortestSeconds), DurationFormat::clock(longestSeconds) });
}

std::string TimerIntentActions::tooManyAddedMessage()
{
    return say(IntentTexts::tooManyAdded);
}

std::string TimerIntentActions::notReadyMessage()
{
    return say(IntentTexts::notReady);
}

} // namespace bexo
