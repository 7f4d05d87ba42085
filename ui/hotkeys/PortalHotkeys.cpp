/*
 * Talks to the desktop portal over D-Bus, where each request is answered later by a Response
 * signal on its own request object. Registering a key only notes it in wanted_; once the session
 * handle has arrived, a queued bind() sends the whole map in one call. A refused session or bind
 * empties wanted_ and reports its actions through onRefused. Presses come in as Activated signals
 * and are matched against wanted_ by shortcut id, so an action that was dropped there is no longer
 * heard.
 */
#include "ui/hotkeys/PortalHotkeys.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTimer>

#include <QDBusObjectPath>

// Writes the D-Bus structure (sa{sv}), an id and its property map. The reading operator must take
// the fields in the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const bexo::PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, bexo::PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace bexo {

namespace {

using PortalShortcuts = QList<PortalShortcut>;

// Qt can only marshal a custom type, or a list of it, once it is registered, so this has to run
// before bind() puts the list in a message. The static makes later calls free.
void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<PortalShortcuts>();
        return true;
    }();
    (void)done;
}

// Null means the key has no special name here, and trigger() falls back to its lower-cased glyph.
const char* keyName(std::uint32_t keyCode)
{
    switch (keyCode) {
    case 36:
        return "Return";
    case 48:
        return "Tab";
    case 49:
        return "space";
    case 51:
        return "BackSpace";
    case 53:
        return "Escape";
    case 117:
        return "Delete";
    case 123:
        return "Left";
    case 124:
        return "Right";
    case 125:
        return "Down";
    case 126:
        return "Up";
    case 47:
        return "period";
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<PortalHotkeys> PortalHotkeys::create(QDBusConnection bus, QDBus::CallMode mode)
{
    registerTypes();
    if (!bus.isConnected()) return nullptr;
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromUtf8(interface) << QStringLiteral("version");
    // Reading the version property doubles as the test for the interface: a portal without it
    // answers with an error, which is no ReplyMessage. The wait ends after 2000 ms.
    const QDBusMessage reply = bus.call(get, mode, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage) return nullptr;
    std::unique_ptr<PortalHotkeys> keys(new PortalHotkeys(bus));
    keys->createSession();
    return keys;
}

PortalHotkeys::PortalHotkeys(QDBusConnection bus)
    : bus_(std::move(bus))
{
    // Only the portal's own connection may say a shortcut was pressed, or
    // answer a request.
    owner_ = bus_.interface()->serviceOwner(QString::fromUtf8(service));
    bus_.connect(owner_, QString::fromUtf8(path), QString::fromUtf8(interface), QStringLiteral("Activated"), this,
        SLOT(onActivated(QDBusMessage)));
}

QString PortalHotkeys::shortcutID(HotkeyAction action)
{
    return QStringLiteral("bexo-%1").arg(HotkeyActions::rawValue(action));
}

QString PortalHotkeys::trigger(const HotkeyCombo& combo)
{
    QString text;
    if (combo.modifiers & HotkeyCombo::control) text += QStringLiteral("CTRL+");
    if (combo.modifiers & HotkeyCombo::alt) text += QStringLiteral("ALT+");
    if (combo.modifiers & HotkeyCombo::shift) text += QStringLiteral("SHIFT+");
    if (combo.modifiers & HotkeyCombo::super) text += QStringLiteral("LOGO+");
    if (const char* name = keyName(combo.keyCode)) return text + QString::fromUtf8(name);
    return text + QString::fromStdString(HotkeyCombo::glyph(combo.keyCode)).toLower();
}

// The portal builds the request path from the caller's unique bus name without its colon and with
// dots turned into underscores. For ":1.42" and the token "bexo1" the path ends in
// "request/1_42/bexo1".
QString PortalHotkeys::requestPath(const QString& token) const
{
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalHotkeys::createSession()
{
    const QString token = QStringLiteral("bexo%1").arg(++tokens_);
    // The subscription comes before the call, or a quick answer could be missed. The token counter
    // is shared with bind(), so the session takes "bexo1" and the first bind "bexo2", and no two
    // requests share a path.
    bus_.connect(owner_, requestPath(token), QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), this, SLOT(onSessionResponse(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CreateSession"));
    call << QVariantMap { { QStringLiteral("handle_token"), token },
        { QStringLiteral("session_handle_token"), QStringLiteral("bexo") } };
    bus_.asyncCall(call);
}

void PortalHotkeys::onSessionResponse(uint response, const QVariantMap& results)
{
    if (response != 0) {
        // No session, so nothing can be bound: what was asked for is refused.
        refused_ = true;
        refuseWanted();
        return;
    }
    session_ = results.value(QStringLiteral("session_handle")).toString();
    // Keys registered before the session existed were only noted, because scheduleBind() returns
    // without a session. They are sent from here.
    if (!wanted_.empty()) scheduleBind();
}

// True means only that the key was noted for binding; a refusal by the user or the desktop comes
// later through onRefused. Once the session itself was refused, the answer is false straight away.
bool PortalHotkeys::registerKey(HotkeyAction action, const HotkeyCombo& combo)
{
    if (refused_) return false;
    wanted_[action] = combo;
    scheduleBind();
    return true;
}

void PortalHotkeys::unregisterKey(HotkeyAction action)
{
    if (wanted_.erase(action)) scheduleBind();
}

void PortalHotkeys::scheduleBind()
{
    if (bindPending_ || session_.isEmpty()) return;
    bindPending_ = true;
    // Several changes in one turn of the event loop end in a single bind: three registerKey()
    // calls make one request with three shortcuts. The flag is cleared before bind(), so a later
    // change can queue the next one.
    QTimer::singleShot(0, this, [this] {
        bindPending_ = false;
        bind();
    });
}

void PortalHotkeys::bind()
{
    PortalShortcuts shortcuts;
    for (const auto& [action, combo] : wanted_)
        shortcuts.append({ shortcutID(action),
            { { QStringLiteral("description"), QString::fromStdString(HotkeyActions::title(action)) },
                { QStringLiteral("preferred_trigger"), trigger(combo) } } });
    const QString token = QStringLiteral("bexo%1").arg(++tokens_);
    bus_.connect(owner_, requestPath(token), QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), this, SLOT(onBindResponse(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts) << QString()
         << QVariantMap { { QStringLiteral("handle_token"), token } };
    bus_.asyncCall(call);
    ++binds_;
}

void PortalHotkeys::onBindResponse(uint response, const QVariantMap&)
{
    // 1: the user dismissed the desktop's dialog; 2: the desktop failed.
    if (response != 0) refuseWanted();
}

void PortalHotkeys::refuseWanted()
{
    std::set<HotkeyAction> refused;
    for (const auto& [action, combo] : wanted_) refused.insert(action);
    // The map is emptied before the callback runs, so a key that the callback registers again is
    // kept.
    wanted_.clear();
    if (!refused.empty() && onRefused) onRefused(refused);
}

void PortalHotkeys::onActivated(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2) return;
    const QString session = args.at(0).value<QDBusObjectPath>().path();
    // An empty path is turned away on its own, as it would otherwise equal session_ while no
    // session exists.
    if (session.isEmpty() || session != session_) return;
    const QString id = args.at(1).toString();
    for (const auto& [action, combo] : wanted_)
        if (shortcutID(action) == id) {
            if (onPressed) onPressed(action);
            // Leaving at once keeps the loop off a map that the callback may have changed.
            return;
        }
}

} // namespace bexo
