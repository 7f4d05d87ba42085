#pragma once
// The park control under a running focus phase: the "Park a thought" chip,
// the open one-line field with "Park it", or for 2 seconds after a park the
// confirmation, which then fades back to the chip.

#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "app/journal/ParkedThoughts.h"
#include "app/model/TimerModel.h"

class QLineEdit;
class QGraphicsOpacityEffect;

namespace bexo {

class ChipButton;
class PillStyleButton;

class ParkThought final : public QWidget {
    Q_OBJECT
public:
    ParkThought(std::shared_ptr<TimerModel> model, TimerModel::Slot slot, QWidget* parent = nullptr);

    ParkThoughtState::Look look() const { return state_.look(); }
    QLineEdit* field() const { return field_; }
    PillStyleButton* parkButton() const { return parkButton_; }
    ChipButton* chip() const { return chip_; }

    void openField();
    // Return and "Park it": a blank text parks nothing.
    void park();
    // Escape: closes the field and drops its text.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void endConfirmation();

    std::shared_ptr<TimerModel> model_;
    TimerModel::Slot slot_;
    ParkThoughtState state_;
    ChipButton* chip_;
    QWidget* fieldRow_;
    QLineEdit* field_;
    PillStyleButton* parkButton_;
    QWidget* confirmation_;
    QGraphicsOpacityEffect* fade_ = nullptr;
};

} // namespace bexo
