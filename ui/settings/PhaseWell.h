#pragma once
// The Pomodoro tile's pieces: a length well (title, the number with its unit
// between a minus and a plus, the number turning into a typing field on a
// click), the "Bexo talks" switch row and the auto-start switch row.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/controls/Binding.h"
#include "app/settings/PhaseWells.h"
#include "ui/controls/PressScaleButton.h"

namespace bexo {

class DurationEditor;
class SettingsHaptics;
class TileSwitch;
class TimerModel;

class PhaseWellView final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        SettingsHaptics* haptics = nullptr;
        // The well being typed into (by title), shared by the page's wells.
        std::optional<std::string>* editingPhase = nullptr;
        // Typing started or ended: the page draws its wells again.
        std::function<void()> rebuild;
    };

    static constexpr int kWidth = 133;
    static constexpr int kMinimumHeight = 64;

    // `title` is English (looked up for display); `count` marks the
    // focus-blocks well.
    PhaseWellView(std::string title, Binding<int> value, WellRange range, std::string unit, bool count, Hooks hooks,
        QWidget* parent = nullptr);

    QAbstractButton* minusButton() const { return minus_; }
    QAbstractButton* plusButton() const { return plus_; }
    QAbstractButton* numberButton() const { return number_; }
    DurationEditor* editor() const { return editor_; }
    bool typing() const;
    void refresh();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void write(int minutes);
    void setTyping(bool typing);

    std::string title_;
    Binding<int> value_;
    WellRange range_;
    bool count_;
    Hooks hooks_;
    class WellNumber* figure_ = nullptr;
    QAbstractButton* minus_ = nullptr;
    QAbstractButton* plus_ = nullptr;
    QAbstractButton* number_ = nullptr;
    DurationEditor* editor_ = nullptr;
};

// A switch row of the Pomodoro tile: a title, room, the accent switch, and
// an optional detail line; a click commits the negated setting.
class TileSwitchRow : public QAbstractButton {
    Q_OBJECT
public:
    TileSwitchRow(const QString& title, const QString& detail, Binding<bool> isOn, SettingsHaptics* haptics,
        const QColor& accent, QWidget* parent = nullptr);
    TileSwitch* tileSwitch() const { return switch_; }
    void refresh();
    // Disabled and drawn at 40 %.
    void setDimmed(bool dimmed);

protected:
    void paintEvent(QPaintEvent*) override { }

    Binding<bool> isOn_;
    TileSwitch* switch_;
    std::vector<class KitLabel*> labels_;
};

// "Bexo talks": only while Bexo shows; dimmed to 40 % otherwise.
class MascotTalksRow final : public QWidget {
    Q_OBJECT
public:
    MascotTalksRow(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, QWidget* parent = nullptr);
    TileSwitchRow* button() const { return button_; }

private:
    TileSwitchRow* button_;
};

// "Start the next round on its own".
class PomodoroAutoStartRow final : public QWidget {
    Q_OBJECT
public:
    PomodoroAutoStartRow(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, QWidget* parent = nullptr);
    TileSwitchRow* button() const { return button_; }

private:
    TileSwitchRow* button_;
};

} // namespace bexo
