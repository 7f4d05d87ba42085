#include "ui/popover/DisplayAccess.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include "ui/design/SoftEnvironment.h"

namespace bexo {

DisplayAccess& DisplayAccess::shared()
{
    static auto* instance = new DisplayAccess;
    return *instance;
}

DisplayAccess::DisplayAccess()
{
    // Naming the portal's service makes the bus deliver only signals sent by
    // the owner of that name.
    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"), this,
            SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

void DisplayAccess::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant&)
{
    if (nameSpace != QLatin1String("org.freedesktop.appearance")) return;
    if (key != QLatin1String("contrast") && key != QLatin1String("reduced-motion")) return;
    noteDisplayOptionsChanged();
}

void DisplayAccess::noteDisplayOptionsChanged()
{
    SoftEnvironment::refreshFromDesktop();
    ++token_;
    Q_EMIT changed();
}

} // namespace bexo
