/*
 * Paints a capsule button whose one or two lines of text sit centred in it. The constructor turns
 * the button kind, the optional copy and the tint into a label, accessible texts and a colour;
 * sizeHint() and paintButton() then measure with the same two fonts, so the size asked for matches
 * what is drawn. Sizes and opacities come from ReminderButtonLook, while hover and press arrive as
 * amounts from KitButton.
 */
#include "ui/screens/QuietButton.h"

#include <cmath>

#include <QPainter>

#include "app/reminders/ReminderButtonLook.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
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
    : KitButton(ButtonLabel::textOnly(QString::fromStdString(reminderButtonTitle(button)),
                     DesignTokens::Fonts::text(Look::fontSize, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body)),
        parent)
    , button_(button)
    , copy_(std::move(copy))
    , tint_(ThemeColors::fromHex(tint))
{
    setFocusPolicy(Qt::NoFocus);
    // Reads the member copy_, as the parameter has been moved from by now.
    setAccessibleName(QString::fromStdString(Look::spokenLabel(button_, copy_)));
    if (const auto hint = Look::spokenHint(copy_)) setAccessibleDescription(QString::fromStdString(*hint));
    // With `this` as the context, Qt drops the connection when the button is destroyed.
    connect(&DisplayAccess::shared(), &DisplayAccess::changed, this, [this] { update(); });
}

QFont QuietButton::titleFont() const
{
    return Typefaces::font(
        DesignTokens::Fonts::text(Look::fontSize, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

QFont QuietButton::detailFont() const
{
    return Typefaces::font(
        DesignTokens::Fonts::text(Look::detailFontSize, DesignTokens::Weight::medium, DesignTokens::TextStyle::body));
}

QSize QuietButton::sizeHint() const
{
    double width = TextDrawing::idealWidth(label().text, titleFont());
    if (copy_) width = std::max(width, TextDrawing::idealWidth(QString::fromStdString(copy_->detail), detailFont()));
    // The text width is rounded up before the padding is added, so 80.2 counts as 81 and the cut
    // to int takes nothing from the text.
    width = std::max(Look::minimumWidth, std::ceil(width) + 2 * Look::horizontalPadding);
    return QSize(int(width), int(Look::height(hasCopy())));
}

QPainterPath QuietButton::hitShape() const
{
    return Shapes::capsule(QRectF(rect()));
}

void QuietButton::paintButton(QPainter& painter)
{
    const bool contrast = DrawPreferences::increasedContrast(this);
    const QRectF bounds(rect());
    const QPainterPath capsule = Shapes::capsule(bounds);
    const double pressed = 0.12 * pressAmount();
    // Hover adds up to 0.15 and a press takes up to 0.12 away: with both amounts at 1 the fill is
    // 0.03 above its resting opacity.
    painter.fillPath(capsule, withAlpha(Qt::white, Look::fillOpacity(contrast) + 0.15 * hoverAmount() - pressed));
    const Look::Border border = Look::border(contrast);
    const QColor edge = border.tinted ? withAlpha(tint_, border.opacity) : withAlpha(Qt::white, border.opacity);
    // Inside the capsule: half a point in from the edge.
    const double inset = Look::borderWidth / 2;
    // A stroke is centred on its path, so without the inset its outer half would fall outside the
    // widget and be cut off.
    painter.strokePath(
        Shapes::capsule(bounds.adjusted(inset, inset, -inset, -inset)), QPen(edge, Look::borderWidth));

    const QRectF inner = bounds.adjusted(Look::horizontalPadding, 0, -Look::horizontalPadding, 0);
    const QFontMetricsF title(titleFont());
    if (!copy_) {
        TextDrawing::drawLine(painter, inner, label().text, titleFont(), tint_, Qt::AlignCenter);
        return;
    }
    const QFontMetricsF detail(detailFont());
    const double spacing = 1;
    const double total = title.height() + spacing + detail.height();
    // Both lines are centred as one block: heights of 20 and 14 make 35 with the gap, so the title
    // starts 17.5 above the middle.
    const double top = bounds.center().y() - total / 2;
    TextDrawing::drawLine(painter, QRectF(inner.left(), top, inner.width(), title.height()), label().text, titleFont(),
        tint_, Qt::AlignCenter);
    TextDrawing::drawLine(painter, QRectF(inner.left(), top + title.height() + spacing, inner.width(), detail.height()),
        QString::fromStdString(copy_->detail), detailFont(), tint_, Qt::AlignCenter, Look::detailMinimumScale);
}

} // namespace bexo
