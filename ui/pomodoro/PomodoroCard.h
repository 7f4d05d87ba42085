#pragma once
// The large card at the top of the home page while the timer in the big
// slot has not finished: phase line and round dashes, the task, a very
// large clock, when the phase ends and the controls, over a fill that
// grows as the phase runs out; during a focus block the park-a-thought
// row below. Serves a plain countdown as well.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>

#include "app/pomodoro/RunningCardContent.h"
#include "core/foundation/Signal.h"
#include "ui/cards/CardDrawing.h"
#include "ui/cards/ProgressFill.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/TextDrawing.h"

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

    // The opaque child over the clock's rows, where a new second is drawn
    // (hidden while the rows do not lie wholly inside the face), and its
    // area in the card.
    QWidget* clockRows() const { return clockRows_; }
    QRect clockRowsArea() const { return clockRowsArea_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    class ClockRows;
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
    const QFont& clockFont() const;
    // The clock's font fitted to `width` for `clock`, kept for each way
    // its characters stand.
    const QFont& fittedClock(const QString& clock, qreal width);
    // The face's rounded outline, made again only when the face moves.
    const ProgressFillFace& faceShape(const QRectF& face);
    // Paints what the card shows in `repainted` (card coordinates); from
    // the clock's rows, the track and fill come from their kept image.
    void paintFace(QPainter& painter, const QRect& repainted, bool inClockRows, const QRegion* shown = nullptr);
    void paintClockRows(QPaintEvent* event);
    // Lays the track and fill under the clock's rows from the kept image,
    // made again where what it holds differs; false where the painter does
    // not lay it pixel for pixel.
    bool layFillUnderRows(
        QPainter& painter, const QRect& repainted, double fraction, const QColor& fill, const QColor& track);
    void placeClockRows(const Frames& f);
    void repaintWhole();
    void tick();
    // `fromTick`: called from the model's tick, whose turn of the loop may
    // draw a new second at once (see refresh()).
    void refresh(bool fromTick = false);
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
    // The phase, task and end lines, laid out once.
    LaidLines laidLines_;
    mutable std::optional<LineHeights> lineHeights_;
    mutable std::optional<QFont> clockFont_;
    std::map<QString, QFont> clockFits_;
    qreal clockFitsWidth_ = -1;
    QWidget* clockRows_ = nullptr;
    QRect clockRowsArea_;
    // Whether the rows hold all the ink the clock's digits can lay.
    bool clockInRows_ = false;
    // The track and fill under the clock's rows in device pixels, and what
    // they were laid with.
    struct RowsFill {
        QImage image;
        QTransform toDevice;
        QRectF face;
        double fraction = -1;
        QRgb fill = 0, track = 0;
    } rowsFill_;
    // The face's rounded outline, made again only when the face changes.
    ProgressFillFace faceShape_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
