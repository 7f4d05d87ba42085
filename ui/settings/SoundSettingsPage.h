#pragma once
// The Sound sub-page: the alarm's volume slider and stop-after choice, and
// what the alarm does during a Focus mode with the caption that says
// whether the app may read the Focus state.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/focus/FocusGate.h"
#include "app/settings/SoundSettings.h"
#include "ui/controls/Tint.h"

namespace bexo {

class SettingsHaptics;
class KitLabel;
class SegmentedControl;
class TimerModel;

// The 16-point volume slider: a track, the accent fill to the knob's middle
// and the cream knob. A click or drag sets the volume; the drag's end
// stores it.
class AlarmVolumeSlider : public QWidget {
    Q_OBJECT
public:
    AlarmVolumeSlider(double volume, Tint accent, std::function<void(double)> onChange,
        std::function<void(double)> onEnd, QWidget* parent = nullptr);

    double volume() const { return volume_; }
    void setVolume(double volume);
    QSize sizeHint() const override { return { 160, 16 }; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void track(double x);

    double volume_;
    Tint accent_;
    std::function<void(double)> onChange_;
    std::function<void(double)> onEnd_;
};

class SoundSettingsPage : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        SettingsHaptics* haptics = nullptr;
        FocusPermission focus = FocusPermission::notDetermined;
        // Asks for the Focus permission; the answer comes back later.
        std::function<void(std::function<void(FocusPermission)>)> requestFocus;
        std::function<void()> openFocusSettings;
    };

    SoundSettingsPage(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);

    AlarmVolumeSlider* slider() const { return slider_; }
    SegmentedControl* stopChoice() const { return stop_; }
    SegmentedControl* focusChoice() const { return focus_; }
    int alarmAutoStop() const { return autoStop_; }

private:
    void volumeRowSpoken(double volume);

    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    AlarmVolumeSlider* slider_ = nullptr;
    KitLabel* figure_ = nullptr;
    SegmentedControl* stop_ = nullptr;
    SegmentedControl* focus_ = nullptr;
    QWidget* volumeRow_ = nullptr;
    VolumeSteps steps_;
    int autoStop_ = 0;
};

} // namespace bexo
