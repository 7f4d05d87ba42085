#include "ui/tray/PanelAppearanceWatch.h"

#include <QEvent>
#include <QGuiApplication>

#include "ui/design/DesktopPortal.h"

namespace bexo {

PanelAppearanceWatch::PanelAppearanceWatch(QObject* parent)
    : QObject(parent)
{
    // The portal's answer comes later; the palette's lightness stands until then.
    auto& portal = DesktopPortal::shared();
    connect(&portal, &DesktopPortal::changed, this, [this] { onChange(); });
    portal.follow();
    if (qGuiApp) qGuiApp->installEventFilter(this);
}

bool PanelAppearanceWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) onChange();
    return QObject::eventFilter(watched, event);
}

} // namespace bexo
