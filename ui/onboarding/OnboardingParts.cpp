#include "ui/onboarding/OnboardingParts.h"

#include <cmath>

#include <QPainter>
#include <QSvgRenderer>

#include "ui/cards/BexoArt.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftIcons.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

namespace S = BexoSoft;

TrackedText::TrackedText(
    const QString& text, BexoSoft::FontRole font, qreal tracking, SoftTint color, int maxLines, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , role_(font)
    , tracking_(tracking)
    , color_(std::move(color))
    , maxLines_(maxLines)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text);
}

QFont TrackedText::font() const
{
    QFont font = SoftTypeface::font(role_);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking_);
    return font;
}

int TrackedText::heightForWidth(int width) const
{
    return int(std::ceil(SoftText::height(text_, font(), std::max(1, width), maxLines_)));
}

QSize TrackedText::sizeHint() const
{
    const int ideal = int(std::ceil(SoftText::idealWidth(text_, font())));
    return { ideal, heightForWidth(ideal) };
}

void TrackedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SoftText::drawWrapped(painter, rect(), text_, font(), color_.resolve(this), maxLines_);
}

OnboardingArtCard::OnboardingArtCard(
    int height, BexoSoft::Swatch fill, bool showsMascot, std::string picture, std::string symbol, QWidget* parent)
    : QWidget(parent)
    , fill_(fill)
    , showsMascot_(showsMascot)
    , picture_(std::move(picture))
    , symbol_(std::move(symbol))
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OnboardingArtCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    painter.fillPath(SoftShape::roundedRect(bounds, 18), SoftColors::color(fill_, this));
    if (!showsMascot_) {
        SoftIcons::draw(painter, bounds, symbol_, 34, S::Weight::semibold, SoftColors::color(S::Swatches::ink, this));
        return;
    }
    const auto art = BexoArt::image(picture_);
    if (!art) return;
    // Fitted into the card's height less 10 points above and below.
    const QSizeF natural = art->defaultSize().isEmpty() ? QSizeF(1, 1) : QSizeF(art->defaultSize());
    const qreal height = std::max<qreal>(1, bounds.height() - 20);
    const qreal width = std::min(bounds.width() - 20, height * natural.width() / natural.height());
    const qreal fittedHeight = width * natural.height() / natural.width();
    art->render(
        &painter, QRectF(bounds.center().x() - width / 2, bounds.center().y() - fittedHeight / 2, width, fittedHeight));
}

OnboardingProgress::OnboardingProgress(int count, int current, const QString& label, QWidget* parent)
    : QWidget(parent)
    , count_(count)
    , current_(current)
{
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(label);
}

void OnboardingProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal gap = 6;
    qreal total = gap * (count_ - 1);
    for (int i = 0; i < count_; ++i) total += i == current_ ? 16 : 6;
    qreal x = (width() - total) / 2;
    for (int i = 0; i < count_; ++i) {
        const bool now = i == current_;
        const qreal w = now ? 16 : 6;
        painter.fillPath(SoftShape::capsule(QRectF(x, 0, w, 6)),
            SoftColors::color(now ? S::Swatches::ink : S::Swatches::lineStrong, this));
        x += w + gap;
    }
}

ChoiceButton::ChoiceButton(bool chosen, qreal radius, int minimumHeight, Painter paint, QWidget* parent)
    : PressScaleButton(SoftButtonLabel {}, parent)
    , radius_(radius)
    , minimumHeight_(minimumHeight)
    , paint_(std::move(paint))
{
    // Checked is how assistive technology hears "selected".
    setCheckable(true);
    setChecked(chosen);
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ChoiceButton::sizeHint() const
{
    return { 60, minimumHeight_ };
}

QPainterPath ChoiceButton::hitShape() const
{
    return SoftShape::roundedRect(QRectF(rect()), radius_);
}

void ChoiceButton::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    painter.fillPath(SoftShape::roundedRect(bounds, radius_),
        SoftColors::color(on ? S::Swatches::ink : S::Swatches::paperCard, this));
    if (paint_) paint_(painter, bounds, SoftColors::color(on ? S::Swatches::paper : S::Swatches::ink, this));
}

PlainTextButton::PlainTextButton(const QString& title, BexoSoft::FontRole font, BexoSoft::Swatch color, QWidget* parent)
    : PressScaleButton(
        [&] {
            SoftButtonLabel label = SoftButtonLabel::textOnly(title, font);
            label.color = color;
            return label;
        }(),
        parent)
{
    setAccessibleName(title);
}

SkipPill::SkipPill(const QString& title, QWidget* parent)
    : PressScaleButton(
        SoftButtonLabel::textOnly(title, S::Fonts::text(12, S::Weight::semibold, S::TextStyle::body)), parent)
{
    setAccessibleName(title);
    setFixedSize(sizeHint());
}

QSize SkipPill::sizeHint() const
{
    return { int(std::ceil(label().idealSize().width())) + 20, 26 };
}

QPainterPath SkipPill::hitShape() const
{
    return SoftShape::capsule(QRectF(rect()));
}

void SkipPill::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(SoftShape::capsule(bounds), SoftColors::color(S::Swatches::paperCard, this));
    label().draw(painter, bounds, SoftColors::color(S::Swatches::inkSoft, this));
}

} // namespace bexo
