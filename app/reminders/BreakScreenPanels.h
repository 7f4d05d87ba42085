#pragma once
// The desktop side of the break-screen controller: one full-screen panel per
// screen, above everything and on every workspace, the first one taking the
// keyboard. It reports taps and keys back through `events` and draws what it
// is given; it decides nothing. A recording fake stands in for tests.

#include <cstddef>
#include <functional>

#include "app/reminders/BreakScreenContent.h"
#include "app/reminders/ReminderCountdown.h"
#include "app/reminders/ReminderKeys.h"

namespace bexo {

class BreakScreenPanels {
public:
    struct Events {
        // A tap on the break screen or its Continue button.
        std::function<void()> continueTapped;
        // The break screen's "+5 min".
        std::function<void()> moreTimeTapped;
        std::function<void(ReminderScreenButton)> buttonTapped;
        // A key read on a panel, or the system-wide Escape while it is held.
        std::function<void(ScreenKey)> keyPressed;
    };
    Events events;

    virtual ~BreakScreenPanels() = default;

    // Replace whatever panels are up with one per screen (none without a
    // screen), fade them in unless motion is reduced, and activate the
    // first. A reminder screen reads `countdown` while it is up.
    virtual void showBreak(const BreakScreenContent& content) = 0;
    virtual void showReminder(const ReminderScreenContent& content, ReminderCountdown& countdown) = 0;
    // The break screen's new time left ("4:31 left"), redrawn where it shows.
    virtual void showTimeLeft(const std::string& text) = 0;
    // At once, without fading.
    virtual void closeAll() = 0;
    virtual std::size_t count() const = 0;
    virtual bool anyVisible() const = 0;

    // Whether the panels pass Escape and Return on to `events`.
    virtual void readKeys(bool reading) = 0;
    // Escape from anywhere on the desktop while the break screen is up;
    // false when the desktop refuses (the panels' own Escape still serves).
    virtual bool grabEscape() = 0;
    virtual void releaseEscape() = 0;
};

} // namespace bexo
