#include "ui/pomodoro/PomodoroCard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDateTime>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include "app/cards/ProgressFillGeometry.h"
#include "app/cards/TimerLooks.h"
#include "core/duration/DurationFormat.h"
#include "ui/cards/CardDrawing.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/PillButton.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/journal/ParkThought.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
constexpr qreal kPadding = 14;
constexpr qreal kParkGap = 10;
// The soft edge of the progress fill, in points.
constexpr qreal kFillFeather = 18;

QFont phaseFont()
{
    return Typefaces::font(DesignTokens::Fonts::label(12));
}
QFont taskFont()
{
    return Typefaces::font(DesignTokens::Fonts::bodyStrong);
}
QFont makeClockFont()
{
    return displayMonoFont(96, DesignTokens::Weight::heavy);
}
QFont endFont()
{
    return Typefaces::font(DesignTokens::Fonts::caption(12));
}

// The "+5" round text button in the outline look, clipped to a circle.
class RoundTextButton final : public PillStyleButton {
public:
    RoundTextButton(const QString& text, const QString& label, QWidget* parent)
        : PillStyleButton(
            ButtonLabel::textOnly(text, DesignTokens::Fonts::button(13)), PillLook::outline, parent)
    {
        setFixedSize(40, 40);
        setToolTip(label);
        setAccessibleName(label);
    }

protected:
    QPainterPath hitShape() const override { return Shapes::circle(QRectF(rect())); }
};

// Dashes a repaint misses are left out.
void paintDashes(QPainter& painter, qreal right, qreal centreY, const RoundDashes& dashes,
    const DesignTokens::PhasePaint& paint, const QWidget* widget, const QRectF& repainted)
{
    const int count = std::max(dashes.total, 1);
    qreal x = right - (count * 16 + (count - 1) * 5);
    for (int i = 0; i < count; ++i) {
        const QRectF dash(x, centreY - 2.5, 16, 5);
        if (!repainted.isEmpty() && !dash.adjusted(-2, -2, 2, 2).intersects(repainted)) {
            x += 21;
            continue;
        }
        painter.fillPath(
            Shapes::capsule(dash), ThemeColors::color(i < dashes.filled ? paint.accent : paint.track, widget));
        x += 21;
    }
}

} // namespace

// An opaque child over the clock's rows, inside the face: a new second
// paints these rows alone, not the card's other lines, the popover's tile
// and every parent under them as well.
class PomodoroCard::ClockRows final : public QWidget {
public:
    explicit ClockRows(PomodoroCard* card)
        : QWidget(card)
        , card_(card)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override { card_->paintClockRows(event); }

private:
    PomodoroCard* card_;
};

std::string PomodoroCard::shortTime(Instant at)
{
    // A card asks on every tick and the answer changes once a minute: the
    // locale's format is read once, the time zone once a minute.
    static const QString format = [] {
        // The short style without seconds (the C locale's has them).
        QString text = QLocale::system().timeFormat(QLocale::ShortFormat);
        text.remove(QStringLiteral(":ss"));
        return text;
    }();
    static long long cachedMinute = std::numeric_limits<long long>::min();
    static std::string cached;
    const double seconds = at.secondsSince1970();
    const long long minute = std::isfinite(seconds) ? static_cast<long long>(std::floor(seconds / 60)) : 0;
    if (minute == cachedMinute) return cached;
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(minute) * 60000);
    cached = QLocale::system().toString(time.time(), format).toStdString();
    cachedMinute = minute;
    return cached;
}

PomodoroCard::PomodoroCard(std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , slot_(std::move(slot))
    , fill_(this)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    std::weak_ptr<int> alive = alive_;
    auto changed = [this, alive] {
        if (!alive.expired()) refresh();
    };
    auto ticked = [this, alive] {
        if (!alive.expired()) tick();
    };
    subscriptions_.push_back(slot_->phase.changed.connect([changed](const TimerPhase&) { changed(); }));
    subscriptions_.push_back(slot_->pomodoroPhase.changed.connect([changed](const PomodoroPhase&) { changed(); }));
    subscriptions_.push_back(slot_->pomodoroRound.changed.connect([changed](const int&) { changed(); }));
    subscriptions_.push_back(slot_->name.changed.connect([changed](const std::string&) { changed(); }));
    subscriptions_.push_back(slot_->remaining.changed.connect([ticked](const double&) { ticked(); }));
    clockRows_ = new ClockRows(this);
    clockRows_->hide();
    fill_.alsoRepaint(clockRows_);
    refresh();
    KitAccessibility::adopt(this);
}

PomodoroCard::~PomodoroCard() = default;

void PomodoroCard::tick()
{
    // Between shown seconds a tick moves only the fill.
    const double seconds = slot_->displayedSeconds();
    const long long whole = std::isfinite(seconds) ? std::llround(seconds) : 0;
    if (drawnOnce_ && whole == shownWhole_ && DurationFormat::clock(seconds) == content_.clock) {
        fill_.moveTo(
            ProgressFillGeometry::shareElapsed(slot_->countdownProgress(model_->clock().now())), content_.animatesFill);
        return;
    }
    refresh(true);
}

void PomodoroCard::refresh(bool fromTick)
{
    const double seconds = slot_->displayedSeconds();
    shownWhole_ = std::isfinite(seconds) ? std::llround(seconds) : 0;
    RunningCardContent next
        = RunningCardContent::of(*slot_, model_->clock().now(), DrawPreferences::reduceMotion(this), &shortTime);
    const bool controlsChanged = next.controls != content_.controls || !controlRow_;
    const bool layoutChanged = next.taskName.empty() != content_.taskName.empty();
    const bool looksTheSame = drawnOnce_ && next.looksLike(content_);
    const bool partsChanged
        = next.dashes.has_value() != content_.dashes.has_value() || next.taskName.empty() != content_.taskName.empty();
    RunningCardContent sameClock = next;
    sameClock.clock = content_.clock;
    const bool onlyTheClock = drawnOnce_ && !looksTheSame && sameClock.looksLike(content_);
    const QString shownClock = q(content_.clock);
    content_ = std::move(next);
    fill_.moveTo(content_.fillFraction, content_.animatesFill);
    if (const QString name = q(content_.spokenRemaining); name != accessibleName()) setAccessibleName(name);
    if (partsChanged) paintedButtonsChanged(this);
    const bool parkChanged = content_.showsParkThought != (parkThought_ != nullptr);
    if (controlsChanged) buildControls();
    if (parkChanged) placeParkThought(content_.showsParkThought);
    if (layoutChanged || parkChanged) updateGeometry();
    // The fill repaints itself; the rest only when it shows something new,
    // and a new second only where the clock is.
    if (looksTheSame && !controlsChanged && !parkChanged) return;
    if (onlyTheClock && !controlsChanged && !parkChanged && !layoutChanged) {
        const QRectF clockLine = frames(width()).clock;
        const QString clock = q(content_.clock);
        const QRect band = CardDrawing::clockChangeBand(clockLine, clockFont(), shownClock, clock, -2,
            fittedClock(shownClock, clockLine.width()), fittedClock(clock, clockLine.width()))
                               .toAlignedRect();
        const QRect inRows = band & clockRowsArea_;
        const QRegion rest = QRegion(band) - QRegion(clockRowsArea_);
        // A tick's new second that lies in the clock's rows alone is drawn
        // and shown from the tick's own turn of the loop: asking for a later
        // paint would post an event, a write to wake the loop and another
        // turn for it.
        if (fromTick && rest.isEmpty() && !inRows.isEmpty()) {
            clockRows_->repaint(inRows.translated(-clockRowsArea_.topLeft()));
            return;
        }
        if (!inRows.isEmpty()) clockRows_->update(inRows.translated(-clockRowsArea_.topLeft()));
        if (!rest.isEmpty()) update(rest);
        return;
    }
    drawnOnce_ = true;
    repaintWhole();
}

void PomodoroCard::repaintWhole()
{
    // The toolkit leaves an opaque child out of its parent's repaints.
    update();
    if (!clockRows_->isHidden()) clockRows_->update();
}

void PomodoroCard::buildControls()
{
    if (controlRow_) {
        controlRow_->hide();
        controlRow_->deleteLater();
    }
    controls_.clear();
    controlRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(controlRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const Uuid id = slot_->id;
    for (const RunningCardControl& control : content_.controls) {
        QAbstractButton* button = nullptr;
        switch (control.kind) {
        case RunningCardControl::Kind::pill:
            button = new PillButton(
                q(control.text), control.coral ? PillLook::coral : PillLook::ink, 40, controlRow_);
            break;
        case RunningCardControl::Kind::roundText:
            button = new RoundTextButton(q(control.text), q(control.label), controlRow_);
            break;
        case RunningCardControl::Kind::icon:
            button = new IconButton(control.symbol, q(control.label), 40, controlRow_);
            break;
        }
        const auto action = control.action;
        connect(button, &QAbstractButton::clicked, this,
            [model = model_, action, id] { RunningCardContent::perform(*model, action, id); });
        row->addWidget(button, control.kind == RunningCardControl::Kind::pill ? 1 : 0);
        controls_.push_back(button);
    }
    controlRow_->show();
    place();
}

// The row comes with a focus block and goes with it, so each block starts
// with the closed chip; between changes of phase it keeps what was typed.
void PomodoroCard::placeParkThought(bool shows)
{
    if (!shows) {
        if (parkThought_) {
            parkThought_->hide();
            parkThought_->deleteLater();
            parkThought_ = nullptr;
        }
        return;
    }
    parkThought_ = new ParkThought(model_, slot_, this);
    parkThought_->show();
    place();
}

bool PomodoroCard::event(QEvent* event)
{
    // A new look (appearance, palette, style) changes the clock's rows too.
    if (event->type() == QEvent::DynamicPropertyChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        repaintWhole();
    // The row changes its height with its look (chip, field, confirmation).
    if (event->type() == QEvent::LayoutRequest && parkThought_) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

const QFont& PomodoroCard::fittedClock(const QString& clock, qreal width)
{
    // Digits take cells of one width: the fit depends only on where the
    // other characters stand.
    QString shape = clock;
    for (QChar& ch : shape)
        if (ch.isDigit()) ch = u'0';
    if (width != clockFitsWidth_) {
        clockFits_.clear();
        clockFitsWidth_ = width;
    }
    auto found = clockFits_.find(shape);
    if (found == clockFits_.end())
        found = clockFits_.emplace(shape, CardDrawing::fittedClock(clock, clockFont(), width, 0.6, -2)).first;
    return found->second;
}

const PomodoroCard::LineHeights& PomodoroCard::lineHeights() const
{
    if (!lineHeights_) {
        lineHeights_ = LineHeights {
            std::ceil(QFontMetricsF(phaseFont()).height()),
            std::ceil(QFontMetricsF(taskFont()).height()),
            std::ceil(QFontMetricsF(clockFont()).height() * 0.92),
            std::ceil(QFontMetricsF(endFont()).height()),
        };
    }
    return *lineHeights_;
}

const QFont& PomodoroCard::clockFont() const
{
    if (!clockFont_) clockFont_ = makeClockFont();
    return *clockFont_;
}

const ProgressFillFace& PomodoroCard::faceShape(const QRectF& face)
{
    if (face != faceShape_.area || faceShape_.shape.isEmpty()) faceShape_ = ProgressFillFace::rounded(face, 20);
    return faceShape_;
}

PomodoroCard::Frames PomodoroCard::frames(qreal width) const
{
    Frames f;
    const LineHeights& heights = lineHeights();
    const qreal inner = std::max<qreal>(width - 2 * kPadding, 0);
    qreal y = kPadding;
    f.phase = QRectF(kPadding, y, inner, heights.phase);
    y = f.phase.bottom();
    // The task line keeps its row when there is no name, so the clock and
    // the buttons stay where they are whether a timer has a name or not.
    f.task = QRectF(kPadding, y + 4, inner, heights.task);
    y = f.task.bottom();
    f.clock = QRectF(kPadding, y + 6, inner, heights.clock);
    y = f.clock.bottom();
    f.end = QRectF(kPadding, y + 4, inner, heights.end);
    y = f.end.bottom() + kPadding;
    f.face = QRectF(0, 0, width, y);
    f.controls = QRectF(0, y + 12, width, 40);
    f.height = f.controls.bottom();
    if (parkThought_) {
        const int height = std::clamp(
            parkThought_->sizeHint().height(), parkThought_->minimumHeight(), parkThought_->maximumHeight());
        f.park = QRectF(0, f.height + kParkGap, width, height);
        f.height = f.park.bottom();
    }
    return f;
}

int PomodoroCard::heightForWidth(int width) const
{
    return int(std::ceil(frames(width).height));
}

QSize PomodoroCard::sizeHint() const
{
    return QSize(320, heightForWidth(320));
}

void PomodoroCard::resizeEvent(QResizeEvent*)
{
    place();
}

void PomodoroCard::place()
{
    const Frames f = frames(width());
    if (controlRow_) controlRow_->setGeometry(f.controls.toAlignedRect());
    if (parkThought_) parkThought_->setGeometry(f.park.toAlignedRect());
    fill_.setPaintedArea(f.face.toAlignedRect());
    fill_.setFillGeometry(f.face, kFillFeather);
    placeClockRows(f);
}

void PomodoroCard::placeClockRows(const Frames& f)
{
    // The rows the digits can reach, a pixel inside the face's edges. The
    // face must cover them whole from edge to edge, clear of its rounded
    // corners (the image under them runs the face's width), or the card
    // draws them itself.
    const QRectF face = f.face.adjusted(1, 1, -1, -1);
    const QRect inside(QPoint(int(std::ceil(face.left())), int(std::ceil(face.top()))),
        QPoint(int(std::floor(face.right())) - 1, int(std::floor(face.bottom())) - 1));
    const QRect ink = CardDrawing::clockInkBand(f.clock, clockFont()).toAlignedRect();
    QRect rows = ink & inside;
    const QRectF across(f.face.left(), rows.top(), f.face.width(), rows.height());
    if (rows.isEmpty() || !faceShape(f.face).shape.contains(across.adjusted(1.0 / 1024, 0, -1.0 / 1024, 0))) rows = {};
    clockRowsArea_ = rows;
    clockInRows_ = !rows.isEmpty() && rows == ink;
    rowsFill_.image = {};
    if (rows.isEmpty()) {
        clockRows_->hide();
        return;
    }
    clockRows_->setGeometry(rows);
    clockRows_->show();
}

std::vector<KitPaintedButtons::Button> PomodoroCard::paintedButtons() const
{
    const Frames f = frames(width());
    const auto text = [](const std::string& said, const QRectF& frame) {
        return Button { q(said), frame.toAlignedRect(), QAccessible::StaticText };
    };
    std::vector<Button> parts { text(content_.phaseLine, f.phase) };
    if (content_.dashes) {
        const qreal width = std::max(content_.dashes->total, 1) * 21 - 5;
        parts.push_back(text(content_.dashes->accessibilityLabel,
            QRectF(f.phase.right() - width, f.phase.top(), width, f.phase.height())));
    }
    if (!content_.taskName.empty()) parts.push_back(text(content_.taskName, f.task));
    // The clock reads the time left in words, not its digits.
    parts.push_back(text(content_.spokenRemaining, f.clock));
    if (!content_.endLine.empty() && content_.endLine != " ") parts.push_back(text(content_.endLine, f.end));
    return parts;
}

void PomodoroCard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The clock's rows are painted over what the card lays under them.
    QRegion shown = event->region();
    if (!clockRows_->isHidden()) shown -= clockRowsArea_;
    if (shown.isEmpty()) return;
    paintFace(painter, shown.boundingRect(), false, &shown);
}

void PomodoroCard::paintClockRows(QPaintEvent* event)
{
    QPainter painter(clockRows_);
    painter.translate(-clockRowsArea_.topLeft());
    paintFace(painter, event->rect().translated(clockRowsArea_.topLeft()), true);
}

bool PomodoroCard::layFillUnderRows(
    QPainter& painter, const QRect& repainted, double fraction, const QColor& fill, const QColor& track)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) return false;
    // The image holds the device pixels of the rows across the whole face
    // as the card lays them: the same scale, moved by whole pixels. Its
    // fade then starts where the card's does (the toolkit steps a
    // gradient from where it starts to fill, so a fade cut at the rows'
    // edge would land a level off here and there).
    const QRectF face = frames(width()).face;
    const QRect across(QPoint(int(std::floor(face.left())), clockRowsArea_.top()),
        QPoint(int(std::ceil(face.right())) - 1, clockRowsArea_.bottom()));
    const QRectF device = toDevice.mapRect(QRectF(across));
    const QRect pixels(QPoint(int(std::lround(device.left())), int(std::lround(device.top()))),
        QSize(int(std::lround(device.width())), int(std::lround(device.height()))));
    if (QRectF(pixels) != device || pixels.isEmpty()) return false;
    // What changed since it was laid is laid again; a moved edge only
    // between its old and new place, and only once that is shown: until
    // then the columns shown are the same for either place.
    const QRect shown = repainted & clockRowsArea_;
    const QTransform scale = QTransform::fromScale(toDevice.m11(), toDevice.m22());
    RowsFill& kept = rowsFill_;
    QRect stale;
    if (kept.image.size() != pixels.size() || kept.toDevice != scale || kept.face != face || kept.fill != fill.rgba()
        || kept.track != track.rgba()) {
        kept.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        kept.image.fill(Qt::transparent);
        kept.toDevice = scale;
        kept.face = face;
        kept.fill = fill.rgba();
        kept.track = track.rgba();
        stale = across;
    } else if (kept.fraction != fraction) {
        const auto before = ProgressFillGeometry::of(face.width(), kept.fraction, kFillFeather);
        const auto after = ProgressFillGeometry::of(face.width(), fraction, kFillFeather);
        const double from = face.left() + std::min(before.solid, after.solid);
        const double to = face.left() + std::max(before.solid + before.fade, after.solid + after.fade);
        stale = QRectF(from, across.top(), to - from, across.height()).toAlignedRect().adjusted(-1, 0, 1, 0) & across;
        if (!stale.intersects(shown)) {
            stale = {};
            fraction = kept.fraction;
        }
    }
    if (!stale.isEmpty()) {
        QPainter into(&kept.image);
        into.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        into.setClipRect(stale);
        // The face covers these rows whole from edge to edge: its outline
        // would clip nothing here.
        QPainterPath rows;
        rows.addRect(QRectF(across).adjusted(-1, -1, 1, 1));
        ProgressFill::paint(into, face, rows, fraction, fill, track, kFillFeather, stale);
    }
    kept.fraction = fraction;
    // Laid in device pixels, one for one.
    const QRect source = toDevice.mapRect(QRectF(shown)).toAlignedRect().translated(-pixels.topLeft());
    painter.save();
    painter.setWorldTransform(
        QTransform::fromTranslate(pixels.left(), pixels.top()) * toDevice.inverted() * painter.worldTransform());
    const QTransform placed = painter.deviceTransform();
    const bool oneForOne
        = placed.type() <= QTransform::TxTranslate && placed.dx() == pixels.left() && placed.dy() == pixels.top();
    if (oneForOne) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(source.topLeft(), kept.image, source);
    }
    painter.restore();
    return oneForOne;
}

void PomodoroCard::paintFace(QPainter& painter, const QRect& repainted, bool inClockRows, const QRegion* shown)
{
    const Frames f = frames(width());
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = ThemeColors::appearanceOf(this);
    const bool dark = appearance == Appearance::dark;
    const TimerLookColor look = TimerLooks::progressFill(content_.paintPhase, dark);
    QColor fill = ThemeColors::fromHex(look.rgb);
    fill.setAlphaF(look.opacity);
    const QColor track = ThemeColors::color(S::paperCard, appearance);
    if (!inClockRows || !layFillUnderRows(painter, repainted, fill_.value(), fill, track))
        ProgressFill::paint(painter, faceShape(f.face), fill_.value(), fill, track, kFillFeather, repainted, shown);

    // A new second repaints the clock's cells alone: the lines above and
    // below it are left out rather than drawn into a clip that shows none
    // of them (a glyph's ink stays within a few points of its line).
    const auto touches = [&repainted](const QRectF& line) { return line.adjusted(-4, -4, 4, 4).intersects(repainted); };
    const DesignTokens::PhasePaint paint = DesignTokens::paint(content_.paintPhase);
    if (touches(f.phase)) {
        const qreal dashesWidth = content_.dashes ? std::max(content_.dashes->total, 1) * 21 - 5 + 8 : 0;
        TextDrawing::drawLine(painter, f.phase.adjusted(0, 0, -dashesWidth, 0), q(content_.phaseLine), phaseFont(),
            ThemeColors::color(paint.text, appearance), Qt::AlignLeft | Qt::AlignVCenter, 0.8, repainted, &laidLines_);
        if (content_.dashes)
            paintDashes(painter, f.phase.right(), f.phase.center().y(), *content_.dashes, paint, this, repainted);
    }
    const QColor ink = ThemeColors::color(S::ink, appearance);
    if (!content_.taskName.empty() && touches(f.task))
        TextDrawing::drawLine(
            painter, f.task, q(content_.taskName), taskFont(), ink, Qt::AlignLeft | Qt::AlignVCenter, 1, repainted, &laidLines_);
    // The clock's rows draw its digits wherever their ink can reach.
    if (touches(f.clock) && (inClockRows || !clockInRows_ || clockRows_->isHidden())) {
        const QString clock = q(content_.clock);
        const QFont& font = fittedClock(clock, f.clock.width());
        clockGlyphs_.draw(painter, f.clock, clock, font, ink, Qt::AlignLeft | Qt::AlignVCenter, -2, repainted);
    }
    if (touches(f.end))
        TextDrawing::drawLine(
            painter, f.end, q(content_.endLine), endFont(), ink, Qt::AlignLeft | Qt::AlignVCenter, 1, repainted, &laidLines_);
}

} // namespace bexo
