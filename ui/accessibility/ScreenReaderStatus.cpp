#include "ui/accessibility/ScreenReaderStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include "platform/linux/AfterLaunch.h"

namespace bexo {

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kScreenReader = QStringLiteral("ScreenReaderEnabled");

constexpr int kTimeoutMs = 5000;

} // namespace

ScreenReaderStatus& ScreenReaderStatus::shared()
{
    static auto* instance = new ScreenReaderStatus;
    return *instance;
}

void ScreenReaderStatus::follow()
{
    if (following_) return;
    following_ = true;
    // No screen reader is assumed until the answer comes.
    afterLaunch(this, [this] {
        auto bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        // Naming the service makes the bus pass on only what its owner sends.
        bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
            SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        auto* watcher = new QDBusServiceWatcher(kService, bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { read(); });
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            ++generation_;
            enabled_ = false;
        });
        read();
    });
}

void ScreenReaderStatus::read()
{
    const int generation = ++generation_;
    auto call = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    call << kStatus << kScreenReader;
    // Only asked: the bus answers at once when nobody owns the name.
    call.setAutoStartService(false);
    auto* pending = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (generation != generation_) return;
        const QDBusMessage reply = w->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
        QVariant value = reply.arguments().constFirst();
        for (int depth = 0; depth < 2 && value.canConvert<QDBusVariant>(); ++depth)
            value = value.value<QDBusVariant>().variant();
        enabled_ = value.toBool();
    });
}

void ScreenReaderStatus::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    if (interface != kStatus) return;
    const auto it = changed.constFind(kScreenReader);
    if (it == changed.constEnd()) return;
    ++generation_;
    QVariant value = *it;
    if (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    enabled_ = value.toBool();
}

} // namespace bexo
