/*
 * Chooses and builds the sentences for hot keys and finished timers. The central step is copy,
 * which compares two pictures of the focused slot and, from the action and the change between
 * them, picks a text or none. The title and length helpers supply its parts and can be used alone.
 * Nothing is stored between calls.
 */
#include "app/model/HotkeyTexts.h"

#include <cmath>

#include "app/model/TimerModel.h"
#include "app/services/HotkeyGlyphs.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

std::string unit(long long count, const char* one)
{
    return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

// Name, full length and remaining time are left out, so a timer that merely ticked on between the
// two pictures counts as unchanged.
bool sameState(const HotkeySlotSnapshot& a, const HotkeySlotSnapshot& b)
{
    return a.id == b.id && a.running == b.running && a.paused == b.paused && a.finished == b.finished
        && a.pomodoroActive == b.pomodoroActive && a.alarmRinging == b.alarmRinging;
}

HotkeyFeedbackText started(const HotkeySlotSnapshot& shot)
{
    return { HotkeyTexts::shortcutTitle(shot.name, "started", false), HotkeyTexts::startedLengthLine(shot.fullLength) };
}

} // namespace

std::string HotkeyTexts::startedLengthLine(double seconds)
{
    // NaN and negative lengths count as 0. The cap on the next line keeps the conversion within
    // the range of long long.
    const double rounded = roundHalfAwayFromZero(std::isnan(seconds) ? 0 : std::max(seconds, 0.0));
    const auto total = static_cast<long long>(std::min(rounded, 9.2e18));
    const long long h = total / 3600;
    const long long m = (total % 3600) / 60;
    const long long s = total % 60;
    // Only whole hours are told in hours alone: 7200 gives "2 hours.", but 5400 falls through to
    // the minutes test and gives "90 minutes.". The check on h keeps a length of 0 from reading "0
    // hours."; it becomes "0 seconds.".
    if (h >= 1 && total % 3600 == 0) return unit(h, "hour") + ".";
    if (total < 60) return unit(total, "second") + ".";
    if (s == 0) return unit(total / 60, "minute") + ".";
    std::string line;
    auto add = [&line](long long count, const char* one) {
        // Empty parts are skipped, so 3605 reads "1 hour, 5 seconds.".
        if (count == 0) return;
        if (!line.empty()) line += ", ";
        line += unit(count, one);
    };
    add(h, "hour");
    add(m, "minute");
    add(s, "second");
    return line + ".";
}

std::string HotkeyTexts::shortcutTitle(const std::string& name, const std::string& verb, bool pomodoro)
{
    if (pomodoro) return "Pomodoro " + verb + ".";
    std::string trimmed = text::trimmed(name);
    if (trimmed.empty()) trimmed = "Timer";
    return trimmed + " " + verb + ".";
}

std::optional<HotkeyFeedbackText> HotkeyTexts::copy(
    HotkeyAction action, const HotkeySlotSnapshot& before, const HotkeySlotSnapshot& after, int workMinutes)
{
    if (sameState(before, after)) return std::nullopt;
    const bool sameSlot = before.id == after.id;
    switch (action) {
    case HotkeyAction::toggle:
        // When the focus moved to another slot, the old one says nothing about the new, so only a
        // running new slot is reported.
        if (!sameSlot) return after.running ? std::optional(started(after)) : std::nullopt;
        if (before.running) {
            if (after.paused)
                return HotkeyFeedbackText { shortcutTitle(before.name, "paused", before.pomodoroActive),
                    DurationFormat::clock(before.remaining) + " left." };
            // Running before and after gets this far only if another part of the state changed,
            // such as an alarm that stopped ringing; it is told as a fresh start with the earlier
            // full length.
            if (after.running && !before.pomodoroActive) return started(before);
            return std::nullopt;
        }
        if (before.paused) {
            if (after.running)
                return HotkeyFeedbackText { shortcutTitle(before.name, "resumed", before.pomodoroActive),
                    DurationFormat::clock(before.remaining) + " left." };
            return std::nullopt;
        }
        if (before.pomodoroActive) return std::nullopt;
        return after.running ? std::optional(started(before)) : std::nullopt;
    case HotkeyAction::pomodoro: {
        // Lengths below 2, including 0 and negative ones, are told as "1 minute".
        const int minutes = workMinutes < 2 ? 1 : workMinutes;
        return HotkeyFeedbackText { "Pomodoro started.",
            std::to_string(minutes) + (workMinutes < 2 ? " minute" : " minutes") + " of focus." };
    }
    case HotkeyAction::stopAlarm:
        if (before.alarmRinging) return HotkeyFeedbackText { "Alarm stopped.", "" };
        return std::nullopt;
    case HotkeyAction::open:
    case HotkeyAction::dictate:
    case HotkeyAction::keepAwake:
        break;
    }
    return std::nullopt;
}

std::string HotkeyTexts::keepAwakeAgainLine(const HotkeyGlyphs* glyphs)
{
    // Without glyphs the combination is empty, and againLine then speaks of "the shortcut"
    // instead.
    const std::string combination = glyphs ? glyphs->symbols(HotkeyAction::keepAwake) : std::string();
    return KeepAwakeWords::againLine(combination);
}

std::string HotkeyTexts::finishAnnouncement(const std::string& name, bool pomodoroBreak)
{
    if (pomodoroBreak) return "Break finished";
    const std::string trimmed = text::trimmed(name);
    // A timer named "Timer", in whatever case, would otherwise be announced as "Timer timer
    // finished".
    if (trimmed.empty() || text::lowercased(trimmed) == "timer") return "Timer finished";
    return trimmed + " timer finished";
}

} // namespace bexo
