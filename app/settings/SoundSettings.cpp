/*
 * Turns slider positions, volumes and picks into stored sound settings, display text and haptic
 * taps. Volumes run from 0.1 to 1.0: the slider functions map them to pixels, back again and to
 * whole percents, and VolumeSteps remembers the last ten-percent bucket between calls. The choice
 * functions work on what the caller passes in, and a missing player is allowed. The permission
 * request answers through a callback that holds the model only weakly.
 */
#include "app/settings/SoundSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/model/TimerModel.h"
#include "app/services/SoundPlayer.h"
#include "app/settings/StoredSettings.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsTexts.h"
#include "platform/Preferences.h"

namespace bexo {

double VolumeSlider::knobOffset(double width, double volume)
{
    // The 0.9 is the span from kMinimum to 1.0. On a slider 200 wide, 0.48 gives 0.38 / 0.9, about
    // 0.42, and an offset near 78 of the 184 the knob can travel.
    const double f = std::clamp((volume - kMinimum) / 0.9, 0.0, 1.0);
    return std::max(width - kHeight, 1.0) * f;
}

double VolumeSlider::fillWidth(double width, double volume)
{
    return std::max(knobOffset(width, volume) + kHeight / 2, kTrackHeight);
}

double VolumeSlider::volumeAt(double x, double width)
{
    // A width below 1 is not divided by; x then counts as the fraction itself.
    const double p = width >= 1 ? x / width : x;
    if (p < 0) return kMinimum;
    return std::min(p, 1.0) * 0.9 + kMinimum;
}

int VolumeSlider::percent(double volume)
{
    // Rounding absorbs floating-point error: 0.29 * 100 comes out just under 29 and a plain cast
    // would give 28.
    return int(std::round(volume * 100));
}

std::string VolumeSlider::figure(double volume)
{
    return std::to_string(percent(volume)) + "%";
}

std::string VolumeSlider::spoken(double volume)
{
    return settingsText("%lld percent", { std::to_string(percent(volume)) });
}

int VolumeSlider::bucket(double volume)
{
    // Works from the rounded percent, so 0.396 is 40 % and already in bucket 4, in step with the
    // figure shown.
    return percent(volume) / 10;
}

int VolumeSteps::noteVolumeStep(double volume)
{
    const int b = VolumeSlider::bucket(volume);
    // The distance counts the same up or down: from 0.48 to 0.71 is bucket 4 to 7, three taps. It
    // must be taken before bucket_ is overwritten.
    const int n = std::abs(b - bucket_);
    bucket_ = b;
    return n;
}

std::string SoundSettings::autoStopTitle(int seconds)
{
    switch (seconds) {
    case 60:
        return settingsText("1 minute");
    case 300:
        return settingsText("5 minutes");
    case 900:
        return settingsText("15 minutes");
    default:
        return settingsText("Never");
    }
}

std::string SoundSettings::stopChoiceTitle(int seconds)
{
    if (seconds == 0) return settingsText("Never");
    return settingsText("%lld min", { std::to_string(seconds / 60) });
}

namespace {

bool accepted(int seconds)
{
    // Keep this set in step with the two choice arrays and autoStopTitle; a length missing here is
    // stored and read back as 0.
    return seconds == 0 || seconds == 60 || seconds == 300 || seconds == 900;
}

} // namespace

int SoundSettings::storedAutoStop(const Preferences& preferences)
{
    const auto stored = preferences.integer(SettingsKeys::alarmAutoStop, 0);
    return accepted(int(stored)) ? int(stored) : 0;
}

int SoundSettings::chooseStopAfter(
    int picked, int current, bool fromMenu, Preferences& preferences, SoundPlayer* sound, SettingsHaptics& haptics)
{
    if (!fromMenu && picked == current) return current;
    preferences.setInteger(SettingsKeys::alarmAutoStop, accepted(picked) ? picked : 0);
    // The call carries no length, so the new choice is stored before it.
    if (sound) sound->scheduleAutoStop();
    // Only a real change is felt; a repeated menu pick plans the stop again without a tap.
    if (picked != current) haptics.settingsHaptic(HapticPattern::levelChange, 0);
    return picked;
}

double SoundSettings::commitVolume(double volume, SoundPlayer* sound, Preferences& preferences)
{
    const double v = std::clamp(volume, VolumeSlider::kMinimum, 1.0);
    preferences.setNumber(SettingsKeys::alarmVolume, v);
    if (!sound) return v;
    sound->setVolume(v);
    // With a player the caller gets the player's own volume back; without one, the clamped value.
    return sound->volume();
}

void SoundSettings::chooseFocusSound(
    FocusSound picked, FocusSound current, const std::function<void(FocusSound)>& set, SettingsHaptics& haptics)
{
    if (picked == current) return;
    if (set) set(picked);
    haptics.settingsHaptic(HapticPattern::levelChange, 0);
}

std::optional<FocusCaption> SoundSettings::focusStatusCaption(FocusPermission permission, bool canOpenSettings)
{
    switch (permission) {
    case FocusPermission::notDetermined:
        return FocusCaption { settingsText("Bexo can't see Do Not Disturb yet. "), settingsText("Allow"), true };
    case FocusPermission::denied:
        // The desktop tells nothing: its notification settings, where Do Not
        // Disturb lives, where they can be opened; else just where to look.
        if (!canOpenSettings)
            return FocusCaption { settingsText("Bexo can't read Do Not Disturb here. It is in your desktop’s "
                                               "notification settings."),
                "", false };
        return FocusCaption { settingsText("Bexo can't read Do Not Disturb here. "), settingsText("Open settings"),
            false };
    case FocusPermission::authorized:
        return std::nullopt;
    }
    // Reached only by a value outside the enumeration, which shows no caption.
    return std::nullopt;
}

void SoundSettings::noteFocusAnswer(std::optional<FocusPermission> answer, Preferences& preferences)
{
    if (answer && *answer != FocusPermission::notDetermined) preferences.setBool(SettingsKeys::focusAsked, true);
}

void SoundSettings::allowFocusStatus(const std::shared_ptr<TimerModel>& model, const FocusRequest& request,
    std::function<void(FocusPermission)> answered)
{
    if (!model || !request) return;
    // The request may keep the callback for long; a weak pointer stops it from keeping the model
    // alive.
    std::weak_ptr<TimerModel> weak = model;
    request([weak, answered = std::move(answered)](FocusPermission answer) {
        const auto m = weak.lock();
        if (!m) return;
        noteFocusAnswer(answer, m->defaults());
        // What the caption shows is the status as it reads now.
        const FocusPermission now = m->focusAccess().reading ? m->focusAccess().reading().permission : answer;
        if (answered) answered(now);
    });
}

} // namespace bexo
