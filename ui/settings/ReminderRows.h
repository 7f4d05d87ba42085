#pragma once
// The older, card form of the two reminders that the settings row builder
// shows for its rows `waterReminder` and `eyesReminder`: a header with the
// title and a tile switch, the water detail, and while the reminder is on
// its interval chips ("Remind me every") and, for water, the style chips
// ("Show as") with the caution under them. It redraws from the scheduler.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QWidget>

#include "app/settings/SettingsOptions.h"
#include "core/foundation/Signal.h"

class QVBoxLayout;

namespace bexo {

class SettingsHaptics;
class KitLabel;
class TimerModel;

// One chip of the older rows: ink capsule with paper text when selected,
// clear with ink text otherwise. Selected is its checked state.
class ReminderChip : public QAbstractButton {
    Q_OBJECT
public:
    ReminderChip(const QString& title, const QString& spoken, bool selected, int minimumWidth, int padding,
        QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int minimumWidth_;
    int padding_;
};

class ReminderRowCard : public QWidget {
    Q_OBJECT
public:
    enum class Kind { water, eyes };

    ReminderRowCard(std::shared_ptr<TimerModel> model, Kind kind, SettingsHaptics* haptics, QWidget* parent = nullptr);

    QAbstractButton* header() const { return header_; }
    const std::vector<ReminderChip*>& intervalChips() const { return intervals_; }
    const std::vector<ReminderChip*>& styleChips() const { return styles_; }
    std::optional<QString> warningShown() const { return warning_; }
    void refresh();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void build();
    // The interval chips: one per choice, the selected one filled; a click
    // hands its minutes to `set`.
    QWidget* minuteChoices(const std::vector<int>& choices, int selected, std::function<void(int)> set);
    void scheduleRefresh();

    std::shared_ptr<TimerModel> model_;
    Kind kind_;
    SettingsHaptics* haptics_;
    QVBoxLayout* column_ = nullptr;
    QAbstractButton* header_ = nullptr;
    std::vector<QWidget*> parts_;
    std::vector<ReminderChip*> intervals_;
    std::vector<ReminderChip*> styles_;
    std::optional<QString> warning_;
    bool queued_ = false;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
