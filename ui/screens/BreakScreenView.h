#pragma once
// The Pomodoro handoff screen that fills one panel: the phase's wash, the
// phase label (on a break with the time left beside it), the big headline,
// Continue (and on a break "+5 min") with "or press Esc", and the mascot
// (its still or the remark's art, with the remark in a cloud at its top
// right). A tap anywhere else continues.

#include <functional>
#include <vector>

#include <QColor>
#include <QRegion>
#include <QWidget>

#include "app/reminders/BreakScreenContent.h"
#include "ui/screens/ScreenRise.h"

namespace bexo {

class KitButton;

class BreakScreenView : public QWidget {
    Q_OBJECT
public:
    static constexpr double paddingX = 112;
    static constexpr double paddingY = 72;
    static constexpr double columnSpacing = 48;
    static constexpr double columnMaxWidth = 640;
    static constexpr double rowSpacing = 28;
    static constexpr double mascotWidth = 420;
    static constexpr double mascotHeight = 400;

    BreakScreenView(BreakScreenContent content, std::function<void()> onDismiss, QWidget* parent = nullptr);

    // Where the parts sit at the current size (also for tests).
    struct Layout {
        QRectF label, timeLeft, headline, button, moreTime, hint, mascot;
        int headlineLines = 0;
    };
    Layout layout() const;
    KitButton* continueButton() const { return continueButton_; }
    // "+5 min"; none when a focus round starts.
    KitButton* moreTimeButton() const { return moreTimeButton_; }
    // What "+5 min" does.
    std::function<void()> onMoreTime;
    // The new time left, drawn in its own place only.
    void setTimeLeft(const QString& text);
    QString timeLeft() const { return QString::fromStdString(content_.timeLeft); }
    // Runs the rise; the panel calls it when it appears.
    void rise(bool reduceMotion) { rise_.begin(reduceMotion); }
    // The flat colour under everything.
    QColor wash() const;
    // Where anything but the wash is drawn: the texts, the buttons and the
    // mascot's whole travel, with room for edges and shadows. Every other
    // pixel is the wash, at every step of the rise.
    QRegion inkedArea() const;
    // The inked area in boxes a window each: the text column first, then
    // the mascot's travel; one box where the two meet.
    std::vector<QRect> inkedBoxes() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the rise repaints: the mascot and its cloud, from below to their place.
    QRect risingArea() const;
    void followRise();
    QFont labelFont() const;
    QFont headlineFont() const;
    QFont hintFont() const;

    BreakScreenContent content_;
    std::function<void()> onDismiss_;
    KitButton* continueButton_ = nullptr;
    KitButton* moreTimeButton_ = nullptr;
    ScreenRise rise_;
    // The mascot's offset as drawn, in whole points below its place.
    int drawnOffset_ = int(ScreenRise::distance);
};

} // namespace bexo
