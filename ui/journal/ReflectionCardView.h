#pragma once
// The card that asks "What did you get done?" after a finished Pomodoro, on
// the home page while a reflection is pending: one line to save as the
// entry's reflection (Return or the checkmark, shown while the field has
// focus), or Skip. Both end the reflection through the model. A bar in the
// accent colour empties over 5 seconds, purely as a picture; it is not drawn
// under reduced motion, while the model holds the card open for a screen
// reader, or once the user clicked into the field.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/journal/ReflectionCardContent.h"
#include "core/journal/JournalEntry.h"

class QLineEdit;
class QVariantAnimation;

namespace bexo {

class KitLabel;
class TimerModel;

class ReflectionCardView final : public QWidget {
    Q_OBJECT
public:
    // Whether the home page shows the card: a reflection is pending and the
    // notch does not ask it.
    static bool shows(const TimerModel& model);

    // `holdsOpen` stands for the model's screen-reader check (tests).
    ReflectionCardView(std::shared_ptr<TimerModel> model, JournalEntry entry, QWidget* parent = nullptr,
        std::function<bool()> holdsOpen = {});

    const JournalEntry& entry() const { return entry_; }
    // None in a still picture of the journal.
    QLineEdit* field() const { return field_; }
    QWidget* saveButton() const { return save_; }
    QWidget* skipButton() const { return skip_; }
    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    bool drawsBar() const;
    bool counting() const;

    void skip();
    void save();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build();
    void engage();

    std::shared_ptr<TimerModel> model_;
    JournalEntry entry_;
    std::function<bool()> holdsOpen_;
    QLineEdit* field_ = nullptr;
    QWidget* save_ = nullptr;
    QWidget* skip_ = nullptr;
    QVariantAnimation* countdown_ = nullptr;
    double fraction_ = 1;
    bool built_ = false;
    bool started_ = false;
};

} // namespace bexo
