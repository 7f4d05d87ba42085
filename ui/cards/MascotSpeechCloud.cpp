/*
 * Draws a speech bubble picture with a short text fitted inside it. SpeechCloudLayout turns the
 * text and the cap into a size, an art name and insets; the constructor, sizeHint and paintEvent
 * each work it out again from the same stored values, so they agree.
 */
#include "ui/cards/MascotSpeechCloud.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QSvgRenderer>

#include "app/cards/MascotGeometry.h"
#include "ui/cards/MascotArtLibrary.h"
#include "ui/design/Typefaces.h"
#include "ui/popover/FittedText.h"

namespace bexo {

namespace {

SpeechCloudLayout layoutOf(const QString& text, qreal cap)
{
    return SpeechCloudLayout::of(text.toStdString(), cap);
}

// The subheadline's semibold system face (11 points on the desktop);
// Linux has no rounded design of it.
QFont cloudFont()
{
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

MascotSpeechCloud::MascotSpeechCloud(QString text, QColor ink, int maxLines, qreal cap, qreal minimumScale, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , ink_(std::move(ink))
    , maxLines_(maxLines)
    , cap_(cap)
    , minimumScale_(minimumScale)
{
    setAccessibleName(text_);
    const SpeechCloudLayout layout = layoutOf(text_, cap_);
    setFixedSize(int(std::ceil(layout.width)), int(std::ceil(layout.height)));
}

QSize MascotSpeechCloud::sizeHint() const
{
    const SpeechCloudLayout layout = layoutOf(text_, cap_);
    return QSize(int(std::ceil(layout.width)), int(std::ceil(layout.height)));
}

void MascotSpeechCloud::paintEvent(QPaintEvent*)
{
    const SpeechCloudLayout layout = layoutOf(text_, cap_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bubble(0, 0, layout.width, layout.height);
    if (const auto art = MascotArtLibrary::image(layout.art)) {
        // The renderer is shared through the library and MascotStillView sets another mode on its
        // pictures, so the mode is set before each render.
        art->setAspectRatioMode(Qt::KeepAspectRatio);
        art->render(&painter, bubble);
    }
    const QRectF inside = bubble.adjusted(layout.leading, layout.top, -layout.trailing, -layout.bottom);
    // Shrink, in small steps down to the minimum scale, until the lines fit.
    QFont font = cloudFont();
    const int full = font.pixelSize();
    // With a minimum of 0.8 the scales are 1, 0.95, 0.9, 0.85 and 0.8, giving 11, 10, 10, 9 and 9
    // pixels. The 1e-9 keeps the last step when repeated subtraction lands just under the minimum.
    // If nothing fits, the last size tried stays.
    for (qreal scale = 1; scale >= minimumScale_ - 1e-9; scale -= 0.05) {
        font.setPixelSize(std::max(1, qRound(full * scale)));
        const QStringList lines = FittedText::lines(text_, font, inside.width(), Qt::AlignHCenter);
        if (lines.size() <= maxLines_ && FittedText::height(text_, font, inside.width()) <= inside.height()) break;
    }
    // Capped to the inset area, so centring cannot start the text above its top.
    const qreal height = std::min<qreal>(FittedText::height(text_, font, inside.width()), inside.height());
    const QRectF text(inside.left(), inside.center().y() - height / 2, inside.width(), height);
    painter.setClipRect(inside.adjusted(0, -2, 0, 2));
    FittedText::draw(painter, text, text_, font, ink_, Qt::AlignHCenter);
}

} // namespace bexo
