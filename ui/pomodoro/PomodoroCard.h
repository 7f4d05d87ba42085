#pragma once
// The large card at the top of the home page while the timer in the big
// slot has not finished: phase line and round dashes, the task, a very
// large clock, when the phase ends and the controls, over a fill that
// grows as the phase runs out; during a focus block the park-a-thought
// row below. Serves a plain countdown as well.

#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QPainterPath>
#include <QWidget>

#include "app/pomodoro/RunningCardContent.h"
#include "core/foundation/Signal.h"
#include "ui/cards/CardDrawing.h"
#include "ui/cards/ProgressFill.h"
#include "ui/controls/KitAccessibility.h"

namespace bexo {

class ParkThought;

// Its texts are painted: a screen reader finds the phase line, the round
// dashes ("Focus block 3 of 4"), the time left in words and the end line
// as the card's own texts.
class PomodoroCard : public QWidget, public KitPaintedButtons {
    Q_OBJECT
public:
    PomodoroCard(std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, QWidget* parent = nullptr);

    std::vector<Button> paintedButtons() const override;
    void pressPaintedButton(std::size_t) override { }
    ~PomodoroCard() override;

    const RunningCardContent& content() const { return content_; }
    const std::vector<QAbstractButton*>& controls() const { return controls_; }
    // The park-a-thought row; null outside a Pomodoro's focus phase.
    ParkThought* parkThought() const { return parkThought_; }

    // The time of day in the locale's short style.
    static std::string shortTime(Instant at);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct Frames {
        QRectF face, phase, task, clock, end, controls, park;
        qreal height = 0;
    };
    Frames frames(qreal width) const;
    // The heights of the card's lines in their fonts, measured once: the
    // fonts never change while the card shows.
    struct LineHeights {
        qreal phase = 0, task = 0, clock = 0, end = 0;
    };
    const LineHeights& lineHeights() const;
    void tick();
    void refresh();
    void buildControls();
    void placeParkThought(bool shows);
    void place();

    std::shared_ptr<TimerModel> model_;
    std::shared_ptr<Timer> slot_;
    RunningCardContent content_;
    std::vector<QAbstractButton*> controls_;
    QWidget* controlRow_ = nullptr;
    ParkThought* parkThought_ = nullptr;
    bool drawnOnce_ = false;
    long long shownWhole_ = 0;
    LinearFraction fill_;
    ClockGlyphs clockGlyphs_;
    mutable std::optional<LineHeights> lineHeights_;
    // The face's rounded outline, made again only when the face changes.
    QRectF faceFrame_;
    QPainterPath faceShape_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
