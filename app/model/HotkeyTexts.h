#pragma once
// The fixed English texts the model speaks and shows around timers: what a
// global hot key did (title and detail), a started length in words, the
// line on turning keep-awake off, and the finish announcement.

#include <optional>
#include <string>

#include "app/hotkeys/HotkeyAction.h"

namespace bexo {

struct HotkeySlotSnapshot;
class HotkeyGlyphs;

struct HotkeyFeedbackText {
    std::string title;
    std::string detail; // may be empty

    // Title, one blank and the detail when there is one.
    std::string spoken() const { return detail.empty() ? title : title + " " + detail; }
    bool operator==(const HotkeyFeedbackText&) const = default;
};

struct HotkeyTexts {
    HotkeyTexts() = delete;

    // "5 minutes.", "1 hour, 2 minutes, 5 seconds.", "90 minutes.".
    static std::string startedLengthLine(double seconds);
    // "Tea paused.", "Timer started." for a blank name, "Pomodoro resumed.".
    static std::string shortcutTitle(const std::string& name, const std::string& verb, bool pomodoro);
    // None when nothing visible changed or the action shows no feedback.
    static std::optional<HotkeyFeedbackText> copy(
        HotkeyAction action, const HotkeySlotSnapshot& before, const HotkeySlotSnapshot& after, int workMinutes);
    // "Press Ctrl+Alt+K again to turn it off." with the installed combination.
    static std::string keepAwakeAgainLine(const HotkeyGlyphs* glyphs);
    // "Tea timer finished", "Timer finished", "Break finished".
    static std::string finishAnnouncement(const std::string& name, bool pomodoroBreak);
};

} // namespace bexo
