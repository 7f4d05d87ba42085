#pragma once
// The large Pomodoro card: phase pill and round dots, a headline, the time
// with the mascot beside it, the progress track and a row of buttons. The
// live card decides every value; the hero lays them out and paints them.

#include <QColor>
#include <QWidget>

#include "app/cards/RunningTimerCardContent.h"
#include "ui/cards/ProgressFill.h"

namespace bexo {

class MascotStillView;

class PomodoroHero : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor ink;
        QColor accent;
        QColor track; // card paper for the hero's scheme
        bool centersIdleTime = false;
        bool showsBexo = true;
        bool reduceMotion = false;
    };

    PomodoroHero(Look look, PomodoroHeroValues values, QWidget* buttons, QWidget* parent = nullptr);

    // New values from the timer; repaints only what changed.
    void present(const PomodoroHeroValues& values);
    void setShowsBexo(bool shows);
    // The row of buttons; the hero takes it over (the old one is hidden and
    // goes once events are handled, as its own click may have asked).
    void setButtons(QWidget* buttons);
    const PomodoroHeroValues& values() const { return values_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    struct Frames {
        QRectF topRow, headline, timeArea, time, mascot, track, buttons;
        qreal height = 0;
    };
    Frames frames(qreal width) const;
    void place();

    Look look_;
    PomodoroHeroValues values_;
    QWidget* buttons_;
    MascotStillView* still_;
    LinearFraction progress_;
};

} // namespace bexo
