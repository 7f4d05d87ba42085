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

class MacDrinkRow;
class SoftIconButton;
class SoftLabel;
class SoftSegmented;
class SoftSettingsSection;
class TimerModel;

class MacWaterSettings : public QWidget {
    Q_OBJECT
public:
    explicit MacWaterSettings(std::shared_ptr<TimerModel> model, QWidget* parent = nullptr);

    // Reads the water log again.
    void refresh();

    // For tests and pictures.
    const WaterSettingsContent& content() const { return content_; }
    SoftLabel* goalValue() const { return goalValue_; }
    SoftLabel* glassValue() const { return glassValue_; }
    SoftIconButton* goalMinus() const { return goalMinus_; }
    SoftIconButton* goalPlus() const { return goalPlus_; }
    SoftIconButton* glassMinus() const { return glassMinus_; }
    SoftIconButton* glassPlus() const { return glassPlus_; }
    SoftSegmented* units() const { return units_; }
    QWidget* addButton() const { return add_; }
    QWidget* picker() const { return picker_; }
    std::vector<MacDrinkRow*> drinkRows() const;
    // Picks an entry of the "Reminder logs" choice by its index.
    void choose(std::size_t index);

private:
    QWidget* stepRow(const QString& title, SoftLabel*& value, SoftIconButton*& minus, SoftIconButton*& plus);
    void fillDrinks();
    void scheduleRefresh();

    std::shared_ptr<TimerModel> model_;
    WaterSettingsContent content_;
    SoftSettingsSection* drinks_ = nullptr;
    SoftLabel* goalValue_ = nullptr;
    SoftLabel* glassValue_ = nullptr;
    SoftIconButton* goalMinus_ = nullptr;
    SoftIconButton* goalPlus_ = nullptr;
    SoftIconButton* glassMinus_ = nullptr;
    SoftIconButton* glassPlus_ = nullptr;
    SoftSegmented* units_ = nullptr;
    QWidget* add_ = nullptr;
    QWidget* picker_ = nullptr;
    // The rows by drink, kept while their drink is there so typing survives
    // other changes.
    std::map<Uuid, MacDrinkRow*> rows_;
    std::vector<QWidget*> extras_;
    bool refreshQueued_ = false;
    std::vector<Subscription> subscriptions_;
};

} // namespace bexo
