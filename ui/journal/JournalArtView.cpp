/*
 * Finds a picture by name once, in the constructor, and paints it centred and in proportion on
 * each paint. The lookup tries a PNG first, then an SVG, and paintEvent tests them in the same
 * order before it falls back to the symbol.
 */
#include "ui/journal/JournalArtView.h"

#include <QPainter>
#include <QSvgRenderer>

#include "core/mascot/MascotArtFile.h"
#include "ui/cards/MascotArtLibrary.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

// Shared by the minimum size and the drawing of the symbol; the two must agree or the symbol would
// not fit its view.
constexpr qreal kSymbolPoints = 17;

// The largest rectangle of `size`'s proportions centred in `frame`.
QRectF fitted(const QSizeF& size, const QRectF& frame)
{
    // An empty size has no proportions to keep, so the frame is used whole. Otherwise a 200 by 100
    // picture in a 28 by 28 frame becomes 28 by 14, with its top at 14 - 7 = 7.
    if (size.isEmpty()) return frame;
    const QSizeF scaled = size.scaled(frame.size(), Qt::KeepAspectRatio);
    return QRectF(frame.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
}

} // namespace

JournalArtView::JournalArtView(const std::string& name, QWidget* parent)
    : QWidget(parent)
{
    // Clicks pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const auto png = MascotArtFile::url(Typefaces::resourceDirectory(), name, "png"))
        image_ = QImage(QString::fromStdString(png->string()));
    // QImage is null both when no PNG was found and when the file could not be decoded, so either
    // case goes on to the SVG.
    if (image_.isNull()) svg_ = MascotArtLibrary::image(name);
    const int side = int(Icons::side(kSymbolPoints) + 0.5);
    // Must come after both lookups, since hasPicture() reads their results. A picture scales down
    // with its frame and needs almost no minimum; the symbol is drawn at one size and needs its
    // full side.
    setMinimumSize(hasPicture() ? QSize(1, 1) : QSize(side, side));
}

void JournalArtView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    if (!image_.isNull()) {
        p.drawImage(fitted(image_.size(), frame), image_);
    } else if (svg_) {
        svg_->render(&p, fitted(svg_->defaultSize(), frame));
    } else {
        const qreal side = Icons::side(kSymbolPoints);
        const QRectF symbol(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        Icons::draw(p, symbol, "face.smiling", kSymbolPoints, DesignTokens::Weight::regular,
            ThemeColors::color(DesignTokens::Swatches::ink, this));
    }
}

JournalArtView* computerArt(const std::string& name, QWidget* parent)
{
    return new JournalArtView(name, parent);
}

} // namespace bexo
