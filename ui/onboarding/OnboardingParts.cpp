/*
 * Holds the drawn pieces of the welcome flow: wrapped text, the art card, the progress dots,
 * choice buttons, a rolling number and two text buttons. Their movement comes from one shared
 * helper, which calls a step function with a position from 0 and ends with exactly 1. The widgets
 * that move are made in their new state and are then told the old one; they paint a mix of both
 * until the motion lands. Starting another motion stops the one before it.
 */
#include "ui/onboarding/OnboardingParts.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include "app/onboarding/OnboardingMotion.h"
#include "ui/cards/MascotArtLibrary.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace S = DesignTokens;

TrackedText::TrackedText(
    const QString& text, DesignTokens::FontRole font, qreal tracking, Tint color, int maxLines, QWidget* parent)
    : QWidget(parent)
    // A line feed in the text is a line break (the text layout breaks only
    // at a line separator).
    , text_(QString(text).replace(QChar('\n'), QChar::LineSeparator))
    , role_(font)
    , tracking_(tracking)
    , color_(std::move(color))
    , maxLines_(maxLines)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The height depends on the wrapping, so a layout has to ask heightForWidth instead of relying
    // on sizeHint alone.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The accessible name keeps the text as it was given, with its plain line feeds.
    setAccessibleName(text);
}

QFont TrackedText::font() const
{
    QFont font = Typefaces::font(role_);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking_);
    return font;
}

void TrackedText::setMinimumScale(qreal scale)
{
    // A scale of 1 turns shrinking off, and so does a line limit of 0 or less; fontAt then returns
    // the plain font.
    minimumScale_ = std::clamp<qreal>(scale, 0.1, 1);
    updateGeometry();
    update();
}

QFont TrackedText::fontAt(qreal width) const
{
    QFont base = font();
    if (maxLines_ <= 0 || minimumScale_ >= 1) return base;
    // Smaller in small steps until every line fits the limit.
    const int size = base.pixelSize();
    QFont f = base;
    // The 1e-9 makes up for rounding in the repeated subtraction, so the minimum scale itself is
    // still tried.
    for (qreal scale = 1; scale > minimumScale_ - 1e-9; scale -= 0.05) {
        f = base;
        f.setPixelSize(std::max(1, qRound(size * scale)));
        // The tracking shrinks with the letters; left at its full value it would look too wide or
        // too tight at small sizes.
        f.setLetterSpacing(QFont::AbsoluteSpacing, tracking_ * scale);
        // Every line fits when none more is laid than the limit allows.
        if (TextDrawing::lineCount(text_, f, width) <= maxLines_) return f;
    }
    return f;
}

// Uses the same fontAt and the same line limit as paintEvent, so the height reserved is the height
// drawn. A width of 0 or less is measured as 1.
int TrackedText::heightForWidth(int width) const
{
    const qreal w = std::max(1, width);
    return int(std::ceil(TextDrawing::height(text_, fontAt(w), w, maxLines_)));
}

QSize TrackedText::sizeHint() const
{
    // The width is measured with real line feeds put back in place of the separators, at the full,
    // unshrunk size.
    const int ideal
        = int(std::ceil(TextDrawing::idealWidth(QString(text_).replace(QChar::LineSeparator, QChar('\n')), font())));
    return { ideal, heightForWidth(ideal) };
}

void TrackedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    TextDrawing::drawWrapped(painter, rect(), text_, fontAt(width()), color_.resolve(this), maxLines_);
}

// Without a curve the position is eased in and out; with one, the curve gets the elapsed seconds
// and may return values beyond 1. The motion deletes itself when it stops, so a caller that keeps
// the result needs a pointer that clears itself. A motion stopped midway does not emit finished,
// so its step function never gets the final 1.
QVariantAnimation* runOnboardingMotion(
    QObject* owner, double seconds, std::function<void(qreal)> step, std::function<qreal(double)> curve)
{
    auto* motion = new QVariantAnimation(owner);
    motion->setStartValue(0.0);
    motion->setEndValue(1.0);
    // At least 1 ms, so that zero seconds still makes a real animation that finishes.
    motion->setDuration(std::max(1, int(std::lround(seconds * 1000))));
    QObject::connect(motion, &QVariantAnimation::valueChanged, owner, [step, curve, seconds](const QVariant& value) {
        const double fraction = value.toDouble();
        // The end is drawn once, when the animation finishes.
        if (fraction >= 1) return;
        step(curve ? curve(fraction * seconds) : OnboardingMotion::easeInOut(fraction));
    });
    // Lands exactly on the end, then the animation is gone: nothing keeps
    // ticking once it has settled.
    QObject::connect(motion, &QAbstractAnimation::finished, owner, [step] { step(1); });
    motion->start(QAbstractAnimation::DeleteWhenStopped);
    // The change always lands, even where nothing drives the animation
    // clock: a little after its time it is set to its end (and so stops).
    QTimer::singleShot(motion->duration() + 100, motion, [motion] { motion->setCurrentTime(motion->duration()); });
    return motion;
}

void fadeOnboardingWidget(QWidget* widget, bool in, double seconds, std::function<void()> done)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(in ? 0 : 1);
    widget->setGraphicsEffect(effect);
    // Giving the widget another effect deletes this one. The guard then turns null and the older
    // fade does nothing more, and does not call `done` either.
    QPointer<QGraphicsOpacityEffect> guard = effect;
    runOnboardingMotion(widget, seconds, [widget, guard, in, done](qreal eased) {
        if (!guard) return;
        if (eased < 1) {
            guard->setOpacity(in ? eased : 1 - eased);
            return;
        }
        // After fading in, the effect is dropped and the widget paints directly again. After
        // fading out it has to stay, at opacity 0, or the widget would be back at full strength.
        if (in) {
            widget->setGraphicsEffect(nullptr);
        } else {
            guard->setOpacity(0);
        }
        if (done) done();
    });
}

namespace {

// Not clamped, so an amount beyond 1 overshoots; mix(6, 16, 0.5) is 11.
qreal mix(qreal from, qreal to, qreal amount)
{
    return from + (to - from) * amount;
}

// Clamped, unlike mix, because colour channels outside 0 to 1 are not valid.
QColor blend(const QColor& from, const QColor& to, qreal amount)
{
    const qreal a = std::clamp<qreal>(amount, 0, 1);
    return QColor::fromRgbF(float(mix(from.redF(), to.redF(), a)), float(mix(from.greenF(), to.greenF(), a)),
        float(mix(from.blueF(), to.blueF(), a)), float(mix(from.alphaF(), to.alphaF(), a)));
}

} // namespace

OnboardingArtCard::OnboardingArtCard(
    int height, DesignTokens::Swatch fill, bool showsMascot, std::string picture, std::string symbol, QWidget* parent)
    : QWidget(parent)
    , look_ { height, fill, showsMascot, std::move(picture), std::move(symbol) }
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Call it on a card that already has its new look. The card jumps back to the old height and grows
// or shrinks from there: from 200 to 120 it is 180 high at a position of 0.25.
void OnboardingArtCard::animateFrom(const Look& previous, bool crossFade, double seconds)
{
    if (motion_) motion_->stop();
    previous_ = previous;
    crossFade_ = crossFade;
    progress_ = 0;
    setFixedHeight(previous.height);
    motion_ = runOnboardingMotion(this, seconds, [this](qreal eased) {
        progress_ = eased;
        // Having no previous look is what marks the card as settled, so it is cleared before the
        // height is worked out and lands exactly on look_.height.
        if (eased >= 1) previous_.reset();
        const int height = previous_ ? int(std::lround(mix(previous_->height, look_.height, eased))) : look_.height;
        // setFixedHeight makes the layout run again, so it is called only when the rounded height
        // is really new.
        if (height != this->height() || minimumHeight() != height) setFixedHeight(height);
        update();
    });
}

bool OnboardingArtCard::animating() const
{
    return motion_ && motion_->state() == QAbstractAnimation::Running;
}

void OnboardingArtCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    const QColor fill = ThemeColors::color(look_.fill, this);
    painter.fillPath(Shapes::roundedRect(bounds, 18),
        previous_ ? blend(ThemeColors::color(previous_->fill, this), fill, progress_) : fill);
    // Without the cross-fade the new art stands at full strength from the start, while the fill
    // and the height still change gradually.
    if (previous_ && crossFade_) {
        // The old art fades out as the new one fades in.
        drawArt(painter, bounds, *previous_, 1 - progress_);
        drawArt(painter, bounds, look_, progress_);
        return;
    }
    drawArt(painter, bounds, look_, 1);
}

// An opacity of 0 or less draws nothing. A card without the mascot shows its symbol, and a picture
// the library doesn't have leaves just the fill.
void OnboardingArtCard::drawArt(QPainter& painter, const QRectF& bounds, const Look& look, qreal opacity)
{
    if (opacity <= 0) return;
    painter.save();
    painter.setOpacity(std::min<qreal>(1, opacity));
    if (!look.showsMascot) {
        Icons::draw(painter, bounds, look.symbol, 34, S::Weight::semibold, ThemeColors::color(S::Swatches::ink, this));
        painter.restore();
        return;
    }
    if (const auto art = MascotArtLibrary::image(look.picture)) {
        // Fitted into the card's height less 10 points above and below.
        const QSizeF natural = art->defaultSize().isEmpty() ? QSizeF(1, 1) : QSizeF(art->defaultSize());
        const qreal height = std::max<qreal>(1, bounds.height() - 20);
        // The height is tried first and the width limits it. On a card of 300 by 160, art of 400
        // by 100 would be 560 wide at a height of 140, so it gets 280 by 70.
        const qreal width = std::min(bounds.width() - 20, height * natural.width() / natural.height());
        const qreal fittedHeight = width * natural.height() / natural.width();
        art->render(&painter,
            QRectF(bounds.center().x() - width / 2, bounds.center().y() - fittedHeight / 2, width, fittedHeight));
    }
    painter.restore();
}

OnboardingProgress::OnboardingProgress(int count, int current, const QString& label, QWidget* parent)
    : QWidget(parent)
    , count_(count)
    , current_(current)
    , previous_(current)
{
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(label);
    // The capsules are drawn; the row reads as "Step 2 of 9".
    KitAccessibility::setRole(this, QAccessible::StaticText);
}

void OnboardingProgress::animateFrom(int previous, double seconds)
{
    if (motion_) motion_->stop();
    previous_ = previous;
    progress_ = 0;
    motion_ = runOnboardingMotion(this, seconds, [this](qreal eased) {
        progress_ = eased;
        update();
    });
}

bool OnboardingProgress::animating() const
{
    return motion_ && motion_->state() == QAbstractAnimation::Running;
}

void OnboardingProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal gap = 6;
    // Each capsule between its width (and colour) of the old step and of
    // this one.
    const auto wideness = [this](int i) {
        // A dot that is neither the old nor the new step stays at 0; the old one goes from 1 to 0
        // while the new one goes from 0 to 1.
        return mix(i == previous_ ? 1.0 : 0.0, i == current_ ? 1.0 : 0.0, progress_);
    };
    qreal total = gap * (count_ - 1);
    // With 9 dots this is 8 × 6 for the gaps, 8 × 6 for the small dots and 16 for the wide one,
    // 112 in all. One dot loses what the other gains, so the sum holds during the motion and the
    // row doesn't shift sideways.
    for (int i = 0; i < count_; ++i) total += mix(6, 16, wideness(i));
    qreal x = (width() - total) / 2;
    const QColor ink = ThemeColors::color(S::Swatches::ink, this);
    const QColor line = ThemeColors::color(S::Swatches::lineStrong, this);
    for (int i = 0; i < count_; ++i) {
        const qreal amount = wideness(i);
        const qreal w = mix(6, 16, amount);
        painter.fillPath(Shapes::capsule(QRectF(x, 0, w, 6)), blend(line, ink, amount));
        x += w + gap;
    }
}

// chosenLook_ is what is painted, from 0 to 1, and is kept apart from the checked state so that it
// can lag behind it. The base class gets an empty label because `paint` draws the content.
ChoiceButton::ChoiceButton(bool chosen, qreal radius, int minimumHeight, Painter paint, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , radius_(radius)
    , minimumHeight_(minimumHeight)
    , paint_(std::move(paint))
    , chosenLook_(chosen ? 1 : 0)
{
    // Checked is how assistive technology hears "selected".
    setCheckable(true);
    setChecked(chosen);
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click shows the new choice at once unless a blend runs.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        // During a blend the look is left alone; the blend reads the checked state itself and
        // would overwrite the value at its next step.
        if (!animating()) chosenLook_ = on ? 1 : 0;
    });
}

QSize ChoiceButton::sizeHint() const
{
    return { 60, minimumHeight_ };
}

void ChoiceButton::blendFrom(bool wasChosen, double seconds)
{
    if (motion_) motion_->stop();
    const qreal from = wasChosen ? 1 : 0;
    chosenLook_ = from;
    motion_ = runOnboardingMotion(this, seconds, [this, from](qreal eased) {
        // isChecked() is read at each step, so a click in the middle of a blend changes its target
        // and it still lands on the real state.
        chosenLook_ = mix(from, isChecked() ? 1 : 0, eased);
        update();
    });
}

bool ChoiceButton::animating() const
{
    return motion_ && motion_->state() == QAbstractAnimation::Running;
}

QPainterPath ChoiceButton::hitShape() const
{
    return Shapes::roundedRect(QRectF(rect()), radius_);
}

void ChoiceButton::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The content takes the opposite colour of the fill: ink on a card-coloured ground at 0, paper
    // on ink at 1.
    const qreal on = chosenLook_;
    painter.fillPath(Shapes::roundedRect(bounds, radius_),
        blend(ThemeColors::color(S::Swatches::paperCard, this), ThemeColors::color(S::Swatches::ink, this), on));
    if (paint_)
        paint_(painter, bounds,
            blend(ThemeColors::color(S::Swatches::ink, this), ThemeColors::color(S::Swatches::paper, this), on));
}

// The label holds the new number from the start. As long as previous_ equals value_ the count is
// at rest and KitLabel does the painting.
RollingCount::RollingCount(int value, QWidget* parent)
    : KitLabel(QString::number(value),
        [] {
            Look look;
            look.font = S::Fonts::display(30, S::Weight::heavy, S::TextStyle::title);
            look.color = S::Swatches::ink;
            look.singleLine = true;
            look.alignment = Qt::AlignHCenter;
            return look;
        }(),
        parent)
    , value_(value)
    , previous_(value)
{
}

void RollingCount::rollFrom(int previous)
{
    if (motion_) motion_->stop();
    if (previous == value_) return;
    previous_ = previous;
    progress_ = 0;
    const OnboardingMotion::Animation spring = OnboardingMotion::countChange();
    motion_ = runOnboardingMotion(
        this, spring.seconds,
        [this](qreal position) {
            progress_ = position;
            // The first position at or past 1 ends the roll, so the part where the spring
            // overshoots is not drawn.
            if (position >= 1) previous_ = value_;
            update();
        },
        [spring](double seconds) {
            return seconds >= spring.seconds ? 1.0
                                             : OnboardingMotion::spring(seconds, spring.response, spring.dampingFraction);
        });
}

bool RollingCount::animating() const
{
    return motion_ && motion_->state() == QAbstractAnimation::Running;
}

void RollingCount::paintEvent(QPaintEvent* event)
{
    if (previous_ == value_) {
        KitLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = Typefaces::font(look().font);
    const QColor color = look().color.resolve(this);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QString now = QString::number(value_);
    const QString was = QString::number(previous_);
    // Larger numbers come up from below, smaller ones down from above.
    const qreal travel = metrics.height() * 0.6 * (value_ > previous_ ? 1 : -1);
    const qreal p = progress_;
    // Centres the line from ascent to descent: with a height of 40, an ascent of 28 and a descent
    // of 8, the baseline is at 30.
    const qreal baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    const auto draw = [&](const QString& text, qreal left, qreal dy, qreal opacity) {
        if (opacity <= 0) return;
        QColor c = color;
        c.setAlphaF(float(color.alphaF() * std::min<qreal>(1, opacity)));
        painter.setPen(c);
        painter.drawText(QPointF(left, baseline + dy), text);
    };
    const auto leftOf = [&](const QString& text) { return (width() - metrics.horizontalAdvance(text)) / 2; };
    // From 9 to 10 the digits can't be paired by place, so the whole numbers roll, each centred by
    // its own width.
    if (now.size() != was.size()) {
        draw(was, leftOf(was), -travel * p, 1 - p);
        draw(now, leftOf(now), travel * (1 - p), p);
        return;
    }
    // Same number of digits: the ones that stay, stay.
    qreal x = leftOf(now);
    for (qsizetype i = 0; i < now.size(); ++i) {
        const QString digit = now.mid(i, 1);
        // From 24 to 25 the 2 is drawn in place and only 4 and 5 move.
        if (now[i] == was[i]) {
            draw(digit, x, 0, 1);
        } else {
            draw(was.mid(i, 1), x, -travel * p, 1 - p);
            draw(digit, x, travel * (1 - p), p);
        }
        // The old digit is drawn at the new digit's place too, so the step follows the new number
        // alone.
        x += metrics.horizontalAdvance(digit);
    }
}

PlainTextButton::PlainTextButton(const QString& title, DesignTokens::FontRole font, DesignTokens::Swatch color, QWidget* parent)
    : PressScaleButton(
        [&] {
            ButtonLabel label = ButtonLabel::textOnly(title, font);
            label.color = color;
            return label;
        }(),
        parent)
{
    setAccessibleName(title);
}

SkipPill::SkipPill(const QString& title, QWidget* parent)
    : PressScaleButton(
        ButtonLabel::textOnly(title, S::Fonts::text(12, S::Weight::semibold, S::TextStyle::body)), parent)
{
    setAccessibleName(title);
    // The size is fixed once from the title, so placing the pill by its width works without a
    // layout.
    setFixedSize(sizeHint());
}

QSize SkipPill::sizeHint() const
{
    // 10 points on each side of the title: one 24.3 wide gives 25 + 20 = 45.
    return { int(std::ceil(label().idealSize().width())) + 20, 26 };
}

// The same capsule that paintContent fills; change both together, or the pill would respond to a
// shape other than the one it shows.
QPainterPath SkipPill::hitShape() const
{
    return Shapes::capsule(QRectF(rect()));
}

void SkipPill::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(S::Swatches::paperCard, this));
    label().draw(painter, bounds, ThemeColors::color(S::Swatches::inkSoft, this));
}

} // namespace bexo
