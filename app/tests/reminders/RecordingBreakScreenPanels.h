/*
 * Replaces the real panels in tests: calls from the code under test land in public vectors and
 * flags, while press(), pressGlobalEscape() and tap() send events back the other way. Nothing is
 * drawn; visibility is just shownCount, set by the show methods and zeroed by closeAll().
 */
#pragma once
// Break-screen panels that record what they were asked to show, for a
// chosen number of screens, with an Escape grab that can be refused.

#include <optional>
#include <string>
#include <vector>

#include "app/reminders/BreakScreenPanels.h"

namespace bexo {

class RecordingBreakScreenPanels final : public BreakScreenPanels {
public:
    explicit RecordingBreakScreenPanels(std::size_t screens = 1)
        : screens(screens)
    {
    }

    void showBreak(const BreakScreenContent& content) override
    {
        breaks.push_back(content);
        shownCount = screens;
    }
    void showTimeLeft(const std::string& text) override { timesLeft.push_back(text); }
    void showReminder(const ReminderScreenContent& content, ReminderCountdown& countdown) override
    {
        reminders.push_back(content);
        shownCount = screens;
        countdownSeen = &countdown;
    }
    // Counts a close just when something was up, so a second call in a row leaves closes
    // unchanged.
    void closeAll() override
    {
        if (shownCount) ++closes;
        shownCount = 0;
    }
    std::size_t count() const override { return shownCount; }
    bool anyVisible() const override { return shownCount > 0; }
    void readKeys(bool reading) override { readingKeys = reading; }
    bool grabEscape() override
    {
        // A refusal also drops a grab held from before.
        escapeHeld = grantsEscape;
        return grantsEscape;
    }
    void releaseEscape() override { escapeHeld = false; }

    // What the desktop would report.
    void press(ScreenKey key)
    {
        // Return needs readingKeys; Escape passes with that or the grab, and is sent once even
        // with both.
        if (readingKeys || (escapeHeld && key == ScreenKey::escape)) events.keyPressed(key);
    }
    void pressGlobalEscape()
    {
        if (escapeHeld) events.keyPressed(ScreenKey::escape);
    }
    void tap(ReminderScreenButton button) { events.buttonTapped(button); }

    std::size_t screens;
    bool grantsEscape = true;
    std::size_t shownCount = 0;
    int closes = 0;
    bool readingKeys = false;
    bool escapeHeld = false;
    std::vector<BreakScreenContent> breaks;
    std::vector<std::string> timesLeft;
    std::vector<ReminderScreenContent> reminders;
    // Not owned and kept after closeAll(), so it must not be followed once the caller's countdown
    // is gone.
    const ReminderCountdown* countdownSeen = nullptr;
};

} // namespace bexo
