#include "ui/cards/BexoStillView.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/cards/BexoArt.h"
#include "ui/controls/KitAccessibility.h"

namespace bexo {

BexoStillView::BexoStillView(std::string name, QWidget* parent)
    : QWidget(parent)
    , name_(std::move(name))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    KitAccessibility::hide(this);
}

void BexoStillView::setName(std::string name)
{
    if (name == name_) return;
    name_ = std::move(name);
    update();
}

bool BexoStillView::hasPicture() const
{
    return BexoArt::image(name_) != nullptr;
}

void BexoStillView::paintEvent(QPaintEvent*)
{
    const auto picture = BexoArt::image(name_);
    if (!picture) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture->setAspectRatioMode(Qt::IgnoreAspectRatio);
    picture->render(&painter, QRectF(rect()));
}

} // namespace bexo
