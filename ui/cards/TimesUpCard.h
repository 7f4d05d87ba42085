#pragma once
// The coral card the home page shows when the timer in its big slot has
// finished: "Time's up", what ended, the one button that moves on (Return
// presses it) and, for a plain countdown, five more minutes.

#include <memory>

#include <QWidget>

#include "app/cards/TimesUpCardContent.h"

class QAbstractButton;

namespace bexo {

class TimesUpCard : public QWidget {
    Q_OBJECT
public:
    TimesUpCard(std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, QWidget* parent = nullptr);

    QAbstractButton* mainButton() const { return main_; }
    QAbstractButton* fiveMoreButton() const { return fiveMore_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Frames {
        QRectF title, subtitle, main, fiveMore;
        qreal height = 0;
    };
    Frames frames(qreal width) const;

    std::shared_ptr<TimerModel> model_;
    std::shared_ptr<Timer> slot_;
    TimesUpCardContent content_;
    QAbstractButton* main_;
    QAbstractButton* fiveMore_ = nullptr;
};

} // namespace bexo
