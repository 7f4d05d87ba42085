// Keep-awake: which mode holds the display awake, the timed modes' expiry
// and minute refresh, and the words of a choice.

#include "app/model/TimerModel.h"

#include <cmath>

#include "app/keepawake/KeepAwakeNotices.h"
#include "app/model/ShortcutCopy.h"
#include "app/services/HotkeyGlyphs.h"

namespace bexo {

namespace {

bool isTimed(KeepAwakeMode mode)
{
    return mode == KeepAwakeMode::timedOption1 || mode == KeepAwakeMode::timedOption2;
}

bool runsOrPauses(const BexoTimer& timer)
{
    const TimerPhase phase = timer.phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused;
}

} // namespace

int TimerModel::keepAwakeMinutes(KeepAwakeMode mode) const
{
    if (mode == KeepAwakeMode::timedOption1) return keepAwakeOption1Minutes.get();
    if (mode == KeepAwakeMode::timedOption2) return keepAwakeOption2Minutes.get();
    return 0;
}

// The focused timer wins if it runs or is paused; otherwise the last such slot in list order is
// taken, or null when there is none.
TimerModel::Slot TimerModel::keepAwakeTarget() const
{
    if (const Slot f = focused(); f && runsOrPauses(*f)) return f;
    Slot last;
    for (const auto& s : slots.get())
        if (runsOrPauses(*s)) last = s;
    return last;
}

void TimerModel::setKeepAwake(KeepAwakeMode mode)
{
    // The target is looked up before any state is cleared, so a refused choice leaves the current
    // mode and its schedule untouched.
    const Slot target = mode == KeepAwakeMode::whileTimer ? keepAwakeTarget() : nullptr;
    if (mode == KeepAwakeMode::whileTimer && !target) return;

    cancelKeepAwakeSchedule();
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    keepAwake = mode;
    keepAwakeSlotID.reset();
    // Off is not remembered, which lets the shortcut bring back the last real choice.
    if (mode != KeepAwakeMode::off) keepAwakeRemembered = mode;
    if (isTimed(mode)) {
        keepAwakeEndNotified = false;
        const int minutes = keepAwakeMinutes(mode);
        // Kept apart from the option's setting, so the words for this period still name the length
        // it began with if the setting changes.
        keepAwakeStartedMinutes = minutes;
        // Thirty minutes puts the deadline 1800 seconds ahead. Zero minutes gives a deadline of
        // now, which applyKeepAwake() below ends at once.
        const Instant deadline = clock_->now() + double(minutes) * 60;
        keepAwakeDeadline = deadline;
        scheduleKeepAwakeExpiry(deadline);
        startKeepAwakeRefresh(deadline);
    } else if (mode == KeepAwakeMode::whileTimer) {
        keepAwakeSlotID = target->id;
    }
    // Comes last because it reads the mode, deadline and slot set above.
    applyKeepAwake();
}

// Brings the hold in line with the mode and the timers' present state; it can be repeated without
// restarting a timed period.
void TimerModel::applyKeepAwake()
{
    const KeepAwakeMode mode = keepAwake.get();
    if (isTimed(mode) && keepAwakeDeadline && *keepAwakeDeadline <= clock_->now()) {
        endTimedKeepAwake();
        return;
    }
    switch (mode) {
    case KeepAwakeMode::untilOff:
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        sleepless_->hold();
        break;
    case KeepAwakeMode::whileTimer: {
        const Slot followed = keepAwakeSlotID ? slot(*keepAwakeSlotID) : nullptr;
        if (followed && followed->holdsKeepAwake()) {
            sleepless_->hold();
        } else {
            // Once the followed timer is gone or no longer holds, the mode itself ends. The
            // Pomodoro mode below only lets go and stays chosen, so a later call can hold again.
            keepAwake = KeepAwakeMode::off;
            keepAwakeSlotID.reset();
            sleepless_->release();
        }
        break;
    }
    case KeepAwakeMode::duringPomodoro: {
        bool holds = false;
        for (const auto& s : slots.get()) {
            if (!s->pomodoroActive.get() || !s->holdsKeepAwake()) continue;
            // A Pomodoro finished at the end of its long break is over.
            if (s->phase.get() == TimerPhase::finished && s->pomodoroPhase.get() == PomodoroPhase::longBreak)
                continue;
            holds = true;
            break;
        }
        if (holds)
            sleepless_->hold();
        else
            sleepless_->release();
        break;
    }
    case KeepAwakeMode::off:
        sleepless_->release();
        break;
    }
    // Read back rather than assumed, because a request to hold may still be waiting for its
    // answer.
    keepAwakeHeld = sleepless_->isHeld();
}

void TimerModel::cancelKeepAwakeSchedule()
{
    // An expiry callback carrying the older number does nothing, even if it still arrives after
    // the cancel.
    ++keepAwakeGeneration;
    keepAwakeExpiry.cancel();
    keepAwakeRefresh.cancel();
}

void TimerModel::scheduleKeepAwakeExpiry(Instant deadline)
{
    keepAwakeExpiry.cancel();
    const int generation = keepAwakeGeneration;
    std::weak_ptr<TimerModel> weak = weak_from_this();
    // A deadline already passed gives a delay of zero, not a negative one. The weak pointer keeps
    // the pending callback from prolonging the model's life.
    keepAwakeExpiry.after(*scheduler_, std::max(0.0, deadline - clock_->now()), [weak, generation] {
        auto model = weak.lock();
        if (model && model->keepAwakeGeneration == generation) model->endTimedKeepAwake();
    });
}

void TimerModel::startKeepAwakeRefresh(Instant deadline)
{
    keepAwakeRefresh.cancel();
    const double left = deadline - clock_->now();
    if (!autoTick_ || left <= 0) return;
    // Fires whenever the time left crosses a whole minute.
    const double remainder = std::fmod(left, 60.0);
    // With 1530 seconds left the first refresh comes after 30, at 25 whole minutes, and then one
    // every 60. A remainder of 0.05 or less counts as being on the minute and waits a full one.
    const double first = remainder > 0.05 ? remainder : 60.0;
    std::weak_ptr<TimerModel> weak = weak_from_this();
    keepAwakeRefresh.after(*scheduler_, first, [weak] {
        auto model = weak.lock();
        if (!model) return;
        // The repeating timer takes over the same member as the first shot, so one cancel stops
        // whichever is pending.
        model->keepAwakeRefresh.every(*model->scheduler_, 60, [weak] {
            if (auto again = weak.lock()) again->refreshTimedKeepAwake();
        });
        model->refreshTimedKeepAwake();
    });
}

void TimerModel::refreshTimedKeepAwake()
{
    keepAwakeTick = clock_->now();
    // A second way to the end besides the expiry callback. Whichever comes later finds the mode
    // off and returns.
    if (keepAwakeDeadline && *keepAwakeDeadline <= clock_->now()) endTimedKeepAwake();
}

// Sets both timers anew from the stored deadline, which does not move.
void TimerModel::rescheduleTimedKeepAwake()
{
    if (!isTimed(keepAwake.get()) || !keepAwakeDeadline || *keepAwakeDeadline <= clock_->now()) return;
    scheduleKeepAwakeExpiry(*keepAwakeDeadline);
    startKeepAwakeRefresh(*keepAwakeDeadline);
}

void TimerModel::endTimedKeepAwake()
{
    if (!isTimed(keepAwake.get())) return;
    cancelKeepAwakeSchedule();
    keepAwake = KeepAwakeMode::off;
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    sleepless_->release();
    keepAwakeHeld = false;
    // setKeepAwake() clears this flag for each timed period, so its end is announced once.
    if (keepAwakeEndNotified) return;
    keepAwakeEndNotified = true;
    announceKeepAwake(KeepAwakeWords::ended());
    showToast(KeepAwakeWords::ended(), "");
}

// Ends any mode without a toast or announcement and leaves the remembered mode for the shortcut.
void TimerModel::releaseKeepAwake()
{
    cancelKeepAwakeSchedule();
    keepAwake = KeepAwakeMode::off;
    keepAwakeSlotID.reset();
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    sleepless_->release();
    keepAwakeHeld = false;
}

void TimerModel::toggleKeepAwakeFromShortcut()
{
    KeepAwakeMode next = KeepAwakeMode::off;
    if (keepAwake.get() == KeepAwakeMode::off) {
        next = keepAwakeRemembered;
        // setKeepAwake() would refuse this mode without a timer to follow, so the shortcut falls
        // back to one that needs none, and that becomes the remembered mode.
        if (next == KeepAwakeMode::whileTimer && !keepAwakeTarget()) next = KeepAwakeMode::untilOff;
    }
    setKeepAwake(next);
    noteKeepAwakeChoice(next);
}

KeepAwakeWords::Copy TimerModel::keepAwakeToastCopy(KeepAwakeMode mode) const
{
    const int minutes = keepAwakeStartedMinutes.value_or(keepAwakeMinutes(mode));
    KeepAwakeWords::Copy copy = KeepAwakeWords::toastCopy(mode, minutes);
    // With a hot key for keep-awake, the line names it.
    if (mode == KeepAwakeMode::whileTimer)
        copy.detail = ShortcutCopy::keepAwakeAgainLine(HotkeyGlyphs::installed().lock().get());
    return copy;
}

// Call it after setKeepAwake(), since it compares the choice with the mode in force and reads the
// minutes stored there.
void TimerModel::noteKeepAwakeChoice(KeepAwakeMode mode)
{
    keepAwakeWordsOwed.reset();
    if (mode != KeepAwakeMode::off) {
        // Refused at once: the refusal has said so already.
        if (keepAwake.get() != mode) return;
        // "Keeping awake" only once something holds.
        if (!sleepless_->isHeld() && sleepless_->isAsking()) {
            // The words wait here until keepAwakeAnswered() finds the hold in place; a refusal or
            // a newer choice drops them.
            keepAwakeWordsOwed = mode;
            return;
        }
    }
    const auto copy = keepAwakeToastCopy(mode);
    announceKeepAwake(copy.detail.empty() ? copy.title : copy.title + " " + copy.detail);
    showToast(copy.title, copy.detail);
}

void TimerModel::keepAwakeAnswered()
{
    keepAwakeHeld = sleepless_->isHeld();
    if (!keepAwakeWordsOwed || !sleepless_->isHeld()) return;
    const KeepAwakeMode owed = *keepAwakeWordsOwed;
    keepAwakeWordsOwed.reset();
    // The mode may have changed while the answer was pending, and words for an abandoned choice
    // are not shown.
    if (keepAwake.get() == owed) noteKeepAwakeChoice(owed);
}

void TimerModel::keepAwakeRefused()
{
    keepAwakeWordsOwed.reset();
    // With the mode already off there is nothing to take back, so no notice appears.
    if (keepAwake.get() == KeepAwakeMode::off) return;
    cancelKeepAwakeSchedule();
    keepAwake = KeepAwakeMode::off;
    keepAwakeSlotID.reset();
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    keepAwakeHeld = false;
    const std::string notice = KeepAwakeNotices::unavailable();
    announceKeepAwake(notice);
    showToast(notice, "");
}

// Empty without a deadline, and zero or negative from the deadline until the period is ended.
std::optional<double> TimerModel::keepAwakeSecondsLeft() const
{
    if (!keepAwakeDeadline) return std::nullopt;
    return *keepAwakeDeadline - clock_->now();
}

std::string TimerModel::keepAwakeTileValue() const
{
    (void)keepAwakeTick.get(); // read so that the tile redraws on every refresh
    const KeepAwakeMode mode = keepAwake.get();
    return KeepAwakeWords::tileValue(mode, keepAwakeSecondsLeft());
}

std::string TimerModel::keepAwakeAccessibilityLabel() const
{
    (void)keepAwakeTick.get();
    const KeepAwakeMode mode = keepAwake.get();
    const std::string name = KeepAwakeWords::accessibilityName();
    // Only timed modes speak the time left; the others have no deadline to count from.
    if (isTimed(mode))
        return name + ", " + KeepAwakeWords::title(mode, keepAwakeStartedMinutes.value_or(0)) + ", "
            + KeepAwakeWords::spokenLeft(keepAwakeSecondsLeft());
    return name + ", " + KeepAwakeWords::title(mode, 0);
}

} // namespace bexo
