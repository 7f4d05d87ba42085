#pragma once
// The notch's drawing: the black shape growing out of the housing, the
// ear row (the smile or the mascot's head on the left, the time or a
// breathing "0:00" on the right) and the card area (one timer's card or
// the time's-up stack), each at the opacity the motion gives. Everything
// outside the shape stays transparent. Redraws when the motion moves, the
// model changes or a shown timer's time changes.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/mascot/MascotLine.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/devices/notch/NotchCardPainter.h"

namespace bexo {

class NotchController;
class NotchMotionPlayer;
class TimerModel;

// The card buttons are painted, so a screen reader finds them as the
// view's own push buttons ("Pause", "Resume", "Stop").
class NotchSurfaceView : public QWidget, public KitPaintedButtons {
    Q_OBJECT
public:
    // One breath of "0:00", one way.
    static constexpr double breathSeconds = 1.2;
    static constexpr double dimmedOpacity = 0.35;

    NotchSurfaceView(NotchController& notch, NotchMotionPlayer& player, std::function<bool()> reduceMotion,
        QWidget* parent = nullptr);

    // What the card area shows (the controller's surface record).
    void setCard(std::optional<Uuid> slotID, bool done, std::map<Uuid, MascotRemark> remarks);
    // The housing in the view; presses there are dropped.
    void setHole(const QRectF& hole) { hole_ = hole; }

    // The cards as laid out now (the time's-up stack has one per timer).
    std::vector<NotchCardPainter::Card> cards() const;
    // The cards of the card area for that timer (done: the time's-up stack).
    static std::vector<NotchCardPainter::Card> cardsFor(
        const NotchController& notch, std::optional<Uuid> slotID, bool done, const std::map<Uuid, MascotRemark>& remarks);
    // The height the card area needs at width 360.
    static qreal bodyHeight(const std::vector<NotchCardPainter::Card>& cards);
    // "0:00"'s opacity `t` seconds into its breathing.
    static double breathOpacity(double t);
    // Pictures hold the breathing at one opacity; none lets it breathe.
    void holdBreath(std::optional<double> opacity);

    std::vector<Button> paintedButtons() const override;
    void pressPaintedButton(std::size_t index) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A card button as laid out now, in the view's coordinates.
    struct CardButton {
        QRectF rect;
        std::shared_ptr<Timer> slot;
        bool done = false;
        std::string title;
    };
    std::vector<CardButton> cardButtons() const;
    void press(const CardButton& button);
    void rewatch();
    void paintEars(QPainter& p, qreal notchWidth, qreal notchHeight);
    bool earRings() const;

    NotchController& notch_;
    TimerModel& model_;
    NotchMotionPlayer& player_;
    std::function<bool()> reduceMotion_;
    std::optional<Uuid> slotID_;
    bool done_ = false;
    std::map<Uuid, MascotRemark> remarks_;
    QRectF hole_;
    Subscription modelWatch_;
    std::vector<Subscription> timeWatches_;
    QTimer breath_;
    QElapsedTimer breathClock_;
    std::optional<double> heldBreath_;
};

} // namespace bexo
