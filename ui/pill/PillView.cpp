#include "ui/pill/PillView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QVarLengthArray>
#include <QToolTip>

#include "app/cards/ProgressFillGeometry.h"
#include "app/pill/PillState.h"
#include "app/pill/PillTexts.h"
#include "core/design/DesignTokens.h"
#include "core/duration/DurationFormat.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/devices/notch/NotchPictures.h"

namespace bexo {

namespace {

using C = PillContent;
using Swatches = DesignTokens::Swatches;
using DesignTokens::Fonts;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

// The pill draws these every second: each is made once.
const QFont& timeFont()
{
    static const QFont font = Typefaces::font(Fonts::display(18, Weight::heavy, TextStyle::headline));
    return font;
}
const QFont& captionFont()
{
    static const QFont font = Typefaces::font(Fonts::text(13, Weight::regular, TextStyle::body));
    return font;
}
// The live time's metrics, read once per character: every tick that shows
// a new second lays it out and draws it. The font is made once; its digit
// cell is the application's, as Typefaces keeps it.
struct ClockChar {
    qreal advance = 0;
    QRectF ink;
    // Its one glyph in the font itself (0: none, or drawn from another
    // font).
    quint32 glyph = 0;
};
struct ClockFace {
    const QCoreApplication* app = nullptr;
    qreal cell = 0, ascent = 0, capHeight = 0;
    QRawFont raw;
    std::map<char16_t, ClockChar> chars;
    // Each character laid out once, for drawing one by one.
    std::map<char16_t, QStaticText> laid;
};
ClockFace& clockFace()
{
    static ClockFace face;
    if (face.app != QCoreApplication::instance() || !face.app) {
        face = ClockFace {};
        face.app = QCoreApplication::instance();
        const QFontMetricsF metrics(timeFont());
        face.cell = Typefaces::digitCellWidth(timeFont());
        face.ascent = metrics.ascent();
        face.capHeight = metrics.capHeight();
        face.raw = QRawFont::fromFont(timeFont());
    }
    return face;
}
const ClockChar& clockChar(QChar ch)
{
    ClockFace& face = clockFace();
    auto [at, made] = face.chars.try_emplace(ch.unicode());
    if (made) {
        const QFontMetricsF metrics(timeFont());
        const QList<quint32> glyphs = face.raw.isValid() ? face.raw.glyphIndexesForString(QString(ch)) : QList<quint32>();
        at->second = { metrics.horizontalAdvance(ch), metrics.boundingRect(ch),
            glyphs.size() == 1 && face.raw.supportsCharacter(ch) ? glyphs.front() : 0 };
    }
    return at->second;
}
// As MonoDigits::width of the time font.
qreal clockWidth(const QString& text)
{
    const qreal cell = clockFace().cell;
    qreal width = 0;
    for (const QChar ch : text) width += ch.isDigit() ? cell : clockChar(ch).advance;
    return width;
}

QFont timesUpFont()
{
    return Typefaces::font(Fonts::display(16, Weight::heavy, TextStyle::headline));
}
QFont ringingNameFont()
{
    return Typefaces::font(Fonts::text(12, Weight::regular, TextStyle::body));
}
QFont ringingButtonFont()
{
    return Typefaces::font(Fonts::button(12));
}

QString timeText(const Timer& slot)
{
    return q(DurationFormat::clock(slot.displayedSeconds()));
}

QColor withOpacity(const TimerLookColor& look)
{
    QColor color = ThemeColors::fromHex(look.rgb);
    color.setAlphaF(look.opacity);
    return color;
}

} // namespace

PillView::PillView(TimerModel& model, PillState& state, std::function<void()> onHide,
    std::function<void()> onOpen, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , state_(state)
    , onHide_(std::move(onHide))
    , onOpen_(std::move(onOpen))
    , fill_(this)
    , controls_(state.revealed.get() ? 1 : 0, [this] { update(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(int(C::width), int(C::height));
    modelWatch_ = model_.objectWillChange.connect([this] {
        // Read the model once the change has been applied; one read serves
        // every change of the turn.
        if (std::exchange(rewatchQueued_, true)) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                rewatchQueued_ = false;
                rewatch();
            },
            Qt::QueuedConnection);
    });
    watches_.reserve(4);
    KitAccessibility::adopt(this);
    // Our windows that show or go may cover the pill or leave it.
    qApp->installEventFilter(this);
    rewatch();
}

PillView::~PillView() = default;

QSize PillView::sizeHint() const
{
    return QSize(wantedWidth(), int(C::height));
}

int PillView::wantedWidth() const
{
    const TimerModel::Slot slot = subject(model_);
    if (!slot || slot->phase.get() != TimerPhase::finished) return int(C::width);
    // The ringing pill fits its texts as the fonts draw them, in any
    // language and at any text size.
    const QString name = q(C::ringingName(*slot));
    return int(C::ringingWidth(TextDrawing::idealWidth(q(pillText("Time's up")), timesUpFont()),
        name.isEmpty() ? 0 : TextDrawing::idealWidth(name, ringingNameFont()), ringingButtonWidth(*slot)));
}

qreal PillView::ringingButtonWidth(const Timer& slot)
{
    const QString action = q(pillText(C::ringingAction(slot)));
    return std::ceil(TextDrawing::idealWidth(action, ringingButtonFont())) + 2 * C::ringingButtonPadding;
}

bool PillView::reduceMotion() const
{
    return DrawPreferences::reduceMotion(this);
}

void PillView::rewatch()
{
    // Every tick of every timer reaches the model's change signal: only a
    // new subject subscribes again, and only a changed look draws.
    const TimerModel::Slot next = subject(model_);
    if (next != shown_ || watches_.empty()) {
        watches_.clear();
        shown_ = next;
        if (shown_) {
            watches_.push_back(shown_->remaining.changed.connect([this](const double&) { followFill(true); }));
            watches_.push_back(shown_->phase.changed.connect([this](const TimerPhase&) { rewatch(); }));
        }
        watches_.push_back(state_.revealed.changed.connect([this](const bool& revealed) {
            controls_.moveTo(revealed ? 1 : 0, DesignTokens::Motion::fade, !reduceMotion() && isVisible());
            describe();
            update();
        }));
        watches_.push_back(state_.hovering.changed.connect([this](const bool&) { update(); }));
        drawnLook_.reset();
        followOpacity();
    }
    describe();
    followFill(false);
    if (const int wanted = wantedWidth(); wanted != width() && onWidth) onWidth(wanted);
    redrawIfChanged();
}

QString PillView::shownTime() const
{
    if (!shown_ || shown_->phase.get() == TimerPhase::finished) return {};
    return timeText(*shown_);
}

void PillView::redrawIfChanged(bool tick)
{
    const QString time = shownTime();
    const bool sameTime = time == drawnTime_;
    std::optional<Look> rest = look();
    if (rest != drawnLook_) {
        // The paint draws what is shown now: it need not read it again.
        drawnLook_ = std::move(rest);
        lookRead_ = true;
        update();
        return;
    }
    if (sameTime) return;
    lookRead_ = true;
    // Only the time moved on: while it keeps its width nothing beside it
    // moves, so only its cells are drawn again.
    if (!time.isEmpty() && !drawnTime_.isEmpty() && layoutWidthOfTime(time) == layoutWidthOfTime(drawnTime_)) {
        if (const std::optional<Layout> at = layout()) {
            const QRect cells = clockChange(at->time, drawnTime_, time).toAlignedRect();
            // A tick's new second is drawn and shown from the tick's own
            // turn of the loop (with whatever else the window has to show
            // by then): asking for a later paint would post an event, a
            // write to wake the loop and another turn for it.
            if (tick)
                repaint(cells);
            else
                update(cells);
            return;
        }
    }
    update();
}

qreal PillView::layoutWidthOfTime(const QString& time)
{
    return std::ceil(clockWidth(time));
}

QRectF PillView::clockChange(const QRectF& time, const QString& before, const QString& after)
{
    const QRectF area = clockArea(time);
    if (before.size() != after.size()) return area;
    qsizetype first = 0;
    while (first < after.size() && after[first] == before[first]) ++first;
    if (first == after.size()) return {};
    // The cells before it keep their ink (a digit's ink stands inside its
    // cell): from the ink of the old or the new character, whichever
    // reaches further left, with room for antialiasing.
    const qreal cell = clockFace().cell;
    qreal x = time.center().x() - clockWidth(after) / 2;
    for (qsizetype i = 0; i < first; ++i) x += after[i].isDigit() ? cell : clockChar(after[i]).advance;
    const auto inkLeft = [&](QChar ch) {
        const ClockChar& metrics = clockChar(ch);
        const qreal step = ch.isDigit() ? cell : metrics.advance;
        return x + (step - metrics.advance) / 2 + metrics.ink.left() - 2;
    };
    const qreal left = std::max(area.left(), std::min(inkLeft(before[first]), inkLeft(after[first])));
    return QRectF(left, area.top(), area.right() - left, area.height());
}

QRectF PillView::clockArea(const QRectF& time)
{
    // A heavy face's ink may pass its advance by a point or two.
    return time.adjusted(-C::liveSpacing / 2, 0, C::liveSpacing / 2, 0);
}

std::optional<PillView::Look> PillView::look() const
{
    ++lookBuilds_;
    if (!shown_) return std::nullopt;
    const Timer& slot = *shown_;
    const bool ringing = slot.phase.get() == TimerPhase::finished;
    return Look { slot.phase.get(), ringing ? C::ringingName(slot) : C::caption(slot),
        ringing ? C::ringingAction(slot) : std::string(), model_.settings().showBexo.get(),
        C::fillColor(slot, ThemeColors::appearanceOf(this) == Appearance::dark) };
}

void PillView::describe()
{
    // What a screen reader says: the ringing pill as a heading, the live one
    // as "Timer" whose first press shows its controls.
    const bool ringing = shown_ && shown_->phase.get() == TimerPhase::finished;
    const QString name = q(ringing ? pillText("Time's up") : pillText("Timer"));
    const QString description
        = shown_ && !ringing && !state_.revealed.get() ? q(pillText("Show timer controls")) : QString();
    // Each tick reaches here: only new words are told.
    if (name == spokenName_ && description == spokenDescription_ && !accessibleName().isEmpty()) return;
    spokenName_ = name;
    spokenDescription_ = description;
    setAccessibleName(name);
    setAccessibleDescription(description);
    paintedButtonsChanged(this);
}

void PillView::followFill(bool animate)
{
    if (!shown_) return;
    const double target = C::fillFraction(*shown_, model_.clock().now());
    // A move repaints the columns between the edges, as the fill draws them.
    fill_.setFillGeometry(QRectF(0, 0, width(), C::height), C::fillFeather);
    // The fill repaints itself once its edge moves on screen. Only a step
    // it would ease asks the desktop whether motion is reduced: a tick's
    // step jumps either way.
    const bool eased = fill_.easing() || std::abs(target - fill_.value()) * width() >= LinearFraction::kSmallestEasedStep;
    fill_.moveTo(target, animate && eased && C::fillAnimates(*shown_, reduceMotion()));
    if (!animate) return;
    // Most ticks change nothing else: the time shows whole seconds. What
    // else the pill shows changes with the model (read at once) or is read
    // again with the next second.
    const std::int64_t second
        = shown_->phase.get() == TimerPhase::finished ? -1 : DurationFormat::clockSecond(shown_->displayedSeconds());
    if (second == tickedSecond_) return;
    tickedSecond_ = second;
    redrawIfChanged(true);
}

std::optional<PillView::Layout> PillView::layout() const
{
    const TimerModel::Slot slot = subject(model_);
    if (!slot) return std::nullopt;
    Layout at;
    const qreal w = width();
    const qreal h = C::height;
    if (slot->phase.get() == TimerPhase::finished) {
        at.ringing = true;
        const qreal buttonWidth = ringingButtonWidth(*slot);
        const QRectF button(w - C::ringingTrailing - buttonWidth, (h - C::ringingButtonHeight) / 2, buttonWidth,
            C::ringingButtonHeight);
        at.ringingButton = button;
        // "Time's up", the name and the spacer share what the button leaves.
        const qreal room = std::max<qreal>(0, button.left() - 3 * C::ringingSpacing - C::ringingLeading);
        const QString timesUp = q(pillText("Time's up"));
        const qreal ideal = TextDrawing::idealWidth(timesUp, timesUpFont());
        const QFont fitted = TextDrawing::fitted(timesUp, timesUpFont(), room, 0.7);
        at.timeScale = fitted.pixelSize() / qreal(timesUpFont().pixelSize());
        const qreal timesUpWidth = std::min(room, ideal <= room ? ideal : TextDrawing::idealWidth(timesUp, fitted));
        at.time = QRectF(C::ringingLeading, 0, timesUpWidth, h);
        at.caption = QRectF(at.time.right() + C::ringingSpacing, 0, std::max<qreal>(0, room - timesUpWidth), h);
        return at;
    }
    const bool revealed = state_.revealed.get();
    const bool head = model_.settings().showBexo.get();
    qreal x = C::leadingPadding(head);
    if (head) {
        at.head = QRectF(x, (h - C::headSide) / 2, C::headSide, C::headSide);
        x += C::headSide + C::liveSpacing;
    }
    const qreal timeWidth = layoutWidthOfTime(timeText(*slot));
    at.time = QRectF(x, 0, timeWidth, h);
    x += timeWidth + C::liveSpacing;
    if (!revealed) {
        const qreal right = w - C::trailingPadding(false) - C::liveSpacing; // the spacer's gap
        at.caption = QRectF(x, 0, std::max<qreal>(0, right - x), h);
    } else {
        const qreal top = (h - C::buttonSide) / 2;
        at.hide = QRectF(w - C::trailingPadding(true) - C::buttonSide, top, C::buttonSide, C::buttonSide);
        at.pause = QRectF(at.hide->left() - C::liveSpacing - C::buttonSide, top, C::buttonSide, C::buttonSide);
    }
    return at;
}

PillView::Target PillView::targetAt(QPointF point) const
{
    const std::optional<Layout> at = layout();
    if (!at) return Target::nothing;
    const QPainterPath capsule = Shapes::capsule(QRectF(0, 0, width(), C::height));
    if (at->ringing) {
        const QPainterPath button = Shapes::capsule(*at->ringingButton);
        return button.contains(point) ? Target::ringingButton : Target::nothing;
    }
    if (!capsule.contains(point)) return Target::nothing;
    // Folded away, the overlay over the whole capsule takes every tap.
    if (!state_.revealed.get()) return Target::reveal;
    const auto inCircle = [&](const std::optional<QRectF>& r) { return r && Shapes::circle(*r).contains(point); };
    if (inCircle(at->pause)) return Target::pause;
    if (inCircle(at->hide)) return Target::hide;
    if (at->time.contains(point)) return Target::time;
    return Target::nothing;
}

void PillView::tap(QPointF point)
{
    const TimerModel::Slot slot = subject(model_);
    if (!slot) return;
    const Uuid id = slot->id;
    switch (targetAt(point)) {
    case Target::nothing:
        return;
    case Target::reveal:
        state_.revealed.set(true);
        return;
    case Target::time:
        if (onOpen_) onOpen_();
        return;
    case Target::pause:
        model_.toggleRun(id);
        return;
    case Target::hide:
        if (onHide_) onHide_();
        return;
    case Target::ringingButton:
        model_.dismissFinished(id);
        return;
    }
}

std::vector<KitPaintedButtons::Button> PillView::paintedButtons() const
{
    const TimerModel::Slot slot = subject(model_);
    const std::optional<Layout> at = layout();
    if (!slot || !at) return {};
    if (at->ringing) return { { q(pillText(C::ringingAction(*slot))), at->ringingButton->toAlignedRect() } };
    if (!state_.revealed.get()) return { { q(pillText("Show timer controls")), rect() } };
    std::vector<Button> buttons { { q(pillText("Open Bexo")), at->time.toAlignedRect() } };
    if (at->pause) buttons.push_back({ q(pillText(C::pauseButton(*slot).label)), at->pause->toAlignedRect() });
    if (at->hide) buttons.push_back({ q(pillText(C::hideButton().label)), at->hide->toAlignedRect() });
    return buttons;
}

void PillView::pressPaintedButton(std::size_t index)
{
    const auto buttons = paintedButtons();
    if (index < buttons.size()) tap(QRectF(buttons[index].rect).center());
}

// ---- Drawing ----------------------------------------------------------------

void PillView::setBackdrop(QImage backdrop)
{
    if (backdrop.isNull() && backdrop_.isNull()) return;
    backdrop_ = std::move(backdrop);
    backdropOpaque_ = !backdrop_.isNull() && !backdrop_.hasAlphaChannel();
    if (!backdropOpaque_ && backdrop_.depth() == 32) {
        backdropOpaque_ = true;
        for (int y = 0; y < backdrop_.height() && backdropOpaque_; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(backdrop_.constScanLine(y));
            for (int x = 0; x < backdrop_.width(); ++x)
                if (qAlpha(row[x]) != 255) {
                    backdropOpaque_ = false;
                    break;
                }
        }
    }
    followOpacity();
    update();
}

void PillView::followOpacity()
{
    // An opaque backdrop of the view's size is drawn first under every
    // pill, whole or in part: the window need not paint under it.
    const bool opaque = backdropOpaque_ && shown_ && backdrop_.size() == size() * backdrop_.devicePixelRatio();
    if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PillView::paintEvent(QPaintEvent* event)
{
    const TimerModel::Slot slot = subject(model_);
    const std::optional<Layout> at = layout();
    if (!slot || !at) {
        // A clear pill, on what the window paints under it (told before
        // the subject went, it painted nothing).
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPainter p(this);
            p.fillRect(event->rect(), window()->palette().brush(window()->backgroundRole()));
        }
        return;
    }
    // What the pill shows, read once with a new second or a change of the
    // model and again for any other paint (an appearance, the controls'
    // fade).
    if (!std::exchange(lookRead_, false)) drawnLook_ = look();
    drawnTime_ = shownTime();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (at->ringing) {
        drawBackdrop(p);
        paintRinging(p, *slot, *at);
    } else {
        paintLive(p, *slot, *at, event->rect() != rect() ? QRectF(event->rect()) : QRectF());
    }
}

void PillView::drawBackdrop(QPainter& p)
{
    // On a cut window the capsule's antialiased edge blends with the
    // desktop beside it rather than with black.
    if (!backdrop_.isNull()) p.drawImage(QRectF(0, 0, width(), C::height), backdrop_);
}

PillView::Underlay PillView::underlayOf(const Timer& slot, const Layout& at, qreal ratio) const
{
    const bool dark = ThemeColors::appearanceOf(this) == Appearance::dark;
    Underlay key;
    key.size = QSize(width(), int(C::height));
    key.ratio = ratio;
    // The fill as last drawn: an edge that moved less than it draws keeps
    // the image.
    key.fill = fill_.drawnValue();
    key.fillColor = withOpacity(C::fillColor(slot, dark));
    key.track = ThemeColors::color(Swatches::paperCard, this);
    key.line = ThemeColors::color(Swatches::line, this);
    key.sticker = ThemeColors::color(Swatches::sticker, this);
    key.head = at.head;
    key.backdrop = backdrop_.isNull() ? 0 : backdrop_.cacheKey();
    return key;
}

void PillView::drawUnderlay(QPainter& p, const Underlay& key, const QRectF& within)
{
    drawBackdrop(p);
    const QRectF bounds(0, 0, width(), C::height);
    // The capsule is made once per size.
    if (capsules_.size != bounds.size()) {
        capsules_.size = bounds.size();
        capsules_.shape = Shapes::capsule(bounds);
    }
    const QPainterPath& capsule = capsules_.shape;
    // A strip between the rounded ends (the fill's usual move) needs no
    // clip to the capsule, nor the outline stroked in place. One that
    // reaches into an end is drawn as the whole pill is, cut by the
    // strip's own edges.
    const QRectF straight
        = !within.isEmpty() && capsule.contains(within.adjusted(0, 1.0 / 1024, 0, -1.0 / 1024)) ? within : QRectF();
    ProgressFill::paint(p, bounds, capsule, key.fill, key.fillColor, key.track, C::fillFeather, straight);
    outline_.draw(p, bounds.adjusted(0.5, 0.5, -0.5, -0.5), key.line, 1, straight);
    // A strip clear of the head (with its border's antialiasing) leaves
    // it out.
    if (key.head && (within.isEmpty() || key.head->adjusted(-2, -2, 2, 2).intersects(within))) {
        const QImage& head = headImage(key.head->size());
        if (!head.isNull()) p.drawImage(key.head->topLeft(), head);
        const qreal inset = C::headBorder / 2;
        headBorder_.draw(p, key.head->adjusted(inset, inset, -inset, -inset), key.sticker, C::headBorder);
    }
}

void PillView::StrokeLayer::stroke(QPainter& p, const QRectF& box) const
{
    if (shape_ == Shape::circle)
        p.drawEllipse(box);
    else
        p.drawPath(box.topLeft().isNull() && box.size() == side_ ? path_ : Shapes::capsule(box));
}

void PillView::StrokeLayer::draw(QPainter& p, const QRectF& box, const QColor& color, qreal width, const QRectF& part)
{
    const QTransform toDevice = p.deviceTransform();
    const qreal ratio = toDevice.m11();
    // A pen no wider than a device pixel is drawn by Qt's hairline
    // stroker, which blends some pixels twice where its segments meet: it
    // is stroked in place, unless the part drawn lies on a capsule's
    // straight edges alone (two pixels clear of the rounded ends), where
    // each pixel is blended once.
    const auto straightOnly = [&] {
        const qreal radius = std::min(box.width(), box.height()) / 2;
        return shape_ == Shape::capsule && !part.isEmpty() && part.left() >= box.left() + radius + 2
            && part.right() <= box.right() - radius - 2;
    };
    bool lays = toDevice.type() <= QTransform::TxScale && ratio > 0 && toDevice.m22() == ratio
        && (width * ratio > 1 || straightOnly()) && p.opacity() == 1
        && p.compositionMode() == QPainter::CompositionMode_SourceOver && p.testRenderHint(QPainter::Antialiasing);
    // The image stands on whole device pixels, a pen's width and a pixel
    // out from the box; the outline keeps its place between pixels.
    const QPointF at = toDevice.map(box.topLeft());
    const qreal margin = std::ceil(width * ratio) + 1;
    const QPointF origin(std::floor(at.x()) - margin, std::floor(at.y()) - margin);
    const QPointF within = at - origin;
    const QPointF logical((origin.x() - toDevice.dx()) / ratio, (origin.y() - toDevice.dy()) / ratio);
    lays = lays && toDevice.map(logical) == origin;
    if (!lays) {
        p.save();
        p.setPen(QPen(color, width));
        p.setBrush(Qt::NoBrush);
        stroke(p, box);
        p.restore();
        return;
    }
    if (image_.isNull() || side_ != box.size() || color_ != color || width_ != width || ratio_ != ratio
        || within_ != within) {
        side_ = box.size();
        color_ = color;
        width_ = width;
        ratio_ = ratio;
        within_ = within;
        if (shape_ == Shape::capsule) path_ = Shapes::capsule(QRectF(QPointF(0, 0), box.size()));
        image_ = QImage(int(std::ceil(within.x() + box.width() * ratio + margin)),
            int(std::ceil(within.y() + box.height() * ratio + margin)), QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        QPainter layer(&image_);
        layer.setRenderHints(p.renderHints());
        layer.translate(within);
        layer.scale(ratio, ratio);
        layer.setPen(QPen(color, width));
        layer.setBrush(Qt::NoBrush);
        stroke(layer, QRectF(QPointF(0, 0), box.size()));
        layer.end();
        image_.setDevicePixelRatio(ratio);
    }
    p.drawImage(logical, image_);
}

void PillView::paintUnderlay(QPainter& p, const Timer& slot, const Layout& at, bool part)
{
    // A part of the pill (a new second's cells) copies the image, pixel for
    // pixel: the window clears what it repaints, or the backdrop covers it,
    // so the image composed from clear is what drawing in place gives. It
    // needs a painter that scales evenly and stands on whole device pixels.
    // The whole pill, and a picture drawn onto something else, is drawn in
    // place.
    const QTransform toDevice = p.deviceTransform();
    const qreal ratio = toDevice.m11();
    const bool copies = part && toDevice.type() <= QTransform::TxScale && ratio > 0 && toDevice.m22() == ratio
        && std::floor(toDevice.dx()) == toDevice.dx() && std::floor(toDevice.dy()) == toDevice.dy();
    Underlay key = underlayOf(slot, at, copies ? ratio : 0);
    if (!copies) {
        key.fill = fill_.value();
        drawUnderlay(p, key);
        return;
    }
    if (underlay_.image.isNull() || !underlay_.sameAs(key)) {
        ++underlayRenders_;
        if (!underlay_.image.isNull() && underlay_.sameBesideFill(key) && redrawFillStrip(key, p.renderHints()))
            return layUnderlay(p);
        const QSize pixels(int(std::ceil(key.size.width() * ratio)), int(std::ceil(key.size.height() * ratio)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter under(&image);
        under.setRenderHints(p.renderHints());
        drawUnderlay(under, key);
        under.end();
        underlay_ = std::move(key);
        underlay_.image = std::move(image);
    }
    layUnderlay(p);
}

void PillView::layUnderlay(QPainter& p)
{
    // Over an opaque backdrop every pixel of the image is opaque: it is
    // copied as it stands, which blends to the same pixels.
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) return p.drawImage(QPointF(0, 0), underlay_.image);
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), underlay_.image);
    p.setCompositionMode(mode);
}

bool PillView::redrawFillStrip(Underlay key, QPainter::RenderHints hints)
{
    // Only the columns between the edge in the image and the new one
    // change: they are drawn alone, everything over them included, into a
    // strip as tall as the image and moved by whole device pixels, so each
    // shape falls on the same pixels as in a whole drawing. The outline's
    // rounded ends are the exception: cut by a side of the strip they come
    // out a level off in a few pixels, so a strip reaching one runs to the
    // image's own side there, where it falls as in the whole image.
    const qreal ratio = key.ratio;
    const QRectF bounds(0, 0, key.size.width(), C::height);
    const auto before = ProgressFillGeometry::of(bounds.width(), underlay_.fill, C::fillFeather);
    const auto after = ProgressFillGeometry::of(bounds.width(), key.fill, C::fillFeather);
    const int columns = underlay_.image.width();
    const int end = int(std::ceil(C::height / 2 * ratio));
    int from = std::clamp(int(std::floor(std::min(before.solid, after.solid) * ratio)) - 2, 0, columns);
    int to = std::clamp(
        int(std::ceil(std::max(before.solid + before.fade, after.solid + after.fade) * ratio)) + 2, from, columns);
    if (from < end) from = 0;
    if (to > columns - end) to = columns;
    QImage strip(to - from, underlay_.image.height(), QImage::Format_ARGB32_Premultiplied);
    if (!strip.isNull()) {
        strip.setDevicePixelRatio(ratio);
        strip.fill(Qt::transparent);
        QPainter under(&strip);
        under.setRenderHints(hints);
        under.translate(-from / ratio, 0);
        drawUnderlay(under, key, QRectF(from / ratio, 0, (to - from) / ratio, C::height));
        under.end();
        QImage& image = underlay_.image;
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(image.scanLine(y) + std::size_t(from) * 4, strip.constScanLine(y), std::size_t(to - from) * 4);
    }
    key.image = std::move(underlay_.image);
    underlay_ = std::move(key);
    return true;
}

void PillView::paintLive(QPainter& p, const Timer& slot, const Layout& at, const QRectF& part)
{
    // The fill, the outline and the head change far less often than the
    // time: they are drawn once into an image, which each new second copies.
    paintUnderlay(p, slot, at, !part.isEmpty());

    const QColor ink = ThemeColors::color(Swatches::ink, this);

    p.setPen(ink);
    drawClock(p, at.time, timeText(slot), part);

    // The caption and the buttons cross-fade as the controls unfold.
    const qreal shown = controls_.value();
    const qreal left = at.time.right() + C::liveSpacing;
    const qreal right = width() - C::trailingPadding(false) - C::liveSpacing;
    // A new second's cells stop short of the caption: it is not drawn only
    // to be clipped away.
    const bool captionReached = part.isEmpty()
        || QRectF(left, 0, std::max<qreal>(0, right - left), C::height)
               .adjusted(-C::liveSpacing / 2, 0, C::liveSpacing / 2, 0)
               .intersects(part);
    if (shown < 1 && captionReached) {
        p.save();
        p.setOpacity(1 - shown);
        drawCaption(p, QRectF(left, 0, std::max<qreal>(0, right - left), C::height), q(C::caption(slot)), ink);
        p.restore();
    }
    if (shown > 0) {
        const qreal top = (C::height - C::buttonSide) / 2;
        const QRectF hide(width() - C::trailingPadding(true) - C::buttonSide, top, C::buttonSide, C::buttonSide);
        const QRectF pause(hide.left() - C::liveSpacing - C::buttonSide, top, C::buttonSide, C::buttonSide);
        p.save();
        p.setOpacity(shown);
        paintButton(p, pause, C::pauseButton(slot));
        paintButton(p, hide, C::hideButton());
        p.restore();
    }
}

void PillView::drawClock(QPainter& p, const QRectF& rect, const QString& text, const QRectF& repainted, ClockRun how)
{
    // As MonoDigits::drawCentered, from characters laid out once.
    const QFont& font = timeFont();
    const ClockFace& face = clockFace();
    const qreal cell = face.cell;
    const qreal width = clockWidth(text);
    const qreal top = rect.center().y() + face.capHeight / 2 - face.ascent;
    // The glyphs go out in one run, in the order and at the places they
    // are drawn one by one, which blends the same pixels: one call into
    // the paint engine rather than one per character. A character the
    // font lacks has them all drawn one by one.
    QVarLengthArray<quint32, 8> glyphs;
    QVarLengthArray<QPointF, 8> places;
    bool oneRun = how == ClockRun::oneRun;
    if (oneRun) {
        qreal x = rect.center().x() - width / 2;
        for (const QChar ch : text) {
            const ClockChar& metrics = clockChar(ch);
            const qreal advance = metrics.advance;
            const qreal step = ch.isDigit() ? cell : advance;
            const QPointF baseline(x + (step - advance) / 2, top + face.ascent);
            x += step;
            if (!metrics.glyph) {
                oneRun = false;
                break;
            }
            // A glyph whose ink (with its antialiasing) misses the repaint
            // is not drawn only to be clipped away.
            if (!repainted.isEmpty()
                && !metrics.ink.translated(baseline).adjusted(-2, -2, 2, 2).intersects(repainted))
                continue;
            glyphs.append(metrics.glyph);
            places.append(baseline);
        }
    }
    if (oneRun) {
        if (glyphs.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(face.raw);
        run.setRawData(glyphs.constData(), places.constData(), int(glyphs.size()));
        p.drawGlyphRun(QPointF(0, 0), run);
        return;
    }
    p.save();
    p.setFont(font);
    qreal x = rect.center().x() - width / 2;
    for (const QChar ch : text) {
        auto [at, made] = clockFace().laid.try_emplace(ch.unicode());
        if (made) {
            at->second.setText(QString(ch));
            at->second.setTextFormat(Qt::PlainText);
            at->second.setPerformanceHint(QStaticText::AggressiveCaching);
        }
        const ClockChar& metrics = clockChar(ch);
        const qreal advance = metrics.advance;
        const qreal step = ch.isDigit() ? cell : advance;
        const QPointF origin(x + (step - advance) / 2, top);
        // A glyph whose ink (with its antialiasing) misses the repaint is
        // not drawn only to be clipped away; its ink stands on the baseline.
        if (repainted.isEmpty()
            || metrics.ink.translated(origin.x(), origin.y() + face.ascent).adjusted(-2, -2, 2, 2).intersects(repainted))
            p.drawStaticText(origin, at->second);
        x += step;
    }
    p.restore();
}

void PillView::drawCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& ink)
{
    // As TextDrawing::drawLine (no shrinking), elided and laid out once per text and width.
    const QFont& font = captionFont();
    if (caption_.text != text || caption_.width != rect.width()) {
        caption_.text = text;
        caption_.width = rect.width();
        caption_.laid.setText(QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
        caption_.laid.setTextFormat(Qt::PlainText);
        caption_.laid.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    const QFontMetricsF metrics(font);
    p.save();
    p.setFont(font);
    p.setPen(ink);
    p.drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - metrics.height()) / 2), caption_.laid);
    p.restore();
}

const QImage& PillView::headImage(const QSizeF& side)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (side * ratio).toSize();
    if (!head_.isNull() && head_.size() == pixels && head_.devicePixelRatio() == ratio) return head_;
    const QImage source = NotchPictures::image("BexoNotchHead");
    if (source.isNull() || pixels.isEmpty()) {
        head_ = QImage();
        return head_;
    }
    // Scaled to fill the square, centred, and cut to its circle here: a
    // clip path at every paint would blend span by span, on Qt's threads.
    const QImage scaled = source.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage square = scaled.copy((scaled.width() - pixels.width()) / 2, (scaled.height() - pixels.height()) / 2,
        pixels.width(), pixels.height());
    square.setDevicePixelRatio(ratio);
    head_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    head_.setDevicePixelRatio(ratio);
    head_.fill(Qt::transparent);
    QPainter cut(&head_);
    cut.setRenderHint(QPainter::Antialiasing);
    cut.setRenderHint(QPainter::SmoothPixmapTransform);
    cut.setClipPath(Shapes::circle(QRectF(QPointF(0, 0), side)));
    cut.drawImage(QPointF(0, 0), square);
    cut.end();
    return head_;
}

void PillView::paintButton(QPainter& p, const QRectF& rect, const PillContent::Button& button)
{
    const QColor ink = ThemeColors::color(Swatches::ink, this);
    p.save();
    if (button.filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeColors::color(Swatches::paperCard, this));
        p.drawEllipse(rect);
    } else {
        const qreal inset = C::buttonBorder / 2;
        p.setPen(QPen(ink, C::buttonBorder));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
    }
    p.restore();
    Icons::draw(p, rect, button.systemImage, C::buttonSymbolSize, Weight::bold, ink);
}

void PillView::paintRinging(QPainter& p, const Timer& slot, const Layout& at)
{
    const QRectF bounds(0, 0, width(), C::height);
    p.fillPath(Shapes::capsule(bounds), ThemeColors::color(Swatches::coral, this));
    const QColor ink = ThemeColors::fromHex(C::ringingInk);

    QFont timesUp = timesUpFont();
    timesUp.setPixelSize(std::max(1, qRound(timesUp.pixelSize() * at.timeScale)));
    TextDrawing::drawLine(p, at.time, q(pillText("Time's up")), timesUp, ink);
    if (at.caption && at.caption->width() > 0)
        TextDrawing::drawLine(p, *at.caption, q(C::ringingName(slot)), ringingNameFont(), ink);

    const QRectF button = *at.ringingButton;
    p.fillPath(Shapes::capsule(button), ink);
    TextDrawing::drawLine(p, button, q(pillText(C::ringingAction(slot))), ringingButtonFont(),
        ThemeColors::fromHex(C::ringingButtonText), Qt::AlignCenter);
}

// ---- Pointer ----------------------------------------------------------------

void PillView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressAt_ = event->globalPosition();
    dragging_ = false;
    event->accept();
}

void PillView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressAt_) return;
    const QPointF d = event->globalPosition() - *pressAt_;
    if (!dragging_ && std::hypot(d.x(), d.y()) < C::dragMinimum) return;
    dragging_ = true;
    if (state_.onDrag) state_.onDrag(false);
}

void PillView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressAt_ || event->button() != Qt::LeftButton) return;
    pressAt_.reset();
    if (dragging_) {
        dragging_ = false;
        if (state_.onDrag) state_.onDrag(true);
        return;
    }
    tap(event->position());
}

bool PillView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        // Once the window's own handling (and its geometry) is done.
        QMetaObject::invokeMethod(
            this, [this] { followCover(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

bool PillView::hiddenUnderOurs() const
{
    const QWidget* own = window();
    if (!own->isVisible()) return false;
    const QRect mine = own->frameGeometry();
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        if (other == own || !other->isVisible()) continue;
        if (!(other->windowFlags() & Qt::WindowStaysOnTopHint) || other->testAttribute(Qt::WA_TranslucentBackground))
            continue;
        // Only a whole screen's window is surely above the pill.
        const QScreen* screen = other->screen();
        if (!screen || other->frameGeometry() != screen->geometry()) continue;
        if (other->frameGeometry().contains(mine)) return true;
    }
    return false;
}

void PillView::followCover()
{
    // Updates off while covered; on again they repaint the whole pill.
    const bool hidden = hiddenUnderOurs();
    if (hidden != updatesEnabled()) return;
    setUpdatesEnabled(!hidden);
}

bool PillView::event(QEvent* event)
{
    if (event->type() == QEvent::Resize) followOpacity();
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    const TimerModel::Slot slot = subject(model_);
    switch (slot ? targetAt(help->pos()) : Target::nothing) {
    case Target::time:
        tip = q(pillText("Open Bexo"));
        break;
    case Target::pause:
        tip = q(pillText(C::pauseButton(*slot).label));
        break;
    case Target::hide:
        tip = q(pillText(C::hideButton().label));
        break;
    default:
        break;
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

} // namespace bexo
