#include "ui/tray/TrayHostWatch.h"

#include <QDBusConnection>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

constexpr Log kLog("shell");

} // namespace

TrayHostWatch::TrayHostWatch(QObject* parent)
    : QObject(parent)
{
    // Subscribing sends one match rule and waits for no answer.
    QDBusConnection::sessionBus().connect(QStringLiteral("org.kde.StatusNotifierWatcher"),
        QStringLiteral("/StatusNotifierWatcher"), QStringLiteral("org.kde.StatusNotifierWatcher"),
        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(noteHost()));
}

void TrayHostWatch::noteHost()
{
    kLog.info("a tray host registered; the tray icon can show");
    Q_EMIT hostRegistered();
}

} // namespace bexo
