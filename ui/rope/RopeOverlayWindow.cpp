/*
 * Animates a rope in a borderless window that lets input through. The session's timelineRunning
 * starts and stops frames_, and each timeout runs stepFrame: the engine is ticked, the window mask
 * is cut to the new shape and a repaint is scheduled. drawRope and ropeRegion take the same
 * session and canvas and share ropePath, labelBox and drawsNothing, so that the mask follows what
 * is drawn; a change to a shape in one has to be matched in the other.
 */
#include "ui/rope/RopeOverlayWindow.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "app/rope/OverlaySession.h"
#include "app/rope/RopeOverlayGeometry.h"
#include "core/design/DesignTokens.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/Clock.h"
#include "ui/design/OwnWindowType.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

// The rope keeps the light appearance's inks on every desktop.
const QColor kRope(0x5C, 0x4F, 0x48);
const QColor kInk(0x2B, 0x23, 0x20);
const QColor kPaper(0xFB, 0xF4, 0xEA);

QPointF qt(RopePoint p)
{
    return { p.x, p.y };
}

QPainterPath ropePath(const std::vector<RopePoint>& particles)
{
    // front() needs at least one particle; both callers return early through drawsNothing when
    // there are fewer than two.
    QPainterPath path(qt(particles.front()));
    for (const RopeCurveSegment& s : RopeOverlayGeometry::smoothPath(particles))
        path.cubicTo(qt(s.control1), qt(s.control2), qt(s.end));
    return path;
}

QFont labelFont()
{
    return Typefaces::font(DesignTokens::Fonts::display(16, DesignTokens::Weight::heavy, DesignTokens::TextStyle::headline));
}

QRectF labelBox(const OverlaySession& session, QSizeF canvas, const QString& label)
{
    // Just the width of this measurement is used; labelPill works out the box from it, the last
    // particle and the canvas.
    const QRectF measured = QFontMetricsF(labelFont()).boundingRect(QRectF(0, 0, 200, 40), Qt::AlignLeft, label);
    const RopeLabelPill pill = RopeOverlayGeometry::labelPill(
        session.engine.particles.back(), measured.width(), { canvas.width(), canvas.height() });
    return QRectF(pill.left, pill.top, pill.width, pill.height);
}

QString labelText(const OverlaySession& session)
{
    return QString::fromStdString(DurationFormat::live(session.seconds));
}

bool drawsNothing(const OverlaySession& session)
{
    return session.engine.settled || session.engine.particles.size() < 2;
}

} // namespace

RopeOverlayWindow::RopeOverlayWindow(std::shared_ptr<OverlaySession> session, const Clock& clock)
    : QWidget(nullptr,
        OwnWindowType::tool() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
            | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint)
    , session_(std::move(session))
    , clock_(clock)
{
    OwnWindowType::markUtility(*this);
    setObjectName("ropeOverlay");
    setWindowTitle(QStringLiteral("Bexo rope"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, [this] { stepFrame(); });
    timeline_ = session_->timelineRunning.changed.connect([this](const bool& running) { followTimeline(running); });
}

RopeOverlayWindow::~RopeOverlayWindow() = default;

void RopeOverlayWindow::followTimeline(bool running)
{
    if (!running) {
        frames_.stop();
        return;
    }
    // Integer division gives 33 ms with reduced motion and 16 ms without.
    frames_.setInterval(session_->reduceMotion ? 1000 / 30 : 1000 / 60);
    if (!frames_.isActive()) frames_.start();
}

void RopeOverlayWindow::orderFront(const QRect& frame)
{
    setGeometry(frame);
    // Nothing shows until the first frame is stepped.
    setMask(QRegion(0, 0, 1, 1));
    show();
    raise();
}

void RopeOverlayWindow::orderOut()
{
    // Hiding leaves frames_ as it is; followTimeline is what stops it.
    hide();
}

void RopeOverlayWindow::stepFrame()
{
    // Reduced motion may change between samples.
    const int interval = session_->reduceMotion ? 1000 / 30 : 1000 / 60;
    // Setting the interval of a running timer restarts it, so this is done just on a change.
    if (frames_.isActive() && frames_.interval() != interval) frames_.setInterval(interval);
    // The step comes first: the mask and the paint both read the particles it leaves.
    session_->engine.tick(clock_.now(), { double(width()), double(height()) }, *session_);
    setMask(ropeRegion(*session_, size()));
    update();
}

void RopeOverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawRope(painter, *session_, size());
}

void RopeOverlayWindow::drawRope(QPainter& p, const OverlaySession& session, QSizeF canvas)
{
    if (drawsNothing(session)) return;
    const OverlayRopeEngine& engine = session.engine;
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = ropePath(engine.particles);
    QColor halo(Qt::white);
    halo.setAlphaF(0.45f);
    p.setBrush(Qt::NoBrush);
    // The halo is 4 wide under a rope of 2, so one pixel of it shows on either side.
    p.setPen(QPen(halo, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kRope, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    const QPointF knob = qt(engine.particles.back());
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(ThemeColors::fromHex(session.accent));
    p.drawEllipse(QRectF(knob.x() - 10, knob.y() - 10, 20, 20));
    QColor highlight = kPaper;
    highlight.setAlphaF(0.7f);
    p.setPen(Qt::NoPen);
    p.setBrush(highlight);
    p.drawEllipse(QRectF(knob.x() - 5, knob.y() - 5, 5, 5));

    const QString label = labelText(session);
    const QRectF box = labelBox(session, canvas, label);
    p.setBrush(kInk);
    p.drawRoundedRect(box, 15, 15);
    p.setFont(labelFont());
    p.setPen(kPaper);
    p.drawText(box, Qt::AlignCenter, label);
}

QRegion RopeOverlayWindow::ropeRegion(const OverlaySession& session, QSizeF canvas)
{
    // Never empty: an empty mask would uncover the whole window.
    if (drawsNothing(session)) return QRegion(0, 0, 1, 1);
    QRegion region;
    // Small squares along the curve cover the rope and its halo.
    const QPainterPath path = ropePath(session.engine.particles);
    const qreal length = path.length();
    // A length of 100 gives 33 steps of about 3 pixels, so squares 7 wide overlap. At least one
    // step keeps the division below from being by zero.
    const int steps = std::max(1, int(length / 3));
    for (int i = 0; i <= steps; ++i) {
        // Equal percentages aren't equal distances along a Bezier curve, so the distance is
        // converted first.
        const QPointF at = path.pointAtPercent(path.percentAtLength(length * i / steps));
        // The square leaves at least 3 pixels on each side of the point, and the halo reaches 2.
        region += QRect(int(std::floor(at.x())) - 3, int(std::floor(at.y())) - 3, 7, 7);
    }
    const QPointF knob = qt(session.engine.particles.back());
    // The knob's outline reaches 10 + 0.75 from its centre: at x 50.6 it spans 39.85 to 61.35, and
    // the ellipse's box 39 to 62.
    region += QRegion(QRect(int(knob.x()) - 11, int(knob.y()) - 11, 23, 23), QRegion::Ellipse);
    QPainterPath pill;
    // One pixel more all round takes in the pill's antialiased edge.
    pill.addRoundedRect(labelBox(session, canvas, labelText(session)).adjusted(-1, -1, 1, 1), 15, 15);
    region += QRegion(pill.toFillPolygon().toPolygon());
    return region;
}

} // namespace bexo
