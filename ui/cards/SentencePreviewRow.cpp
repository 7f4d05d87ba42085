/*
 * Shows planned timers as chips followed by a hint, or a single line of text while the preview is
 * still being read. Measuring and painting both pass idealWidths through the same flow layout, so
 * the height reported for a width fits what is painted at that width. Setting a preview refreshes
 * the spoken name, the geometry and the picture together.
 */
#include "ui/cards/SentencePreviewRow.h"

#include <cmath>

#include <QPainter>

#include "app/cards/SentenceFlowLayout.h"
#include "app/cards/SentencePreviewContent.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
constexpr SentenceFlowLayout kLayout { 6, 28 };
constexpr qreal kArrow = 12; // the arrow's width with its gap

QFont rowFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

} // namespace

SentencePreviewRow::SentencePreviewRow(SentencePreview preview, QWidget* parent)
    : QWidget(parent)
    , preview_(std::move(preview))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The argument is a copy of the member, so the move inside setPreview never assigns preview_
    // to itself. The call is here for the accessible name.
    setPreview(preview_);
}

void SentencePreviewRow::setPreview(SentencePreview preview)
{
    preview_ = std::move(preview);
    QString spoken;
    for (const PlannedTimer& t : preview_.timers) spoken += q(SentencePreviewContent::spoken(t)) + ". ";
    setAccessibleName(preview_.reading ? q(SentencePreviewContent::readingText())
                                       : spoken + q(SentencePreviewContent::hint(preview_)));
    // The number and width of chips can change the row count, so the parent layout has to ask for
    // the height again.
    updateGeometry();
    update();
}

// One width per timer in preview order, then the hint's last; paintEvent finds its frames by that
// order. A chip's text gets 20 points for its sides, and a waiting timer 16 more for the arrow and
// its gap. Text 41.3 wide gives 62, or 78 when waiting.
std::vector<double> SentencePreviewRow::idealWidths() const
{
    std::vector<double> widths;
    const QFont font = rowFont();
    for (const PlannedTimer& t : preview_.timers)
        widths.push_back(std::ceil(MonoDigits::width(q(SentencePreviewContent::understood(t)), font) + 20
            + (t.afterPrevious ? kArrow + 4 : 0)));
    widths.push_back(std::ceil(TextDrawing::idealWidth(q(SentencePreviewContent::hint(preview_)), font)));
    return widths;
}

int SentencePreviewRow::heightForWidth(int width) const
{
    if (preview_.reading) return 28;
    return int(std::ceil(kLayout.height(idealWidths(), width)));
}

void SentencePreviewRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = rowFont();
    const QColor soft = ThemeColors::color(S::inkSoft, this);
    if (preview_.reading) {
        TextDrawing::drawLine(painter, QRectF(0, 0, width(), 28), q(SentencePreviewContent::readingText()), font, soft);
        return;
    }
    const auto frames = kLayout.frames(idealWidths(), width());
    for (std::size_t i = 0; i < preview_.timers.size() && i < frames.size(); ++i) {
        const PlannedTimer& t = preview_.timers[i];
        const FlowFrame& f = frames[i];
        qreal x = f.x;
        if (t.afterPrevious) {
            TextDrawing::drawLine(painter, QRectF(x, f.y, kArrow, f.height), "→", font, soft);
            x += kArrow + 4;
        }
        // The capsule takes what the arrow left of the frame: in a waiting chip 78 wide at x 0,
        // the arrow has 0 to 12 and the capsule 16 to 78.
        const QRectF capsule(x, f.y, f.right() - x, f.height);
        if (t.afterPrevious) {
            painter.setPen(QPen(soft, 1.5));
            // A 1.5 pen straddles its path, so the inset of half of it keeps the outline inside
            // the frame.
            painter.drawPath(Shapes::capsule(capsule.adjusted(0.75, 0.75, -0.75, -0.75)));
            painter.setPen(Qt::NoPen);
        } else {
            painter.fillPath(Shapes::capsule(capsule), ThemeColors::color(S::paperCard, this));
        }
        painter.setPen(t.afterPrevious ? soft : ThemeColors::color(S::ink, this));
        const QString text = q(SentencePreviewContent::understood(t));
        MonoDigits::drawCentered(painter, capsule, text, font);
    }
    // The hint's width was pushed last, so its frame is the last one, even with no timers.
    const FlowFrame& hint = frames.back();
    TextDrawing::drawLine(painter, QRectF(hint.x, hint.y, hint.width, hint.height),
        q(SentencePreviewContent::hint(preview_)), font, soft, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace bexo
