#include "ui/rope/RopeOverlayWindow.h"

#include <QPainter>
#include <QPainterPath>

#include "app/rope/OverlaySession.h"
#include "app/rope/RopeOverlayGeometry.h"
#include "core/design/BexoSoft.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/Clock.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftTypeface.h"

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

} // namespace

RopeOverlayWindow::RopeOverlayWindow(std::shared_ptr<OverlaySession> session, const Clock& clock)
    : QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
            | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint)
    , session_(std::move(session))
    , clock_(clock)
{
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
    frames_.setInterval(session_->reduceMotion ? 1000 / 30 : 1000 / 60);
    if (!frames_.isActive()) frames_.start();
}

void RopeOverlayWindow::orderFront(const QRect& frame)
{
    setGeometry(frame);
    show();
    raise();
}

void RopeOverlayWindow::orderOut()
{
    hide();
}

void RopeOverlayWindow::stepFrame()
{
    // Reduced motion may change between samples.
    const int interval = session_->reduceMotion ? 1000 / 30 : 1000 / 60;
    if (frames_.isActive() && frames_.interval() != interval) frames_.setInterval(interval);
    session_->engine.tick(clock_.now(), { double(width()), double(height()) }, *session_);
    update();
}

void RopeOverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawRope(painter, *session_, size());
}

void RopeOverlayWindow::drawRope(QPainter& p, const OverlaySession& session, QSizeF canvas)
{
    const OverlayRopeEngine& engine = session.engine;
    if (engine.settled || engine.particles.size() < 2) return;
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path(qt(engine.particles.front()));
    for (const RopeCurveSegment& s : RopeOverlayGeometry::smoothPath(engine.particles))
        path.cubicTo(qt(s.control1), qt(s.control2), qt(s.end));
    QColor halo(Qt::white);
    halo.setAlphaF(0.45f);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(halo, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kRope, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    const QPointF knob = qt(engine.particles.back());
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(SoftColors::fromHex(session.accent));
    p.drawEllipse(QRectF(knob.x() - 10, knob.y() - 10, 20, 20));
    QColor highlight = kPaper;
    highlight.setAlphaF(0.7f);
    p.setPen(Qt::NoPen);
    p.setBrush(highlight);
    p.drawEllipse(QRectF(knob.x() - 5, knob.y() - 5, 5, 5));

    const QString label = QString::fromStdString(DurationFormat::live(session.seconds));
    const QFont font = SoftTypeface::font(BexoSoft::Fonts::display(16, BexoSoft::Weight::heavy, BexoSoft::TextStyle::headline));
    const QRectF measured = QFontMetricsF(font).boundingRect(QRectF(0, 0, 200, 40), Qt::AlignLeft, label);
    const RopeLabelPill pill = RopeOverlayGeometry::labelPill(
        engine.particles.back(), measured.width(), { canvas.width(), canvas.height() });
    const QRectF box(pill.left, pill.top, pill.width, pill.height);
    p.setBrush(kInk);
    p.drawRoundedRect(box, 15, 15);
    p.setFont(font);
    p.setPen(kPaper);
    p.drawText(box, Qt::AlignCenter, label);
}

} // namespace bexo
