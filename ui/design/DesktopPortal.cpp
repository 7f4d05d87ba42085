/*
 * Keeps the desktop's look settings in step with the portal over D-Bus. Answers to the first reads
 * and later change signals both end in take(), which stores the number, derives what the views use
 * and, only when that differs, publishes it and emits the signal. All calls are asynchronous, so
 * replies may come in any order or not at all.
 */
#include "ui/design/DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QString>
#include <QVariant>

#include "platform/linux/AfterLaunch.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"

namespace bexo {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNotFound = QStringLiteral("org.freedesktop.portal.Error.NotFound");

constexpr int kTimeoutMs = 5000;

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// What the views read: the appearance and the two flags.
struct Derived {
    std::optional<Appearance> appearance;
    std::optional<bool> reducesMotion;
    std::optional<bool> increasesContrast;
    // Lets take() compare the state before and after a value, so a stored change that alters none
    // of the three stays silent.
    bool operator==(const Derived&) const = default;
};

Derived derive(const DesktopLookSettings& settings)
{
    return { settings.appearance(), settings.reducesMotion(), settings.increasesContrast() };
}

void publish(const Derived& derived)
{
    ThemeColors::setDesktopAppearance(derived.appearance);
    DrawPreferences::setDesktop(DrawPreferences::Flag::reduceMotion, derived.reducesMotion);
    DrawPreferences::setDesktop(DrawPreferences::Flag::increasedContrast, derived.increasesContrast);
}

} // namespace

DesktopPortal& DesktopPortal::shared()
{
    // Made on the first call and never deleted, so static destruction at exit does not touch it.
    static auto* instance = new DesktopPortal;
    return *instance;
}

std::optional<double> DesktopPortal::number(const QVariant& given)
{
    QVariant value = given;
    // Peels off up to three wrappers. A value wrapped deeper is still a QDBusVariant at the switch
    // and gives none.
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        // The whole trimmed text must be a number: " 1.5 " gives 1.5, while "1.5x" gives none.
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok) return number;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void DesktopPortal::follow()
{
    if (following_) return;
    // Set before the deferred work runs, so a second call in between cannot connect everything
    // twice.
    following_ = true;
    // Until the answers come the views draw with the defaults; the tray
    // icon, drawn so, is redrawn when they do.
    afterLaunch(this, [this] {
        auto bus = QDBusConnection::sessionBus();
        // Without a session bus nothing is connected, and the defaults stay in use.
        if (!bus.isConnected()) return;
        // Naming the service makes the bus pass on only what its owner sends.
        bus.connect(kService, kPath, kSettings, QStringLiteral("SettingChanged"), this,
            SLOT(settingChanged(QString, QString, QDBusVariant)));
        // A portal that starts after the app (at login the two race) is asked
        // when it takes its name.
        auto* watcher = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration, this);
        // Also runs when a portal restarts and takes its name again, which refreshes values that
        // changed while it was away.
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { readAll(); });
        // Comes after the signal is connected, so a change made during the reads is still heard.
        readAll();
    });
}

void DesktopPortal::readAll()
{
    auto bus = QDBusConnection::sessionBus();
    // Each round of reads gets a new number. If a second round starts while the first is pending,
    // the late answers of round 1 no longer match 2 and are dropped.
    const int generation = ++generation_;
    const auto& keys = DesktopLookSettings::keys();
    for (int i = 0; i < int(keys.size()); ++i) {
        auto call = QDBusMessage::createMethodCall(kService, kPath, kSettings, QStringLiteral("Read"));
        call << text(keys[std::size_t(i)].nameSpace) << text(keys[std::size_t(i)].key);
        // Only asked: a portal that is not running is not started for it,
        // and the bus answers at once that nobody owns the name.
        call.setAutoStartService(false);
        auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call, kTimeoutMs), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [this, generation, i](QDBusPendingCallWatcher* w) {
            // Deleted later because the watcher is still emitting its signal here.
            w->deleteLater();
            answered(generation, i, w->reply());
        });
    }
}

void DesktopPortal::answered(int generation, int index, const QDBusMessage& reply)
{
    if (generation != generation_) return;
    const auto& key = DesktopLookSettings::keys()[std::size_t(index)];
    // An answer replaces the stored value, and a key the portal does not know clears it. Other
    // errors, such as a timeout, leave the last value alone.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        take(text(key.nameSpace), text(key.key), number(reply.arguments().constFirst()));
    else if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == kNotFound)
        take(text(key.nameSpace), text(key.key), std::nullopt);
}

void DesktopPortal::settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    take(nameSpace, key, number(value.variant()));
}

void DesktopPortal::take(const QString& nameSpace, const QString& key, std::optional<double> value)
{
    const Derived before = derive(settings_);
    const QByteArray space = nameSpace.toUtf8();
    const QByteArray name = key.toUtf8();
    if (!settings_.take(std::string_view(space.constData(), std::size_t(space.size())),
            std::string_view(name.constData(), std::size_t(name.size())), value))
        return;
    const Derived after = derive(settings_);
    if (after == before) return;
    // Published before the signal, so whoever handles it already reads the new values.
    publish(after);
    Q_EMIT changed();
}

} // namespace bexo
