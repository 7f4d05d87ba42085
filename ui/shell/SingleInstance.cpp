/*
 * Keeps one running copy per session bus by owning a bus name. claim() tries to take the name;
 * when that fails, it sends the owner an Activate call and reports how that went. handOver() makes
 * the same call without ever trying to become the owner. In the owning process the adaptor on
 * busObject_ receives Activate and passes it through activated() to onActivate.
 */
#include "ui/shell/SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

#include "app/AppInfo.h"
#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("shell");
constexpr const char* kApplicationInterface = "org.freedesktop.Application";

} // namespace

// org.freedesktop.Application, as far as a second launch needs it.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(QObject* object, SingleInstance& owner)
        : QDBusAbstractAdaptor(object)
        , owner_(owner)
    {
    }

public Q_SLOTS:
    void Activate(const QVariantMap& platformData)
    {
        Q_UNUSED(platformData);
        owner_.activated();
    }

private:
    SingleInstance& owner_;
};

SingleInstance::SingleInstance(QDBusConnection connection, QObject* parent)
    : QObject(parent)
    , connection_(std::move(connection))
    , busObject_(std::make_unique<QObject>())
{
    // busObject_ owns the adaptor as its child, and ExportAdaptors finds it there.
    new ApplicationAdaptor(busObject_.get(), *this);
}

SingleInstance::~SingleInstance()
{
    // A claim that did not end as primary has left nothing registered.
    if (!registered_) return;
    connection_.unregisterObject(QString::fromUtf8(AppInfo::objectPath));
    connection_.unregisterService(QString::fromUtf8(AppInfo::busName));
}

SingleInstance::Claim SingleInstance::claim(int handoverTimeoutMs)
{
    if (!connection_.isConnected() || !connection_.interface()) {
        kLog.info("no session bus; running without the single-instance guard");
        return Claim::noBus;
    }
    const QString name = QString::fromUtf8(AppInfo::busName);
    const QString path = QString::fromUtf8(AppInfo::objectPath);
    // The object first, so a launch that sees the name finds the object too.
    if (!connection_.registerObject(path, busObject_.get(), QDBusConnection::ExportAdaptors)) {
        kLog.error("bus object not registered");
        return Claim::noBus;
    }
    // Without queueing the bus answers at once; a queued launch could become the owner later,
    // after it had already handed over.
    const auto reply = connection_.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        registered_ = true;
        return Claim::primary;
    }
    connection_.unregisterObject(path);
    return activateOwner(handoverTimeoutMs);
}

SingleInstance::Claim SingleInstance::handOver(int handoverTimeoutMs)
{
    if (!connection_.isConnected() || !connection_.interface()) return Claim::noBus;
    const auto owned = connection_.interface()->isServiceRegistered(QString::fromUtf8(AppInfo::busName));
    if (!owned.isValid() || !owned.value()) return Claim::absent;
    return activateOwner(handoverTimeoutMs);
}

SingleInstance::Claim SingleInstance::activateOwner(int handoverTimeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf8(AppInfo::busName), QString::fromUtf8(AppInfo::objectPath), kApplicationInterface, "Activate");
    // Activate takes a map of platform data, so an empty one is sent to match its signature.
    call << QVariantMap {};
    // An owner that has just gone must not be replaced by one the bus starts.
    call.setAutoStartService(false);
    // Blocks the calling thread until the owner replies or the timeout runs out.
    const QDBusMessage answer = connection_.call(call, QDBus::Block, handoverTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) return Claim::handedOver;
    const QString error = answer.errorName();
    // The owner can quit between the name check and this call, so claim() can answer absent too.
    // Other errors, a timeout among them, count as unanswered.
    if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Claim::absent;
    kLog.error("another bexo owns the bus name but did not answer");
    return Claim::unanswered;
}

void SingleInstance::activated()
{
    // The D-Bus reply goes out after this returns, so a slow callback uses up the other launch's
    // timeout.
    if (onActivate) onActivate();
}

} // namespace bexo

#include "SingleInstance.moc"
