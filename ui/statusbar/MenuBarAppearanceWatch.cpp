/*
 * Calls onChange when the desktop's colour scheme may have changed. Two sources lead there: the
 * portal's SettingChanged signal, narrowed by namesColorScheme(), and the palette event caught by
 * a filter on the application object. One switch may reach both, so onChange has to bear being
 * called twice.
 */
#include "ui/statusbar/MenuBarAppearanceWatch.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>

#include "ui/design/SoftColors.h"

namespace bexo {

MenuBarAppearanceWatch::MenuBarAppearanceWatch(QObject* parent)
    : QObject(parent)
{
    SoftColors::refreshSystemAppearance();
    // Naming the service makes Qt take the signal only from its owner.
    QDBusConnection::sessionBus().connect(QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.portal.Settings"),
        QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    if (qGuiApp) qGuiApp->installEventFilter(this);
}

bool MenuBarAppearanceWatch::namesColorScheme(const QString& settingsNamespace, const QString& key)
{
    return settingsNamespace == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme");
}

void MenuBarAppearanceWatch::settingChanged(const QString& settingsNamespace, const QString& key, const QDBusVariant&)
{
    // The signal carries other settings too. The new value is not used: SoftColors is refreshed
    // first, so that onChange runs after it.
    if (!namesColorScheme(settingsNamespace, key)) return;
    SoftColors::refreshSystemAppearance();
    onChange();
}

bool MenuBarAppearanceWatch::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of other objects as well, hence the check of the
    // receiver.
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) onChange();
    return QObject::eventFilter(watched, event);
}

} // namespace bexo
