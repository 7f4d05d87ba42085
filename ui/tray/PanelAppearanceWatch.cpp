/*
 * Joins three sources, the portal, the application's palette and the Xfce panel, into one onChange
 * call that carries no value; the listener then asks barIsDark() for the result.
 */
#include "ui/tray/PanelAppearanceWatch.h"

#include <QEvent>
#include <QGuiApplication>

#include "ui/design/DesktopPortal.h"
#include "ui/design/ThemeColors.h"
#include "ui/tray/XfcePanelWatch.h"

namespace bexo {

PanelAppearanceWatch::PanelAppearanceWatch(QObject* parent)
    : QObject(parent)
{
    // The portal's answer comes later; the palette's lightness stands until then.
    auto& portal = DesktopPortal::shared();
    // The lambda reads onChange at each signal, so a callback assigned after construction is the
    // one that runs.
    connect(&portal, &DesktopPortal::changed, this, [this] { onChange(); });
    portal.follow();
    if (qGuiApp) qGuiApp->installEventFilter(this);
    xfcePanel_
        = std::make_unique<XfcePanelWatch>(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QDBusConnection::sessionBus());
    xfcePanel_->onChange = [this] { onChange(); };
}

PanelAppearanceWatch::~PanelAppearanceWatch() = default;

bool PanelAppearanceWatch::barIsDark() const
{
    // Tests whether the panel answered, not what: a light panel's false also returns here, without
    // asking the desktop.
    if (const auto dark = xfcePanel_->dark()) return *dark;
    return ThemeColors::systemAppearance() == Appearance::dark;
}

bool PanelAppearanceWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) onChange();
    return QObject::eventFilter(watched, event);
}

} // namespace bexo
