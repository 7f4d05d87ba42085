/*
 * Shows a message as a clickable rounded card whose height follows the wrapped text. Layout asks
 * for a height at a given width, and painting later wraps the same message inside the same
 * padding, so both must share one font and one padding value. A click runs the callback handed to
 * the constructor.
 */
#include "ui/settings/WarningRow.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

QFont messageFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

} // namespace

WarningRow::WarningRow(const QString& message, std::function<void()> openSettings, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , message_(message)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The button label is left empty because the text is painted by hand, so assistive tools get
    // the message from here.
    setAccessibleName(message);
    connect(this, &QAbstractButton::clicked, this, [openSettings = std::move(openSettings)] {
        // Calling an empty std::function would throw, so a row without a callback ignores the
        // click.
        if (openSettings) openSettings();
    });
}

int WarningRow::heightForWidth(int width) const
{
    const QFontMetricsF metrics(messageFont());
    // At width 320 the text wraps within 300; a text 30 high gives 30 + 20 = 50, while one 15 high
    // gives 35 and is raised to 36. The floor of 1 keeps the wrapping width positive in very
    // narrow rows.
    const QRectF text = metrics.boundingRect(
        QRectF(0, 0, std::max(1, width - 2 * kPadding), 10000), Qt::AlignLeft | Qt::TextWordWrap, message_);
    return std::max(kMinimumHeight, int(std::ceil(text.height())) + 2 * kPadding);
}

QSize WarningRow::sizeHint() const
{
    return { 320, heightForWidth(320) };
}

QPainterPath WarningRow::hitShape() const
{
    return Shapes::roundedRect(QRectF(rect()), 14);
}

void WarningRow::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::roundedRect(bounds, 14), ThemeColors::color(DesignTokens::Swatches::paperDeep, this));
    painter.setPen(ThemeColors::color(DesignTokens::Swatches::ink, this));
    painter.setFont(messageFont());
    // drawText takes the message as plain text: no markup is read.
    painter.drawText(bounds.adjusted(kPadding, kPadding, -kPadding, -kPadding),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, message_);
}

} // namespace bexo
