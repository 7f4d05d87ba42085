#pragma once
// Water and eye-rest reminders: the model hands them its state through three
// callbacks and tells them about breaks and wakes.

#include <functional>
#include <memory>

#include "core/foundation/Signal.h"

namespace bexo {

class NotificationService;
class Preferences;

class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;

    // A Pomodoro is running or paused (reminders hold back then).
    std::function<bool()> pomodoroBusy;
    // A break screen of the model is on screen.
    std::function<bool()> otherBreakScreen;
    // The user said they drank.
    std::function<void()> onDrank;
    Signal<> objectWillChange;

    // Resets the clocks and starts the 30-second check.
    virtual void start() = 0;
    // Re-arms the reminders from now, or clears them when off.
    virtual void resetClocks() = 0;
    // A Pomodoro break takes the place of the reminders.
    virtual void pomodoroBreakStarted() = 0;
    virtual void closeWaterScreen() = 0;
    // Whether one of the reminder screen's panels is visible.
    virtual bool reminderScreenVisible() const = 0;
};

// Builds the scheduler over the notification service and the preferences.
using ReminderSchedulerFactory
    = std::function<std::unique_ptr<ReminderScheduler>(NotificationService& notifications, Preferences& defaults)>;

} // namespace bexo
