#pragma once
// The rope's window: transparent, above every other window, letting every
// click through, over the visible frame of the status item's screen. While
// the pull's timeline runs it steps the rope once per frame (60 a second,
// 30 with reduced motion) and draws it with its knob and length label; it
// stops its timer when the timeline stops.

#include <memory>

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "core/foundation/Signal.h"

namespace bexo {

struct OverlaySession;
class Clock;

class RopeOverlayWindow : public QWidget {
    Q_OBJECT
public:
    RopeOverlayWindow(std::shared_ptr<OverlaySession> session, const Clock& clock);
    ~RopeOverlayWindow() override;

    // Shows the window over `frame` (Qt's global coordinates).
    void orderFront(const QRect& frame);
    void orderOut();

    // Steps and paints one frame now (the screenshot harness and tests).
    void stepFrame();
    bool animating() const { return frames_.isActive(); }

    // Draws the rope as the session holds it into `painter` over `canvas`.
    static void drawRope(QPainter& painter, const OverlaySession& session, QSizeF canvas);
    // The pixels the rope covers. The window is cut to them, so a desktop
    // without a compositor shows only the rope, not a dark sheet.
    static QRegion ropeRegion(const OverlaySession& session, QSizeF canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followTimeline(bool running);

    std::shared_ptr<OverlaySession> session_;
    const Clock& clock_;
    QTimer frames_;
    Subscription timeline_;
};

} // namespace bexo
