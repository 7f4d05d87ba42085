#include "ui/screens/QuietButton.h"

#include <cmath>

#include <QPainter>

#include "app/reminders/ReminderButtonLook.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftEnvironment.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"
#include "ui/popover/DisplayAccess.h"

namespace bexo {

namespace {

using Look = ReminderButtonLook;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

QuietButton::QuietButton(
    ReminderScreenButton button, std::optional<ReminderControlCopy> copy, std::uint32_t tint, QWidget* parent)
    : SoftButton(SoftButtonLabel::textOnly(QString::fromStdString(reminderButtonTitle(button)),
                     DesignTokens::Fonts::text(Look::fontSize, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body)),
        parent)
    , button_(button)
    , copy_(std::move(copy))
    , tint_(SoftColors::fromHex(tint))
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromStdString(Look::spokenLabel(button_, copy_)));
    if (const auto hint = Look::spokenHint(copy_)) setAccessibleDescription(QString::fromStdString(*hint));
    connect(&DisplayAccess::shared(), &DisplayAccess::changed, this, [this] { update(); });
}

QFont QuietButton::titleFont() const
{
    return SoftTypeface::font(
        DesignTokens::Fonts::text(Look::fontSize, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

QFont QuietButton::detailFont() const
{
    return SoftTypeface::font(
        DesignTokens::Fonts::text(Look::detailFontSize, DesignTokens::Weight::medium, DesignTokens::TextStyle::body));
}

QSize QuietButton::sizeHint() const
{
    double width = SoftText::idealWidth(label().text, titleFont());
    if (copy_) width = std::max(width, SoftText::idealWidth(QString::fromStdString(copy_->detail), detailFont()));
    width = std::max(Look::minimumWidth, std::ceil(width) + 2 * Look::horizontalPadding);
    return QSize(int(width), int(Look::height(hasCopy())));
}

QPainterPath QuietButton::hitShape() const
{
    return SoftShape::capsule(QRectF(rect()));
}

void QuietButton::paintButton(QPainter& painter)
{
    const bool contrast = SoftEnvironment::increasedContrast(this);
    const QRectF bounds(rect());
    const QPainterPath capsule = SoftShape::capsule(bounds);
    const double pressed = 0.12 * pressAmount();
    painter.fillPath(capsule, withAlpha(Qt::white, Look::fillOpacity(contrast) + 0.15 * hoverAmount() - pressed));
    const Look::Border border = Look::border(contrast);
    const QColor edge = border.tinted ? withAlpha(tint_, border.opacity) : withAlpha(Qt::white, border.opacity);
    // Inside the capsule: half a point in from the edge.
    const double inset = Look::borderWidth / 2;
    painter.strokePath(
        SoftShape::capsule(bounds.adjusted(inset, inset, -inset, -inset)), QPen(edge, Look::borderWidth));

    const QRectF inner = bounds.adjusted(Look::horizontalPadding, 0, -Look::horizontalPadding, 0);
    const QFontMetricsF title(titleFont());
    if (!copy_) {
        SoftText::drawLine(painter, inner, label().text, titleFont(), tint_, Qt::AlignCenter);
        return;
    }
    const QFontMetricsF detail(detailFont());
    const double spacing = 1;
    const double total = title.height() + spacing + detail.height();
    const double top = bounds.center().y() - total / 2;
    SoftText::drawLine(painter, QRectF(inner.left(), top, inner.width(), title.height()), label().text, titleFont(),
        tint_, Qt::AlignCenter);
    SoftText::drawLine(painter, QRectF(inner.left(), top + title.height() + spacing, inner.width(), detail.height()),
        QString::fromStdString(copy_->detail), detailFont(), tint_, Qt::AlignCenter, Look::detailMinimumScale);
}

} // namespace bexo
