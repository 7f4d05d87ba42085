/*
 * Builds the Notify message for a one-off desktop notice, and a hint that can go with it; nothing
 * is sent here.
 */
#include "ui/shell/PlainNoticeCall.h"

#include <QStringList>

#include "app/AppInfo.h"

namespace bexo {

QDBusMessage plainNoticeCall(const std::string& body, const QVariantMap& hints)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    // Order and types must match Notify's signature: 0u replaces no earlier notice, and -1 leaves
    // the expiry to the server.
    call << QString::fromUtf8(AppInfo::name) << 0u << QString::fromUtf8(AppInfo::identifier)
         << QString::fromUtf8(AppInfo::name) << QString::fromStdString(body) << QStringList {} << hints << -1;
    return call;
}

QVariantMap desktopEntryHint()
{
    return { { QStringLiteral("desktop-entry"), QString::fromUtf8(AppInfo::identifier) } };
}

} // namespace bexo
