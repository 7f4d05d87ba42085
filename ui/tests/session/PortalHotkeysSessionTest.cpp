// The portal hot keys against a small GlobalShortcuts portal of our own on
// a private session bus: one session, one bind of every action with its
// preferred trigger, and activations taken only from the portal for our
// session.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QObject>

#include "SessionWait.h"
#include "ui/hotkeys/PortalHotkeys.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Plays the portal's side of the protocol: each call returns a request path, and the outcome
// follows as a Response signal on that path. The public counters and the last bound list are what
// the tests inspect; the two answer fields are read at the moment of each call, so a test can
// change them between calls.
class FakeGlobalShortcutsPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)

public:
    // A named connection has a unique bus name of its own, so the hot keys under test, which use
    // sessionBus(), see this object as another client.
    FakeGlobalShortcutsPortal()
        : connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bexo-test-portal"))
    {
        // QtDBus can only export a slot whose argument types it knows how to marshal, so the
        // element and the list are both registered before the object goes on the bus.
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
    }
    // Gives up both the bus name and the connection name. Each test, and each turn of the loop
    // below, builds a new portal under the same two names, and connectToBus would otherwise hand
    // back the old connection.
    ~FakeGlobalShortcutsPortal() override
    {
        connection_.unregisterService(PortalHotkeys::service);
        QDBusConnection::disconnectFromBus("bexo-test-portal");
    }
    bool start()
    {
        // The object goes up before the name is claimed, so a client that sees the name appear
        // finds the object already there.
        return connection_.registerObject(PortalHotkeys::path, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
            && connection_.registerService(PortalHotkeys::service);
    }
    uint version() const { return 1; }

    // Sends the signal through whichever connection is passed in, so the same content can come
    // from the portal or from a stranger; only the sender's bus name differs.
    void activate(const QString& session, const QString& id, QDBusConnection from)
    {
        QDBusMessage signal = QDBusMessage::createSignal(PortalHotkeys::path, PortalHotkeys::interface, "Activated");
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        from.send(signal);
    }
    QDBusConnection connection() const { return connection_; }

    int sessions = 0;
    QList<PortalShortcut> bound;
    int bindCalls = 0;
    // The Response codes: 0 granted, 1 dismissed by the user, 2 failed.
    uint sessionAnswer = 0;
    uint bindAnswer = 0;

public Q_SLOTS:
    // The Response is sent from inside the call, so it reaches the bus before the reply that
    // carries the request path. A client has to listen on the path worked out from its own token
    // beforehand; one that subscribes only after the reply would miss the answer.
    QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& message)
    {
        ++sessions;
        const QString request = requestFor(message.service(), options.value("handle_token").toString());
        respond(request, sessionAnswer,
            { { "session_handle", QString("/org/freedesktop/portal/desktop/session/test/bexo") } });
        return QDBusObjectPath(request);
    }
    // Replaces the bound list instead of adding to it, so `bound` shows exactly what the latest
    // call asked for.
    QDBusObjectPath BindShortcuts(const QDBusObjectPath&, const QList<bexo::PortalShortcut>& shortcuts,
        const QString&, const QVariantMap& options, const QDBusMessage& message)
    {
        ++bindCalls;
        bound = shortcuts;
        const QString request = requestFor(message.service(), options.value("handle_token").toString());
        lastBindRequest = request;
        respond(request, bindAnswer, {});
        return QDBusObjectPath(request);
    }

private:
    // Builds the request path from the caller's unique name without its colon, dots turned to
    // underscores. Sender ":1.42" with token "abc" gives a path ending in "/1_42/abc".
    static QString requestFor(QString sender, const QString& token)
    {
        sender = sender.mid(1).replace('.', '_');
        return QString("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    }
public:
    // The Response of a request, as `from` sends it.
    static void respondFrom(QDBusConnection from, const QString& request, uint answer)
    {
        QDBusMessage signal = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        signal << answer << QVariantMap();
        from.send(signal);
    }
    // Kept so that a test can later send a forged Response on a path the hot keys have really
    // used.
    QString lastBindRequest;

private:
    void respond(const QString& request, uint answer, const QVariantMap& results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        signal << answer << results;
        connection_.send(signal);
    }

    QDBusConnection connection_;
};

} // namespace

// Follows one session from creation through a single bind to an accepted activation, then sends
// two that must be ignored.
TEST(PortalHotkeys, BindsEveryActionOnceAndTakesActivationsOnlyFromThePortal)
{
    FakeGlobalShortcutsPortal portal;
    ASSERT_TRUE(portal.start());
    // The fake portal answers on this same thread, so a blocking call has to keep the event loop
    // turning; with a plain block the portal could not reply until the call had timed out.
    auto keys = PortalHotkeys::create(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    ASSERT_TRUE(keys);
    ASSERT_TRUE(waitFor([&] { return keys->sessionReady(); }));
    EXPECT_EQ(portal.sessions, 1);

    std::vector<HotkeyAction> pressed;
    keys->onPressed = [&](HotkeyAction action) { pressed.push_back(action); };
    keys->registerKey(HotkeyAction::open, HotkeyCombo { 17, HotkeyCombo::control | HotkeyCombo::alt });
    keys->registerKey(HotkeyAction::stopAlarm, HotkeyCombo { 47, HotkeyCombo::control | HotkeyCombo::alt });
    ASSERT_TRUE(waitFor([&] { return portal.bindCalls == 1; }));
    // The first bind has already arrived here; the extra time lets a second one show up if the two
    // registrations were sent separately.
    settle(200);
    EXPECT_EQ(portal.bindCalls, 1); // one call for the whole burst
    ASSERT_EQ(portal.bound.size(), 2);
    EXPECT_EQ(portal.bound[0].id, "bexo-1");
    EXPECT_EQ(portal.bound[0].properties.value("preferred_trigger").toString(), "CTRL+ALT+t");
    EXPECT_EQ(portal.bound[1].properties.value("preferred_trigger").toString(), "CTRL+ALT+period");

    const QString session = "/org/freedesktop/portal/desktop/session/test/bexo";
    portal.activate(session, "bexo-1", portal.connection());
    ASSERT_TRUE(waitFor([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, std::vector<HotkeyAction> { HotkeyAction::open });

    // Another client, or another session, is not the portal speaking for us.
    QDBusConnection stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bexo-test-stranger");
    portal.activate(session, "bexo-3", stranger);
    // Right sender but wrong session, the reverse of the line before, so each of the two checks is
    // tried by itself.
    portal.activate("/org/freedesktop/portal/desktop/session/other", "bexo-3", portal.connection());
    // Nothing signals that an activation was ignored, so the test can only wait and see that the
    // count stays at one.
    settle(300);
    EXPECT_EQ(pressed.size(), 1u);
    QDBusConnection::disconnectFromBus("bexo-test-stranger");
}

TEST(PortalHotkeys, ABindOrASessionThePortalTurnsDownIsToldAsRefused)
{
    const HotkeyCombo open { 17, HotkeyCombo::control | HotkeyCombo::alt };
    const HotkeyCombo stop { 47, HotkeyCombo::control | HotkeyCombo::alt };
    // Dismissed and failed must both end in a refusal, so each code gets a fresh portal and fresh
    // hot keys.
    for (const uint answer : { 1u, 2u }) {
        SCOPED_TRACE(answer);
        FakeGlobalShortcutsPortal portal;
        portal.bindAnswer = answer;
        ASSERT_TRUE(portal.start());
        auto keys = PortalHotkeys::create(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
        ASSERT_TRUE(keys);
        ASSERT_TRUE(waitFor([&] { return keys->sessionReady(); }));
        std::vector<std::set<HotkeyAction>> refused;
        keys->onRefused = [&](const std::set<HotkeyAction>& actions) { refused.push_back(actions); };
        keys->registerKey(HotkeyAction::open, open);
        keys->registerKey(HotkeyAction::stopAlarm, stop);
        ASSERT_TRUE(waitFor([&] { return !refused.empty(); }));
        // One refusal names both actions, because the portal answers the bind as a whole and not
        // per shortcut.
        EXPECT_EQ(refused.front(), (std::set<HotkeyAction> { HotkeyAction::open, HotkeyAction::stopAlarm }));
        // Asked again, the portal takes them.
        portal.bindAnswer = 0;
        // The refused call was already counted, so the new one is number two. It carries only
        // `open`: stopAlarm is not asked for again until it is registered again, hence a bound
        // size of 1.
        keys->registerKey(HotkeyAction::open, open);
        ASSERT_TRUE(waitFor([&] { return portal.bindCalls == 2; }));
        settle(200);
        EXPECT_EQ(refused.size(), 1u);
        EXPECT_EQ(portal.bound.size(), 1);
        // Another client answering our request is not the portal.
        QDBusConnection stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "bexo-test-stranger");
        // The portal granted this request with 0. If the stranger's 2 were believed, a second
        // refusal would be recorded.
        FakeGlobalShortcutsPortal::respondFrom(stranger, portal.lastBindRequest, 2);
        settle(300);
        EXPECT_EQ(refused.size(), 1u);
        QDBusConnection::disconnectFromBus("bexo-test-stranger");
    }

    // A session turned down: what was asked is refused, and later asks are refused at once.
    FakeGlobalShortcutsPortal portal;
    // Set before create(), since the answer is read when the session is asked for.
    portal.sessionAnswer = 1;
    ASSERT_TRUE(portal.start());
    auto keys = PortalHotkeys::create(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    ASSERT_TRUE(keys);
    std::vector<std::set<HotkeyAction>> refused;
    keys->onRefused = [&](const std::set<HotkeyAction>& actions) { refused.push_back(actions); };
    // Either result is allowed: true if the session's refusal has not arrived yet, false if it
    // has. Only in the first case is onRefused awaited, as a false return has already told the
    // caller.
    const bool taken = keys->registerKey(HotkeyAction::open, open);
    ASSERT_TRUE(waitFor([&] { return portal.sessions == 1 && (!taken || !refused.empty()); }));
    settle(200);
    if (taken) {
        EXPECT_EQ(refused, (std::vector<std::set<HotkeyAction>> { { HotkeyAction::open } }));
    }
    EXPECT_FALSE(keys->registerKey(HotkeyAction::stopAlarm, stop));
    EXPECT_FALSE(keys->sessionReady());
    EXPECT_EQ(portal.bindCalls, 0);
}

// Relies on the portals of the other tests having given up the service name when destroyed, so
// that nobody owns it here.
TEST(PortalHotkeys, NoneWithoutAPortal)
{
    EXPECT_FALSE(PortalHotkeys::create(QDBusConnection::sessionBus(), QDBus::BlockWithGui));
}

#include "PortalHotkeysSessionTest.moc"
