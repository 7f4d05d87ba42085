/*
 * Paints one named picture from MascotArtLibrary, looked up again at each paint, so a picture that
 * loads later appears with the next repaint.
 */
#include "ui/cards/MascotStillView.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/cards/MascotArtLibrary.h"
#include "ui/controls/KitAccessibility.h"

namespace bexo {

MascotStillView::MascotStillView(std::string name, QWidget* parent)
    : QWidget(parent)
    , name_(std::move(name))
{
    // Mouse input goes to whatever lies beneath, as if the picture were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    KitAccessibility::hide(this);
}

void MascotStillView::setName(std::string name)
{
    if (name == name_) return;
    name_ = std::move(name);
    update();
}

bool MascotStillView::hasPicture() const
{
    return MascotArtLibrary::image(name_) != nullptr;
}

void MascotStillView::paintEvent(QPaintEvent*)
{
    const auto picture = MascotArtLibrary::image(name_);
    if (!picture) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set before each render because MascotSpeechCloud may have left the shared renderer keeping
    // its aspect ratio.
    picture->setAspectRatioMode(Qt::IgnoreAspectRatio);
    picture->render(&painter, QRectF(rect()));
}

} // namespace bexo
