#pragma once
// The water part of the settings: the daily goal, the glass size and the
// unit in one section; the user's own drinks, the add button and the
// drink a reminder logs in a second. Every change goes through the model's
// water operations; the view redraws from the model's water log.

#include <map>
#include <memory>
#include <vector>

#include <QWidget>

#include "app/water/WaterSettingsContent.h"
#include "core/foundation/Signal.h"

class QVBoxLayout;

namespace bexo {

class DrinkRow;
class IconButton;
class KitLabel;
class SegmentedControl;
class SectionBox;
class TimerModel;

class WaterSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit WaterSettingsView(std::shared_ptr<TimerModel> model, QWidget* parent = nullptr);

    // Reads the water log again.
    void refresh();

    // For tests and pictures.
    const WaterSettingsContent& content() const { return content_; }
    KitLabel* goalValue() const { return goalValue_; }
    KitLabel* glassValue() const { return glassValue_; }
    IconButton* goalMinus() const { return goalMinus_; }
    IconButton* goalPlus() const { return goalPlus_; }
    IconButton* glassMinus() const { return glassMinus_; }
    IconButton* glassPlus() const { return glassPlus_; }
    SegmentedControl* units() const { return units_; }
    QWidget* addButton() const { return add_; }
    QWidget* picker() const { return picker_; }
    std::vector<DrinkRow*> drinkRows() const;
    // Picks an entry of the "Reminder logs" choice by its index.
    void choose(std::size_t index);

private:
    QWidget* stepRow(const QString& title, KitLabel*& value, IconButton*& minus, IconButton*& plus);
    void fillDrinks();
    void scheduleRefresh();

    std::shared_ptr<TimerModel> model_;
    WaterSettingsContent content_;
    SectionBox* drinks_ = nullptr;
    KitLabel* goalValue_ = nullptr;
    KitLabel* glassValue_ = nullptr;
    IconButton* goalMinus_ = nullptr;
    IconButton* goalPlus_ = nullptr;
    IconButton* glassMinus_ = nullptr;
    IconButton* glassPlus_ = nullptr;
    SegmentedControl* units_ = nullptr;
    QWidget* add_ = nullptr;
    QWidget* picker_ = nullptr;
    // The rows by drink, kept while their drink is there so typing survives
    // other changes.
    std::map<Uuid, DrinkRow*> rows_;
    std::vector<QWidget*> extras_;
    bool refreshQueued_ = false;
    std::vector<Subscription> subscriptions_;
};

} // namespace bexo
