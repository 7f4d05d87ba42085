#pragma once
// The Sound page's rules: the volume slider's maths and its haptic steps,
// the stop-after choices and their titles, the Focus-sound choice and the
// caption that says whether the app may read the Focus state.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/focus/FocusGate.h"
#include "app/focus/FocusSound.h"

namespace bexo {

class Preferences;
class SettingsHaptics;
class SoundPlayer;
class TimerModel;

struct VolumeSlider {
    VolumeSlider() = delete;

    static constexpr double kHeight = 16;
    static constexpr double kTrackHeight = 4;
    static constexpr double kMinimum = 0.1;

    // The knob's offset from the leading edge on a slider `width` wide.
    static double knobOffset(double width, double volume);
    // The accent fill's width: to the knob's middle.
    static double fillWidth(double width, double volume);
    // The volume under the pointer at `x`: 10 % left of the track.
    static double volumeAt(double x, double width);
    // The whole percent, halves away from zero.
    static int percent(double volume);
    // "48%" and "48 percent" (spoken, in the current language).
    static std::string figure(double volume);
    static std::string spoken(double volume);
    // The ten-percent step of a volume (0.48 is 4).
    static int bucket(double volume);
};

// The tens of percent last marked by a tap while the slider moves.
class VolumeSteps {
public:
    explicit VolumeSteps(double volume)
        : bucket_(VolumeSlider::bucket(volume))
    {
    }
    // How many taps the new value plays: one per ten percent crossed.
    int noteVolumeStep(double volume);
    int volumeBucket() const { return bucket_; }

private:
    int bucket_;
};

struct FocusCaption {
    std::string caption; // in the current language, ending in a space before a link
    std::string link; // in the current language; empty: no link
    bool asks = false; // the link asks for permission; else it opens settings
    bool operator==(const FocusCaption&) const = default;
};

struct SoundSettings {
    SoundSettings() = delete;

    // The Sound page's segmented choice and the drop-down menu's items.
    static constexpr std::array<int, 4> pageStopChoices { 60, 300, 900, 0 };
    static constexpr std::array<int, 4> menuStopChoices { 0, 60, 300, 900 };

    // 60 "1 minute", 300 "5 minutes", 900 "15 minutes", anything else "Never".
    static std::string autoStopTitle(int seconds);
    // The page's segment titles: "1 min", "5 min", "15 min", "Never".
    static std::string stopChoiceTitle(int seconds);
    // What "vesk.alarmAutoStop" holds, read as the page starts (0 unless
    // one of the accepted values).
    static int storedAutoStop(const Preferences& preferences);

    // A stop-after pick. On the page a repeat pick does nothing; from the
    // menu it stores and plans the stop again. Answers the new choice.
    static int chooseStopAfter(
        int picked, int current, bool fromMenu, Preferences& preferences, SoundPlayer* sound, SettingsHaptics& haptics);

    // The drag ended: stores the volume, gives it to a ringing loop and
    // answers the stored value read back.
    static double commitVolume(double volume, SoundPlayer* sound, Preferences& preferences);

    // A Focus-sound pick: nothing when it is the current one.
    static void chooseFocusSound(
        FocusSound picked, FocusSound current, const std::function<void(FocusSound)>& set, SettingsHaptics& haptics);

    // The caption under a Focus-sound control; none while the permission
    // is granted.
    // `canOpenSettings`: the desktop's notification settings can be opened;
    // without, the denied caption says where they are and has no link.
    static std::optional<FocusCaption> focusStatusCaption(FocusPermission permission, bool canOpenSettings);
    // The desktop answered the permission request: a definite answer
    // stores "vesk.focusAsked".
    static void noteFocusAnswer(std::optional<FocusPermission> answer, Preferences& preferences);

    // The desktop's permission request: hands its answer on later.
    using FocusRequest = std::function<void(std::function<void(FocusPermission)>)>;
    // Allow: asks through `request`. When the answer comes, a definite one
    // stores "vesk.focusAsked" in the model's preferences (even when the page
    // that asked is gone), then the status is read again from the model
    // (the answer itself when the model reads none) and handed to
    // `answered`. Nothing once the model is gone.
    static void allowFocusStatus(const std::shared_ptr<TimerModel>& model, const FocusRequest& request,
        std::function<void(FocusPermission)> answered);
};

} // namespace bexo
