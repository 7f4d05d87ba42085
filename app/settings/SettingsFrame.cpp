/*
 * Sizes the settings page, paces its taps and scroll notches, and works out where Back and Escape
 * lead. A toggle goes through commitToggle, which uses settingsHaptic for the tap. The navigation
 * calls either change the given state and answer none, or leave it alone and answer the page to go
 * to.
 */
#include "app/settings/SettingsFrame.h"

#include <algorithm>
#include <cmath>

namespace bexo {

double SettingsFrame::pageHeight(bool shownWhole, std::optional<double> visibleHeight)
{
    if (shownWhole) return 1500;
    if (!visibleHeight) return 600;
    return std::min(std::max(*visibleHeight - 40, 320.0), 600.0);
}

double SettingsFrame::fittedHeight(double content, double limit)
{
    // The limit is applied last, so it wins over the shortest page: content 100 with limit 200
    // gives 200, not 240.
    return std::min(std::max(std::ceil(content), kShortestPage), limit);
}

SettingsHaptics::SettingsHaptics(
    std::function<bool()> hapticsOn, std::shared_ptr<Scheduler> scheduler, std::function<void(HapticPattern)> play)
    : hapticsOn_(std::move(hapticsOn))
    , scheduler_(std::move(scheduler))
    , play_(std::move(play))
{
}

void SettingsHaptics::settingsHaptic(HapticPattern pattern, double delay)
{
    if (!hapticsOn_ || !hapticsOn_() || !play_) return;
    if (delay > 0 && scheduler_) {
        // The delayed call holds its own copy of play and only a weak reference to alive_, so a
        // tap that comes due after this object is gone stays silent.
        std::weak_ptr<int> alive = alive_;
        auto play = play_;
        scheduler_->after(delay, [alive, play, pattern] {
            if (!alive.expired()) play(pattern);
        });
        return;
    }
    play_(pattern);
}

void SettingsHaptics::commitToggle(const Binding<bool>& binding, bool value)
{
    if (value) {
        binding.set(true);
        settingsHaptic(HapticPattern::levelChange, kToggleDelay);
    } else {
        // The haptics check runs at the request, so asking before the write lets the toggle that
        // turns haptics off still give its tap.
        settingsHaptic(HapticPattern::levelChange, kToggleDelay);
        binding.set(false);
    }
}

bool ScrollNotches::note(double travel, Instant now, bool hapticsOn)
{
    if (!hapticsOn) {
        travel_ = 0;
        return false;
    }
    travel_ += travel;
    if (travel_ < kStep) return false;
    // Travel is kept when the gap is too short, so a later call can still play the notch. Travel
    // of 60 gives one tap and leaves 12.
    if (lastNotch_ && now - *lastNotch_ < kMinimumGap) return false;
    travel_ = std::fmod(travel_, kStep);
    lastNotch_ = now;
    return true;
}

void HotkeyRecording::end(const std::function<void()>& resumeHotkeys)
{
    if (!recordingHotkey) return;
    recordingHotkey.reset();
    hotkeyInvalid = false;
    hotkeyShake = 0;
    if (resumeHotkeys) resumeHotkeys();
}

std::optional<PopoverPage> SettingsNavigation::back(PopoverState& state)
{
    if (state.settingsSub) {
        state.settingsSub.reset();
        return std::nullopt;
    }
    return PopoverPage::pomodoro;
}

std::optional<PopoverPage> SettingsNavigation::escape(PopoverState& state)
{
    if (state.showsAbout) {
        state.showsAbout = false;
        state.updatesDrawerOpen = false;
        return std::nullopt;
    }
    if (state.settingsSub) {
        state.settingsSub.reset();
        return std::nullopt;
    }
    return PopoverPage::timers;
}

} // namespace bexo
