#pragma once
// The settings page's frame logic: its height, the settings haptic and the
// toggle commit every settings control uses, the haptic notches while the
// page scrolls, and the ways out of the page.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/controls/Binding.h"
#include "app/hotkeys/HotkeyAction.h"
#include "app/popover/PopoverState.h"
#include "core/foundation/Instant.h"
#include "platform/HapticPerformer.h"
#include "platform/Scheduler.h"

namespace bexo {

struct SettingsFrame {
    SettingsFrame() = delete;

    // 1500 for a page shown whole; else the screen's visible height less
    // 40, at least 320 and at most 600; 600 without a screen.
    static double pageHeight(bool shownWhole, std::optional<double> visibleHeight);
    // The page's height for content that needs `content` points: as tall
    // as it needs, up to `limit` (the page height; more scrolls), and never
    // shorter than a short page, so a small sub-page leaves no tall blank.
    static double fittedHeight(double content, double limit);
    static constexpr double kShortestPage = 240;
};

// The small tap a settings control plays when it changes a value. Silent
// while the haptics setting is off at the moment it is asked for.
class SettingsHaptics {
public:
    static constexpr double kToggleDelay = 0.06;

    SettingsHaptics(
        std::function<bool()> hapticsOn, std::shared_ptr<Scheduler> scheduler, std::function<void(HapticPattern)> play);

    // A delayed tap still plays when the setting changed meanwhile.
    void settingsHaptic(HapticPattern pattern, double delay);
    // On: write, then the tap 0.06 s later. Off: the tap first, then write.
    void commitToggle(const Binding<bool>& binding, bool value);
    bool hapticsOn() const { return hapticsOn_(); }

private:
    std::function<bool()> hapticsOn_;
    std::shared_ptr<Scheduler> scheduler_;
    std::function<void(HapticPattern)> play_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Counts real scroll travel and answers when a notch is due: one per 24
// points, at most one every 0.03 s, none with haptics off.
class ScrollNotches {
public:
    static constexpr double kStep = 24;
    static constexpr double kMinimumGap = 0.03;

    // Adds the travel; answers whether to play the alignment tap now.
    bool note(double travel, Instant now, bool hapticsOn);
    double travel() const { return travel_; }
    void reset() { travel_ = 0; }

private:
    double travel_ = 0;
    std::optional<Instant> lastNotch_;
};

// A shortcut being recorded: the global hot keys are suspended meanwhile.
struct HotkeyRecording {
    std::optional<HotkeyAction> recordingHotkey;
    bool hotkeyInvalid = false;
    double hotkeyShake = 0;

    // Ends an open recording and calls `resumeHotkeys` (clear the
    // suspension, register every hot key again); nothing when none is open.
    void end(const std::function<void()>& resumeHotkeys);
};

struct SettingsNavigation {
    SettingsNavigation() = delete;

    // The header's Back: a sub-page goes to the main page, the main page to
    // the Pomodoro page. Answers the page to go to, if the page changes.
    static std::optional<PopoverPage> back(PopoverState& state);
    // Escape: About and a sub-page go back to the main page (answers none),
    // the main page leaves for the timers page.
    static std::optional<PopoverPage> escape(PopoverState& state);
};

} // namespace bexo
