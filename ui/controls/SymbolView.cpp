/*
 * Keeps a symbol's name, size, weight and tint and draws it over the whole widget at each paint;
 * mouse events go to what lies beneath.
 */
#include "ui/controls/SymbolView.h"

#include <cmath>

#include <QPainter>

#include "ui/design/Icons.h"

namespace bexo {

SymbolView::SymbolView(
    std::string name, qreal pointSize, DesignTokens::Weight weight, Tint color, QSize frame, QWidget* parent)
    : QWidget(parent)
    , name_(std::move(name))
    , pointSize_(pointSize)
    , weight_(weight)
    , color_(color)
    , frame_(frame.isEmpty()
              ? QSize(int(std::ceil(Icons::side(pointSize))), int(std::ceil(Icons::side(pointSize))))
              : frame)
{
    setFixedSize(frame_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Icons::draw(p, rect(), name_, pointSize_, weight_, color_.resolve(this));
}

} // namespace bexo
