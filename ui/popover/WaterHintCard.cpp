/*
 * Paints a rounded card with an optional picture at the left and wrapped text beside it. The
 * picture's name is chosen once at construction, and textLeft, heightForWidth and paintEvent all
 * depend on whether it is empty. heightForWidth and paintEvent work out the text width the same
 * way, so the height a layout is asked for matches what is drawn.
 */
#include "ui/popover/WaterHintCard.h"

#include <cmath>

#include <QPainter>
#include <QSvgRenderer>

#include "app/popover/PopoverTexts.h"
#include "ui/cards/MascotArtLibrary.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

// The glass when it ships, else the break still.
std::string pickArt()
{
    for (const char* name : { "bexo-water-glass", "bexo-break" })
        if (MascotArtLibrary::image(name)) return name;
    return {};
}

} // namespace

WaterHintCard::WaterHintCard(QWidget* parent)
    : QWidget(parent)
    , text_(QString::fromStdString(popoverText("Notifications are off, so the water reminder stayed quiet.")))
    , art_(pickArt())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(text_);
}

QFont WaterHintCard::textFont() const
{
    return Typefaces::font(DesignTokens::Fonts::text(12, DesignTokens::Weight::medium, DesignTokens::TextStyle::body));
}

qreal WaterHintCard::textLeft() const
{
    // With art the text starts at 10 + 36 + 8 = 54, without it at 10.
    return kPadding + (art_.empty() ? 0 : kArtWidth + kSpacing);
}

int WaterHintCard::heightForWidth(int width) const
{
    // At 320 wide with art this leaves 320 - 54 - 10 = 256; the floor of 1 covers widths narrower
    // than the margins.
    const qreal textWidth = std::max<qreal>(1, width - textLeft() - kPadding);
    // The picture sets the least height: text lower than 33.75 gives 34 + 20 = 54.
    const qreal content
        = std::max<qreal>(art_.empty() ? 0 : kArtHeight, TextDrawing::height(text_, textFont(), textWidth));
    return int(std::ceil(content)) + 2 * kPadding;
}

QSize WaterHintCard::sizeHint() const
{
    return { 320, heightForWidth(320) };
}

void WaterHintCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    painter.fillPath(Shapes::roundedRect(bounds, 14), ThemeColors::color(DesignTokens::Swatches::paperCard, this));
    if (const auto art = art_.empty() ? nullptr : MascotArtLibrary::image(art_)) {
        // Scaled to fit its frame, centred in it.
        const QSizeF natural
            = art->defaultSize().isEmpty() ? QSizeF(kArtWidth, kArtHeight) : QSizeF(art->defaultSize());
        // The smaller ratio wins: art of 72 by 90 scales by min(0.5, 0.375) to 27 by 33.75. An
        // empty default size was replaced by the frame's above, so neither division is by zero.
        const qreal scale = std::min(kArtWidth / natural.width(), kArtHeight / natural.height());
        const QSizeF drawn = natural * scale;
        const QRectF frame(kPadding, (height() - kArtHeight) / 2, kArtWidth, kArtHeight);
        art->setAspectRatioMode(Qt::KeepAspectRatio);
        art->render(&painter,
            QRectF(frame.center().x() - drawn.width() / 2, frame.center().y() - drawn.height() / 2, drawn.width(),
                drawn.height()));
    }
    const qreal left = textLeft();
    const qreal textWidth = std::max<qreal>(1, width() - left - kPadding);
    const qreal textHeight = TextDrawing::height(text_, textFont(), textWidth);
    TextDrawing::drawWrapped(painter, QRectF(left, (height() - textHeight) / 2, textWidth, textHeight), text_, textFont(),
        ThemeColors::color(DesignTokens::Swatches::inkSoft, this));
}

} // namespace bexo
