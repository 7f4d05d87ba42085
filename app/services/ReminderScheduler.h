#pragma once
// Water and eye-rest reminders: the model hands them its state through three
// callbacks and tells them about breaks, wakes and drinks; the settings
// pages read and set their five settings; the home page takes the water
// hint.

#include <functional>
#include <memory>

#include "app/settings/SettingsOptions.h"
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
    // Fires before a setting or the water hint changes.
    Signal<> objectWillChange;

    // Resets the clocks and starts the 30-second check.
    virtual void start() = 0;
    // Re-arms the reminders from now, or clears them when off.
    virtual void resetClocks() = 0;
    // A Pomodoro break takes the place of the reminders.
    virtual void pomodoroBreakStarted() = 0;
    virtual void closeWaterScreen() = 0;
    // A drink was logged anywhere in the app: a water screen closes and the
    // water clock starts again.
    virtual void drinkLogged() = 0;
    // Whether one of the reminder screen's panels is visible.
    virtual bool reminderScreenVisible() const = 0;
    // Whether a refused nudge left the hint for the home page; reading it
    // clears it.
    virtual bool consumeWaterHint() = 0;

    // The settings (stored the moment they change).
    virtual bool waterOn() const = 0;
    virtual int waterMinutes() const = 0;
    virtual WaterReminderStyle waterStyle() const = 0;
    virtual bool eyesOn() const = 0;
    virtual int eyesMinutes() const = 0;
    virtual void setWaterOn(bool on) = 0;
    // A value outside the allowed list stores the default instead.
    virtual void setWaterMinutes(int minutes) = 0;
    virtual void setWaterStyle(WaterReminderStyle style) = 0;
    virtual void setEyesOn(bool on) = 0;
    virtual void setEyesMinutes(int minutes) = 0;
};

// Builds the scheduler over the notification service and the preferences.
using ReminderSchedulerFactory
    = std::function<std::unique_ptr<ReminderScheduler>(NotificationService& notifications, Preferences& defaults)>;

} // namespace bexo
