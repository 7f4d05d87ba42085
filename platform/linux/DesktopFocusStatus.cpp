/*
 * Works out whether the desktop is holding notifications back, from the notification server's
 * Inhibited property or, when that gives no answer, from the portal's show-banners setting. A
 * probe asks the two in that order, and signals from either bring later changes; both routes end
 * in settle(), which stores the result and emits changed. They share generation_, which lets a
 * newer result cancel a probe that is still out.
 */
#include "platform/linux/DesktopFocusStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

#include "core/foundation/Log.h"
#include "platform/linux/AfterLaunch.h"

namespace bexo {

namespace {

const Log kLog("focus");

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kInhibited = QStringLiteral("Inhibited");

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kBannersGroup = QStringLiteral("org.gnome.desktop.notifications");
const QString kBannersKey = QStringLiteral("show-banners");

// Applies to each call, so a probe that has to try both services can take about four seconds to
// settle.
constexpr int kTimeoutMs = 2000;

// A boolean, possibly wrapped in variants (the portal's Read wraps twice).
std::optional<bool> boolean(QVariant value)
{
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    // Other types are not converted: a number or a text counts as no answer.
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

// An error reply, such as one for an absent service or a timeout, gives none, just as an unusable
// value does, and the probe moves on.
std::optional<bool> replyBoolean(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return boolean(reply.arguments().constFirst());
}

} // namespace

DesktopFocusStatus::DesktopFocusStatus(QDBusConnection bus)
    : bus_(std::move(bus))
{
    // Asked once the launch is done; until an answer it reads as before one.
    afterLaunch(this, [this] {
        // Naming the service makes the bus pass on only what its owner sends.
        bus_.connect(kNotifications, kNotificationsPath, kProperties, QStringLiteral("PropertiesChanged"), this,
            SLOT(notificationPropertiesChanged(QString, QVariantMap, QStringList)));
        bus_.connect(kPortal, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"), this,
            SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
        auto* watcher = new QDBusServiceWatcher(kNotifications, bus_,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &DesktopFocusStatus::notificationServerChanged);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &DesktopFocusStatus::notificationServerChanged);
        // A portal that starts later (at login the two race) is asked then.
        auto* portal = new QDBusServiceWatcher(kPortal, bus_, QDBusServiceWatcher::WatchForRegistration, this);
        connect(portal, &QDBusServiceWatcher::serviceRegistered, this, &DesktopFocusStatus::notificationServerChanged);
        // Comes after the subscriptions, so that a change made while the probe is out also arrives
        // as a signal.
        probe();
    });
}

FocusReading DesktopFocusStatus::reading() const
{
    if (source_ == Source::none) return { FocusPermission::denied, false };
    return { FocusPermission::authorized, focused_ };
}

// Nobody is prompted: the handler gets the present permission before this method returns, even
// while a probe is still out.
void DesktopFocusStatus::requestAccess(std::function<void(FocusPermission)> answer)
{
    if (answer) answer(reading().permission);
}

void DesktopFocusStatus::probe()
{
    // Each probe takes a new number, which its callbacks compare with the current one. If probe 4
    // is out when a signal raises the number to 5, the late answer is dropped and cannot overwrite
    // the newer value.
    const int generation = ++generation_;
    auto call = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kProperties, QStringLiteral("Get"));
    call << kNotifications << kInhibited;
    // Only asked: neither service is started for it; each is asked again
    // when it takes its name.
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (generation != generation_) return;
        if (const auto inhibited = replyBoolean(w->reply())) {
            settle(Source::notificationServer, *inhibited);
            return;
        }
        // The second step keeps the first one's number, so anything newer cancels the probe at
        // either step.
        probePortal(generation);
    });
}

void DesktopFocusStatus::probePortal(int generation)
{
    auto call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    call << kBannersGroup << kBannersKey;
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (generation != generation_) return;
        if (const auto banners = replyBoolean(w->reply())) {
            // The setting says whether banners are shown, so it is inverted: show-banners false
            // means focused.
            settle(Source::settingsPortal, !*banners);
            return;
        }
        settle(Source::none, false);
    });
}

// The reading is taken before and after the change to decide whether listeners hear of it. A move
// from server to portal with focus off in both is logged but not emitted, since it reads
// authorized and false either way. The first result is emitted even if the reading stays the same,
// so that listeners learn an answer has come.
void DesktopFocusStatus::settle(Source source, bool focused)
{
    const FocusReading before = reading();
    const bool wasSettled = settled_;
    if (source != source_)
        kLog.info(source == Source::none               ? "focus status unavailable"
                : source == Source::notificationServer ? "focus status from the notification server"
                                                       : "focus status from the settings portal");
    source_ = source;
    focused_ = focused;
    settled_ = true;
    if (!wasSettled || reading() != before) changed.emit();
}

void DesktopFocusStatus::notificationPropertiesChanged(
    const QString& interface, const QVariantMap& changedProperties, const QStringList& invalidated)
{
    if (interface != kNotifications) return;
    if (const auto it = changedProperties.constFind(kInhibited); it != changedProperties.constEnd()) {
        if (const auto inhibited = boolean(it.value())) {
            ++generation_; // a probe still out would bring an older value
            settle(Source::notificationServer, *inhibited);
        }
        return;
    }
    // An invalidated property is announced without its value, so it has to be asked for again.
    if (invalidated.contains(kInhibited)) probe();
}

void DesktopFocusStatus::portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The server's own property wins while it has one.
    if (group != kBannersGroup || key != kBannersKey || source_ == Source::notificationServer) return;
    if (const auto banners = boolean(value.variant())) {
        ++generation_;
        settle(Source::settingsPortal, !*banners);
    }
}

// Also runs when the portal takes its name. A full probe chooses afresh between the sources, so a
// server that appears and answers takes over from the portal, and one that leaves gives way to it.
void DesktopFocusStatus::notificationServerChanged()
{
    probe();
}

} // namespace bexo
