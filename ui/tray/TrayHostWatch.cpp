#include "ui/tray/TrayHostWatch.h"

#include <QDBusConnection>

#include "core/foundation/Log.h"
#include "platform/linux/AfterLaunch.h"

namespace bexo {

namespace {

constexpr Log kLog("shell");

} // namespace

TrayHostWatch::TrayHostWatch(QObject* parent)
    : QObject(parent)
{
    // Subscribing to a named service waits for Qt's bus thread to look up
    // its owner: not before the tray icon.
    afterLaunch(this, [this] {
        QDBusConnection::sessionBus().connect(QStringLiteral("org.kde.StatusNotifierWatcher"),
            QStringLiteral("/StatusNotifierWatcher"), QStringLiteral("org.kde.StatusNotifierWatcher"),
            QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(noteHost()));
        Q_EMIT following();
    });
}

void TrayHostWatch::noteHost()
{
    kLog.info("a tray host registered; the tray icon can show");
    Q_EMIT hostRegistered();
}

} // namespace bexo
