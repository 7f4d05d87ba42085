/*
 * Draws one named symbol in a fixed frame, looking its tint up at each paint, and lets mouse
 * events through.
 */
#include "ui/controls/SoftSymbolView.h"

#include <cmath>

#include <QPainter>

#include "ui/design/SoftIcons.h"

namespace bexo {

// A frame with either side at zero or less, as the default QSize has, is replaced by a square of
// the icon's own side rounded up.
SoftSymbolView::SoftSymbolView(
    std::string name, qreal pointSize, DesignTokens::Weight weight, SoftTint color, QSize frame, QWidget* parent)
    : QWidget(parent)
    , name_(std::move(name))
    , pointSize_(pointSize)
    , weight_(weight)
    , color_(color)
    , frame_(frame.isEmpty()
              ? QSize(int(std::ceil(SoftIcons::side(pointSize))), int(std::ceil(SoftIcons::side(pointSize))))
              : frame)
{
    setFixedSize(frame_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SoftSymbolView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    SoftIcons::draw(p, rect(), name_, pointSize_, weight_, color_.resolve(this));
}

} // namespace bexo
