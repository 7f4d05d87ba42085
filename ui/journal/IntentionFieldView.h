#pragma once
// The one-line "What are you working on?" field beside the idle Pomodoro.
// Its text is the model's intention (so it survives the popover closing),
// cut to 60 characters at every change; Return starts the Pomodoro. While
// that Pomodoro's focus phase runs or pauses, the field gives way to a
// read-only pill with the run's intention, or to nothing when it has none.
// In a still picture of the journal it draws its field as a picture.

#include <memory>

#include <QWidget>

#include "app/journal/IntentionFieldContent.h"
#include "core/foundation/Signal.h"

class QLineEdit;

namespace bexo {

class KitLabel;
class TimerModel;

class IntentionFieldView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    explicit IntentionFieldView(std::shared_ptr<TimerModel> model, QWidget* parent = nullptr);

    IntentionField::Look look() const { return look_; }
    // The live field; none in the other looks.
    QLineEdit* field() const { return look_ == IntentionField::Look::live ? field_ : nullptr; }
    // The "Optional" hint over the live field.
    KitLabel* hint() const { return hint_; }
    QString shownText() const;
    QSize sizeHint() const override { return QSize(240, kHeight); }
    QSize minimumSizeHint() const override { return QSize(80, kHeight); }

    // Reads the model again (the look, the text, the hint).
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void typed(const QString& text);
    void followFocusedTimer();
    void queueRefresh();
    void placeHint();

    std::shared_ptr<TimerModel> model_;
    IntentionField::Look look_ = IntentionField::Look::live;
    KitLabel* pill_;
    KitLabel* stillText_;
    KitLabel* stillHint_;
    QLineEdit* field_;
    KitLabel* hint_;
    Subscription modelChanges_;
    std::vector<Subscription> timerChanges_;
    bool queued_ = false;
};

} // namespace bexo
