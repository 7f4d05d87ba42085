#pragma once
// Covers every screen with a panel the user answers before going on: the
// break screen at a Pomodoro handoff (Escape, a tap anywhere or Continue
// goes on; a break's "+5 min" lengthens it) or a water or eye-rest reminder (its buttons, Return and Escape,
// and an optional countdown that closes it). The panels themselves are the
// desktop's (`BreakScreenPanels`); the countdown runs on the main queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/reminders/BreakScreenPanels.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"
#include "platform/Scheduler.h"

namespace bexo {

class Timer;

class BreakScreenController {
public:
    using ReminderHandler = std::function<void(ReminderScreenButton)>;

    // `scheduler` (the main queue) outlives the controller.
    BreakScreenController(std::shared_ptr<BreakScreenPanels> panels, Scheduler& scheduler);
    ~BreakScreenController();
    BreakScreenController(const BreakScreenController&) = delete;
    BreakScreenController& operator=(const BreakScreenController&) = delete;

    // Called with the timer when the user continues from the break screen.
    std::function<void(const Uuid&)> onContinue;
    // Called with the timer for the break screen's "+5 min"; the screen stays.
    std::function<void(const Uuid&)> onMoreTime;

    // The break screen for `timerID`, announcing `handoffPhase`.
    void show(const Uuid& timerID, PomodoroPhase handoffPhase, const BreakScreenContent& content);
    // A reminder screen; `countdown` seconds above zero close it with Skip.
    void showReminder(const ReminderScreenContent& content, std::optional<int> countdown, ReminderHandler onButton);
    // Closes whatever shows, at once; a reminder's handler is not called.
    void hide();
    // Continue from the break screen.
    void continueTapped();
    void moreTimeTapped();
    // The time left the break screen shows, when it changed.
    void showTimeLeft(const std::string& text);
    // Whether the break screen no longer matches the timer of its slot.
    bool shouldDismiss(const Timer* slot) const;

    // Any panel of this controller on screen.
    bool visible() const { return panels_->anyVisible(); }
    const std::optional<Uuid>& timerID() const { return timerID_; }
    const std::optional<PomodoroPhase>& handoffPhase() const { return handoffPhase_; }
    const std::vector<ReminderScreenButton>& reminderButtons() const { return reminderButtons_; }
    ReminderCountdown& countdown() { return countdown_; }

private:
    enum class Keys { none, breakScreen, reminder };

    void hidePanelsOnly();
    void installKeys(Keys keys);
    void removeKeys();
    void keyPressed(ScreenKey key);
    // Takes the handler, closes the screen, then answers once.
    void answer(ReminderScreenButton button);
    void startCountdown(int seconds);
    void stopCountdown();

    std::shared_ptr<BreakScreenPanels> panels_;
    Scheduler& scheduler_;
    std::optional<Uuid> timerID_;
    std::optional<PomodoroPhase> handoffPhase_;
    std::string timeLeft_;
    Keys keys_ = Keys::none;
    bool escapeGrabbed_ = false;
    std::vector<ReminderScreenButton> reminderButtons_;
    ReminderHandler reminderHandler_;
    ScheduledWork countdownTimer_;
    int countdownLeft_ = 0;
    ReminderCountdown countdown_;
};

} // namespace bexo
