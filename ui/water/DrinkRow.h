#pragma once
// One own drink of the water settings, edited in place: its name and its
// amount in the display unit, each stored on Return and when the row goes;
// the bin deletes it. The typed texts stay until the row loads again (when
// it is shown and when the unit changes).

#include <memory>

#include <QWidget>

#include "app/water/WaterSettingsContent.h"

class QLineEdit;

namespace bexo {

class KitLabel;
class TimerModel;

class DrinkRow : public QWidget {
    Q_OBJECT
public:
    DrinkRow(std::shared_ptr<TimerModel> model, Drink drink, QWidget* parent = nullptr);
    ~DrinkRow() override;

    const Drink& drink() const { return drink_; }
    // The stored drink changed (the row keeps what is being typed).
    void setDrink(const Drink& drink);
    // The display unit, as the model's log gives it; a change loads again.
    bool ounces() const;
    void unitMayHaveChanged();

    void load();
    void save();
    void remove();

    QLineEdit* nameField() const { return name_; }
    QLineEdit* amountField() const { return amount_; }
    QWidget* deleteButton() const { return delete_; }

private:
    void showDraft();

    std::shared_ptr<TimerModel> model_;
    Drink drink_;
    DrinkRowDraft draft_;
    bool loadedOunces_ = false;
    bool removed_ = false;
    QLineEdit* name_ = nullptr;
    QLineEdit* amount_ = nullptr;
    KitLabel* unit_ = nullptr;
    QWidget* delete_ = nullptr;
};

} // namespace bexo
