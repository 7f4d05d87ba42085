#include "ui/settings/WarningRow.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

namespace {

QFont messageFont()
{
    return SoftTypeface::font(DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

} // namespace

WarningRow::WarningRow(const QString& message, std::function<void()> openSettings, QWidget* parent)
    : PressScaleButton(SoftButtonLabel {}, parent)
    , message_(message)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(message);
    connect(this, &QAbstractButton::clicked, this, [openSettings = std::move(openSettings)] {
        if (openSettings) openSettings();
    });
}

int WarningRow::heightForWidth(int width) const
{
    const QFontMetricsF metrics(messageFont());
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
    return SoftShape::roundedRect(QRectF(rect()), 14);
}

void WarningRow::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(SoftShape::roundedRect(bounds, 14), SoftColors::color(DesignTokens::Swatches::paperDeep, this));
    painter.setPen(SoftColors::color(DesignTokens::Swatches::ink, this));
    painter.setFont(messageFont());
    // drawText takes the message as plain text: no markup is read.
    painter.drawText(bounds.adjusted(kPadding, kPadding, -kPadding, -kPadding),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, message_);
}

} // namespace bexo
