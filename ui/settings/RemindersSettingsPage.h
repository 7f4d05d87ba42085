#pragma once
// The Reminders sub-page: the "Water" section (switch, interval, how a
// reminder shows, with the caution when a quiet nudge could not be seen),
// the water settings, and the "Eyes" section (switch and interval). It
// keeps no state: every value is the reminder scheduler's, and the page
// redraws when the scheduler, the notification status or the app's
// notification switch change.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/settings/SettingsOptions.h"
#include "core/foundation/Signal.h"

class QVBoxLayout;

namespace bexo {

class WaterSettingsView;
class SegmentedControl;
class SectionBox;
class ToggleRow;
class TimerModel;

class RemindersSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit RemindersSettingsPage(std::shared_ptr<TimerModel> model, QWidget* parent = nullptr);

    SectionBox* waterSection() const { return water_; }
    SectionBox* eyesSection() const { return eyes_; }
    WaterSettingsView* waterSettings() const { return waterSettings_; }
    ToggleRow* waterToggle() const { return waterToggle_; }
    ToggleRow* eyesToggle() const { return eyesToggle_; }
    // Present only while the reminder is on.
    SegmentedControl* waterInterval() const { return waterInterval_; }
    SegmentedControl* waterStyle() const { return waterStyle_; }
    SegmentedControl* eyesInterval() const { return eyesInterval_; }
    // The caution under "Show as", as shown.
    std::optional<QString> warningShown() const { return warningShown_; }

    // Reads the scheduler again and rebuilds a section whose content changed.
    void refresh();

private:
    struct WaterLook {
        bool on = false;
        int minutes = 0;
        WaterReminderStyle style = WaterReminderStyle::nudge;
        std::optional<std::string> warning;
        bool operator==(const WaterLook&) const = default;
    };
    struct EyesLook {
        bool on = false;
        int minutes = 0;
        bool operator==(const EyesLook&) const = default;
    };
    WaterLook waterLook() const;
    EyesLook eyesLook() const;
    SectionBox* buildWater(const WaterLook& look);
    SectionBox* buildEyes(const EyesLook& look);
    // Puts `fresh` where `old` stood; grows or shrinks it into place when a
    // switch changed, unless motion is reduced.
    void replace(SectionBox* old, SectionBox* fresh, bool animate);
    void scheduleRefresh();

    std::shared_ptr<TimerModel> model_;
    QVBoxLayout* column_ = nullptr;
    SectionBox* water_ = nullptr;
    SectionBox* eyes_ = nullptr;
    WaterSettingsView* waterSettings_ = nullptr;
    ToggleRow* waterToggle_ = nullptr;
    ToggleRow* eyesToggle_ = nullptr;
    SegmentedControl* waterInterval_ = nullptr;
    SegmentedControl* waterStyle_ = nullptr;
    SegmentedControl* eyesInterval_ = nullptr;
    std::optional<QString> warningShown_;
    WaterLook waterShown_;
    EyesLook eyesShown_;
    bool refreshQueued_ = false;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
