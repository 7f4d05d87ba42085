/*
 * Turns a chosen mode into a hold on display sleep and lets go when the reason for it ends.
 * choose() records the mode with its deadline or followed timer, and apply() derives hold or
 * release from that state and the slots. A timed mode arms two pieces of work, the expiry and the
 * minute refresh, and either can reach endTimed(). The preventer may answer after the call, so the
 * words of a choice can wait in `wordsOwed_` until answered() or refused() settles them, which
 * needs observePreventer() to have run.
 */
#include "app/model/KeepAwake.h"

#include <cmath>

#include "app/keepawake/KeepAwakeNotices.h"
#include "app/model/HotkeyTexts.h"
#include "app/services/HotkeyGlyphs.h"

namespace bexo {

namespace {

bool isTimed(KeepAwakeMode mode)
{
    return mode == KeepAwakeMode::timedOption1 || mode == KeepAwakeMode::timedOption2;
}

bool runsOrPauses(const Timer& timer)
{
    const TimerPhase phase = timer.phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused;
}

} // namespace

KeepAwake::KeepAwake(Signal<>& ownerWillChange, Services services)
    : willChange(ownerWillChange)
    , mode(willChange, KeepAwakeMode::off)
    , held(willChange)
    , tick(willChange)
    , services_(std::move(services))
{
    tick.load(services_.clock.now());
}

KeepAwake::~KeepAwake()
{
    shutDown();
}

// Unlike release(), this assigns no published field itself and lets go only of an existing hold.
void KeepAwake::shutDown()
{
    refresh_.cancel();
    expiry_.cancel();
    if (services_.sleepless.isHeld()) services_.sleepless.release();
}

void KeepAwake::observePreventer()
{
    // A preventer that answers later moves the published flag then.
    heldObserver_ = services_.sleepless.heldChanged.connect([this] { answered(); });
    refusedObserver_ = services_.sleepless.holdRefused.connect([this] { refused(); });
}

int KeepAwake::minutes(KeepAwakeMode of) const
{
    if (of == KeepAwakeMode::timedOption1) return services_.option1Minutes.get();
    if (of == KeepAwakeMode::timedOption2) return services_.option2Minutes.get();
    return 0;
}

KeepAwake::Slot KeepAwake::slot(const Uuid& id) const
{
    for (const auto& s : services_.slots.get())
        if (s->id == id) return s;
    return nullptr;
}

KeepAwake::Slot KeepAwake::target() const
{
    if (const Slot f = services_.focused(); f && runsOrPauses(*f)) return f;
    Slot last;
    for (const auto& s : services_.slots.get())
        if (runsOrPauses(*s)) last = s;
    return last;
}

void KeepAwake::choose(KeepAwakeMode chosen)
{
    // The timer is looked up before any state is cleared, so a choice that cannot be met leaves
    // the current mode running.
    const Slot followed = chosen == KeepAwakeMode::whileTimer ? target() : nullptr;
    if (chosen == KeepAwakeMode::whileTimer && !followed) return;

    cancelSchedule();
    deadline_.reset();
    startedMinutes_.reset();
    mode = chosen;
    followedID_.reset();
    // Off is not remembered, so the hot key still has a mode to turn back on.
    if (chosen != KeepAwakeMode::off) remembered_ = chosen;
    if (isTimed(chosen)) {
        endNotified_ = false;
        const int length = minutes(chosen);
        // Kept apart from the setting, so that words about this run give its own length even if
        // the setting changes meanwhile.
        startedMinutes_ = length;
        // Minutes become seconds: 45 minutes put the deadline 2700 seconds from now. A length of 0
        // gives a deadline already reached, and apply() below then ends the mode at once.
        const Instant at = services_.clock.now() + double(length) * 60;
        deadline_ = at;
        scheduleExpiry(at);
        startRefresh(at);
    } else if (chosen == KeepAwakeMode::whileTimer) {
        followedID_ = followed->id;
    }
    apply();
}

void KeepAwake::reconcile(std::optional<Uuid> started)
{
    // "While this timer runs" follows the first timer started; another
    // timer starting ends it.
    if (mode.get() == KeepAwakeMode::whileTimer && started) {
        // While A is followed, starting B turns the mode off, and starting A again changes
        // nothing. With nothing followed yet, the started timer is adopted.
        if (followedID_ && *followedID_ != *started) {
            mode = KeepAwakeMode::off;
            followedID_.reset();
        } else if (!followedID_) {
            followedID_ = started;
        }
    }
    // Runs without a started id too, because a timer that stopped may have been the reason for the
    // hold.
    apply();
}

void KeepAwake::apply()
{
    DisplaySleepPreventing& sleepless = services_.sleepless;
    const KeepAwakeMode current = mode.get();
    // Checked before the switch, so that a deadline that passed while no scheduled work ran does
    // not lead to a new hold.
    if (isTimed(current) && deadline_ && *deadline_ <= services_.clock.now()) {
        endTimed();
        return;
    }
    switch (current) {
    case KeepAwakeMode::untilOff:
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        sleepless.hold();
        break;
    case KeepAwakeMode::whileTimer: {
        // A followed timer that has left the slots gives null here and ends the mode just as one
        // that no longer holds does.
        const Slot followed = followedID_ ? slot(*followedID_) : nullptr;
        if (followed && followed->holdsKeepAwake()) {
            sleepless.hold();
        } else {
            mode = KeepAwakeMode::off;
            followedID_.reset();
            sleepless.release();
        }
        break;
    }
    // The mode stays chosen when no slot qualifies; only the hold goes, and a later apply() can
    // take it again for the next Pomodoro.
    case KeepAwakeMode::duringPomodoro: {
        bool holds = false;
        for (const auto& s : services_.slots.get()) {
            if (!s->pomodoroActive.get() || !s->holdsKeepAwake()) continue;
            // A Pomodoro finished at the end of its long break is over.
            if (s->phase.get() == TimerPhase::finished && s->pomodoroPhase.get() == PomodoroPhase::longBreak)
                continue;
            holds = true;
            break;
        }
        if (holds)
            sleepless.hold();
        else
            sleepless.release();
        break;
    }
    case KeepAwakeMode::off:
        sleepless.release();
        break;
    }
    // Takes what the preventer reports, not what was asked for: a hold still being negotiated
    // reads false until answered() runs.
    held = sleepless.isHeld();
}

void KeepAwake::cancelSchedule()
{
    // Expiry work armed earlier carries the old number, so it does nothing even if it still fires.
    ++generation_;
    expiry_.cancel();
    refresh_.cancel();
}

void KeepAwake::scheduleExpiry(Instant at)
{
    expiry_.cancel();
    const int generation = generation_;
    // The work goes with this object: its ScheduledWork cancels it.
    expiry_.after(services_.scheduler, std::max(0.0, at - services_.clock.now()), [this, generation] {
        if (generation_ == generation) endTimed();
    });
}

void KeepAwake::startRefresh(Instant at)
{
    refresh_.cancel();
    // Also called by reschedule(), so the time left need not be a whole number of minutes.
    const double left = at - services_.clock.now();
    if (!services_.refreshesMinutes || left <= 0) return;
    // Fires whenever the time left crosses a whole minute.
    const double remainder = std::fmod(left, 60.0);
    // With 150 seconds left the first refresh comes after 30, at 120 left, and then every 60. A
    // remainder of 0.05 or less counts as a minute just crossed and waits a full 60 seconds, which
    // avoids an almost immediate extra refresh.
    const double first = remainder > 0.05 ? remainder : 60.0;
    refresh_.after(services_.scheduler, first, [this] {
        refresh_.every(services_.scheduler, 60, [this] { refreshTimed(); });
        refreshTimed();
    });
}

void KeepAwake::refreshTimed()
{
    tick = services_.clock.now();
    // A second way to the end, should the deadline have passed before the expiry work ran.
    if (deadline_ && *deadline_ <= services_.clock.now()) endTimed();
}

// The deadline stays as it is; only the delays are worked out again from the present clock. A
// deadline already past is not re-armed here.
void KeepAwake::reschedule()
{
    if (!isTimed(mode.get()) || !deadline_ || *deadline_ <= services_.clock.now()) return;
    scheduleExpiry(*deadline_);
    startRefresh(*deadline_);
}

void KeepAwake::endTimed()
{
    // Expiry, refresh and apply() can all arrive here; whichever comes first turns the mode off,
    // and this check stops the others.
    if (!isTimed(mode.get())) return;
    cancelSchedule();
    mode = KeepAwakeMode::off;
    deadline_.reset();
    startedMinutes_.reset();
    services_.sleepless.release();
    held = false;
    if (endNotified_) return;
    endNotified_ = true;
    services_.announce(KeepAwakeWords::ended());
    services_.toast(KeepAwakeWords::ended(), "");
}

void KeepAwake::release()
{
    cancelSchedule();
    mode = KeepAwakeMode::off;
    followedID_.reset();
    deadline_.reset();
    startedMinutes_.reset();
    services_.sleepless.release();
    held = false;
}

void KeepAwake::toggleFromHotkey()
{
    KeepAwakeMode next = KeepAwakeMode::off;
    if (mode.get() == KeepAwakeMode::off) {
        next = remembered_;
        // choose() would ignore a timer mode without a timer, and the key press would then have no
        // effect.
        if (next == KeepAwakeMode::whileTimer && !target()) next = KeepAwakeMode::untilOff;
    }
    choose(next);
    noteChoice(next);
}

KeepAwakeWords::Copy KeepAwake::toastCopy(KeepAwakeMode of) const
{
    const int length = startedMinutes_.value_or(minutes(of));
    KeepAwakeWords::Copy copy = KeepAwakeWords::toastCopy(of, length);
    // With a hot key for keep-awake, the line names it.
    if (of == KeepAwakeMode::whileTimer)
        copy.detail = HotkeyTexts::keepAwakeAgainLine(HotkeyGlyphs::installed().lock().get());
    return copy;
}

void KeepAwake::noteChoice(KeepAwakeMode chosen)
{
    wordsOwed_.reset();
    if (chosen != KeepAwakeMode::off) {
        // Refused at once: the refusal has said so already.
        if (mode.get() != chosen) return;
        // "Keeping awake" only once something holds.
        if (!services_.sleepless.isHeld() && services_.sleepless.isAsking()) {
            wordsOwed_ = chosen;
            return;
        }
    }
    const auto copy = toastCopy(chosen);
    services_.announce(copy.detail.empty() ? copy.title : copy.title + " " + copy.detail);
    services_.toast(copy.title, copy.detail);
}

void KeepAwake::answered()
{
    held = services_.sleepless.isHeld();
    // The signal may also report a hold that was lost; owed words are then kept, not spoken.
    if (!wordsOwed_ || !services_.sleepless.isHeld()) return;
    const KeepAwakeMode owed = *wordsOwed_;
    wordsOwed_.reset();
    // The mode may have changed while the answer was pending, and words for a choice no longer in
    // force are dropped.
    if (mode.get() == owed) noteChoice(owed);
}

void KeepAwake::refused()
{
    // Cleared even when the mode is already off, so that a later answer cannot announce the
    // refused choice.
    wordsOwed_.reset();
    if (mode.get() == KeepAwakeMode::off) return;
    cancelSchedule();
    mode = KeepAwakeMode::off;
    followedID_.reset();
    deadline_.reset();
    startedMinutes_.reset();
    held = false;
    const std::string notice = KeepAwakeNotices::unavailable();
    services_.announce(notice);
    services_.toast(notice, "");
}

std::optional<double> KeepAwake::secondsLeft() const
{
    if (!deadline_) return std::nullopt;
    // Can be zero or negative between the deadline and the moment endTimed() clears it.
    return *deadline_ - services_.clock.now();
}

std::string KeepAwake::tileValue() const
{
    (void)tick.get(); // read so that the tile redraws on every refresh
    return KeepAwakeWords::tileValue(mode.get(), secondsLeft());
}

std::string KeepAwake::accessibilityLabel() const
{
    (void)tick.get();
    const KeepAwakeMode current = mode.get();
    const std::string name = KeepAwakeWords::accessibilityName();
    if (isTimed(current))
        return name + ", " + KeepAwakeWords::title(current, startedMinutes_.value_or(0)) + ", "
            + KeepAwakeWords::spokenLeft(secondsLeft());
    return name + ", " + KeepAwakeWords::title(current, 0);
}

} // namespace bexo
