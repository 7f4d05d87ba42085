/*
 * Runs the full-screen panels for two kinds of screen, a Pomodoro break and a reminder, and routes
 * their taps and keys to whoever must hear the answer. A break is tied to a timer and reports
 * through onContinue and onMoreTime, while a reminder carries its own handler, which answer()
 * calls at most once. The key mode decides what Escape and Return mean at the moment. An optional
 * countdown ticks on the scheduler and ends a reminder by itself.
 */
#include "app/reminders/BreakScreenController.h"

#include <algorithm>

#include "core/timer/Timer.h"

namespace bexo {

BreakScreenController::BreakScreenController(std::shared_ptr<BreakScreenPanels> panels, Scheduler& scheduler)
    : panels_(std::move(panels))
    , scheduler_(scheduler)
{
    panels_->events.continueTapped = [this] { continueTapped(); };
    panels_->events.moreTimeTapped = [this] { moreTimeTapped(); };
    panels_->events.buttonTapped = [this](ReminderScreenButton button) {
        // Without a handler no reminder is waiting for an answer, so a late or second tap does
        // nothing.
        if (reminderHandler_) answer(button);
    };
    panels_->events.keyPressed = [this](ScreenKey key) { keyPressed(key); };
}

BreakScreenController::~BreakScreenController()
{
    countdownTimer_.cancel();
    removeKeys();
    panels_->closeAll();
    // The panels are shared and may outlive this object, and their callbacks capture this, so they
    // are emptied last.
    panels_->events = {};
}

void BreakScreenController::show(const Uuid& timerID, PomodoroPhase handoffPhase, const BreakScreenContent& content)
{
    hidePanelsOnly();
    timerID_ = timerID;
    handoffPhase_ = handoffPhase;
    timeLeft_ = content.timeLeft;
    panels_->showBreak(content);
    installKeys(Keys::breakScreen);
}

void BreakScreenController::showReminder(
    const ReminderScreenContent& content, std::optional<int> countdown, ReminderHandler onButton)
{
    // Clears the previous screen's timer, handler and countdown before the new ones are stored;
    // doing it later would wipe them.
    hide();
    reminderButtons_ = content.buttons;
    reminderHandler_ = std::move(onButton);
    panels_->showReminder(content, countdown_);
    installKeys(Keys::reminder);
    if (countdown && *countdown > 0) startCountdown(*countdown);
}

void BreakScreenController::hide()
{
    reminderHandler_ = nullptr;
    reminderButtons_.clear();
    stopCountdown();
    hidePanelsOnly();
    timerID_.reset();
    handoffPhase_.reset();
}

void BreakScreenController::continueTapped()
{
    // The id is copied because the callback may reach hide(), which resets timerID_.
    if (const std::optional<Uuid> id = timerID_; id && onContinue) onContinue(*id);
    hide();
}

void BreakScreenController::moreTimeTapped()
{
    if (const std::optional<Uuid> id = timerID_; id && onMoreTime) onMoreTime(*id);
}

void BreakScreenController::showTimeLeft(const std::string& text)
{
    if (!timerID_ || text == timeLeft_) return;
    timeLeft_ = text;
    panels_->showTimeLeft(text);
}

// For a shortBreak handoff, a slot in shortBreak keeps the screen, idle drops it, and one in work
// drops it unless it is still ringing.
bool BreakScreenController::shouldDismiss(const Timer* slot) const
{
    if (!timerID_) return false;
    if (!slot || !slot->pomodoroActive.get()) return true;
    const bool ringing = slot->phase.get() == TimerPhase::finished;
    if (!handoffPhase_) return !ringing;
    if (slot->phase.get() == TimerPhase::idle) return true;
    if (slot->pomodoroPhase.get() == *handoffPhase_) return false;
    return !ringing;
}

void BreakScreenController::hidePanelsOnly()
{
    removeKeys();
    panels_->closeAll();
}

void BreakScreenController::installKeys(Keys keys)
{
    removeKeys();
    keys_ = keys;
    panels_->readKeys(true);
    // Only the break screen answers Escape while another app has the keyboard.
    if (keys == Keys::breakScreen) escapeGrabbed_ = panels_->grabEscape();
}

void BreakScreenController::removeKeys()
{
    // Makes repeated calls harmless, and Escape is released only if the grab succeeded.
    if (keys_ == Keys::none) return;
    keys_ = Keys::none;
    panels_->readKeys(false);
    if (escapeGrabbed_) panels_->releaseEscape();
    escapeGrabbed_ = false;
}

void BreakScreenController::keyPressed(ScreenKey key)
{
    switch (keys_) {
    case Keys::none:
        return;
    case Keys::breakScreen:
        if (key == ScreenKey::escape) continueTapped();
        return;
    case Keys::reminder:
        if (const auto button = reminderKey(key, reminderButtons_); button && reminderHandler_) answer(*button);
        return;
    }
}

void BreakScreenController::answer(ReminderScreenButton button)
{
    // Closing clears the handler, so take it first: the answer must still
    // reach whoever showed the screen, exactly once.
    ReminderHandler handler = std::exchange(reminderHandler_, nullptr);
    hide();
    if (handler) handler(button);
}

void BreakScreenController::startCountdown(int seconds)
{
    stopCountdown();
    countdown_.remaining.set(seconds);
    countdownLeft_ = seconds;
    countdownTimer_.every(scheduler_, 1.0, [this] {
        --countdownLeft_;
        countdown_.remaining.set(std::max(countdownLeft_, 0));
        // A countdown of 3 shows 2, 1, then 0, and closes on that third tick.
        if (countdownLeft_ >= 1) return;
        // Cancelled before answering, since the handler may show another reminder whose countdown
        // must survive.
        countdownTimer_.cancel();
        const bool offersSkip = std::find(reminderButtons_.begin(), reminderButtons_.end(), ReminderScreenButton::skip)
            != reminderButtons_.end();
        // Without a Skip button there is no answer to give, so the screen closes and the handler
        // is not called.
        if (!offersSkip)
            hide();
        else if (reminderHandler_)
            answer(ReminderScreenButton::skip);
    });
}

void BreakScreenController::stopCountdown()
{
    countdownTimer_.cancel();
    // No value means no countdown, which differs from one that has reached 0.
    countdown_.remaining.set(std::nullopt);
}

} // namespace bexo
