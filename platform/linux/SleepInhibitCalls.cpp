/*
 * Builds the D-Bus messages that ask a desktop service to hold off idling and that end the hold,
 * and reads the service's answer; it sends nothing itself. The message from inhibit is for the
 * caller to send, its reply goes to tokenOf, and the token goes to release. All three steps need
 * the same inhibitor, because it decides whether the token carries a cookie or a request path.
 */
#include "platform/linux/SleepInhibitCalls.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr const char* kScreenSaverService = "org.freedesktop.ScreenSaver";
constexpr const char* kScreenSaverPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kScreenSaverInterface = "org.freedesktop.ScreenSaver";

constexpr const char* kSessionService = "org.gnome.SessionManager";
constexpr const char* kSessionPath = "/org/gnome/SessionManager";
constexpr const char* kSessionInterface = "org.gnome.SessionManager";

constexpr const char* kPowerService = "org.freedesktop.PowerManagement";
constexpr const char* kPowerPath = "/org/freedesktop/PowerManagement/Inhibit";
constexpr const char* kPowerInterface = "org.freedesktop.PowerManagement.Inhibit";

constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kPortalInterface = "org.freedesktop.portal.Inhibit";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

// An error reply or another signature gives no token. The "u" signature means exactly one 32-bit
// unsigned argument, which is why at(0) needs no length check. A cookie of 0 still counts as a
// token.
std::optional<SleepInhibitToken> cookieOf(const QDBusMessage& answer)
{
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != QLatin1String("u")) return std::nullopt;
    SleepInhibitToken token;
    token.cookie = answer.arguments().at(0).toUInt();
    return token;
}

} // namespace

QString SleepInhibitCalls::reason()
{
    return QString::fromStdString(localized("Keeping your computer awake"));
}

const char* SleepInhibitCalls::name(SleepInhibitor inhibitor)
{
    // Without a default case, a compiler can warn when a new inhibitor has no name here; the
    // return after the switch covers values outside the enum.
    switch (inhibitor) {
    case SleepInhibitor::screenSaver:
        return "screensaver";
    case SleepInhibitor::gnomeSession:
        return "gnome-session";
    case SleepInhibitor::powerManagement:
        return "power-manager";
    case SleepInhibitor::portal:
        return "portal";
    case SleepInhibitor::xScreenSaver:
        return "x-screensaver";
    }
    return "screensaver";
}

QDBusMessage SleepInhibitCalls::inhibit(SleepInhibitor inhibitor)
{
    switch (inhibitor) {
    case SleepInhibitor::screenSaver: {
        QDBusMessage call
            = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, "Inhibit");
        call << QString(applicationID) << reason();
        return call;
    }
    case SleepInhibitor::gnomeSession: {
        // The arguments go out in order as "susu". The uint casts matter: Qt picks the D-Bus type
        // from the C++ type, and an int would be sent as "i", which does not match the method.
        QDBusMessage call = QDBusMessage::createMethodCall(kSessionService, kSessionPath, kSessionInterface, "Inhibit");
        // No top-level window: the hold is the application's.
        call << QString(applicationID) << uint(0) << reason() << uint(idleFlag);
        return call;
    }
    case SleepInhibitor::powerManagement: {
        QDBusMessage call = QDBusMessage::createMethodCall(kPowerService, kPowerPath, kPowerInterface, "Inhibit");
        call << QString(applicationID) << reason();
        return call;
    }
    case SleepInhibitor::portal: {
        QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, "Inhibit");
        // The portal takes the reason inside an options map, not as an argument of its own, so the
        // signature is "sua{sv}". No application ID is passed.
        QVariantMap options;
        options.insert(QStringLiteral("reason"), reason());
        call << QString() << uint(idleFlag) << options;
        return call;
    }
    case SleepInhibitor::xScreenSaver:
        break;
    }
    // A default message has the type InvalidMessage, so a caller can tell that there is no D-Bus
    // call for this inhibitor.
    return {};
}

std::optional<SleepInhibitToken> SleepInhibitCalls::tokenOf(SleepInhibitor inhibitor, const QDBusMessage& answer)
{
    // The portal answers with an object path ("o"), the other services with a number.
    if (inhibitor != SleepInhibitor::portal) return cookieOf(answer);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.signature() != QLatin1String("o")) return std::nullopt;
    SleepInhibitToken token;
    token.request = answer.arguments().at(0).value<QDBusObjectPath>().path();
    // Without a path there would be nothing to call Close on later, so this counts as no hold.
    if (token.request.isEmpty()) return std::nullopt;
    return token;
}

QDBusMessage SleepInhibitCalls::release(SleepInhibitor inhibitor, const SleepInhibitToken& token)
{
    switch (inhibitor) {
    case SleepInhibitor::screenSaver: {
        QDBusMessage call
            = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, "UnInhibit");
        call << uint(token.cookie);
        return call;
    }
    case SleepInhibitor::gnomeSession: {
        // This service spells the method with a small second "i", unlike the other two. D-Bus
        // names are case-sensitive, so the spellings must not be unified.
        QDBusMessage call
            = QDBusMessage::createMethodCall(kSessionService, kSessionPath, kSessionInterface, "Uninhibit");
        call << uint(token.cookie);
        return call;
    }
    case SleepInhibitor::powerManagement: {
        QDBusMessage call = QDBusMessage::createMethodCall(kPowerService, kPowerPath, kPowerInterface, "UnInhibit");
        call << uint(token.cookie);
        return call;
    }
    case SleepInhibitor::portal:
        // Addressed to the request object that the portal returned, not to kPortalPath. The path
        // alone identifies the hold, so Close has no arguments.
        return QDBusMessage::createMethodCall(kPortalService, token.request, kRequestInterface, "Close");
    case SleepInhibitor::xScreenSaver:
        break;
    }
    return {};
}

} // namespace bexo
