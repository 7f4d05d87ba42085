/*
 * Runs DesktopFocusStatus against a private D-Bus daemon on which the tests themselves play the
 * notification server, the settings portal and an impostor. A FakeService answers the property
 * queries, while sendInhibited() and sendBanners() emit the change signals. Everything arrives
 * through the Qt event loop, so the tests spin it until a condition holds or time runs out.
 * Connections are registered by name for the whole process, so each test disconnects its own at
 * the end.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QVariantMap>

#include "platform/linux/DesktopFocusStatus.h"

using namespace bexo;

namespace {

// A bus of our own for each test, so nothing on the user's session bus is
// touched and nothing there answers for us; with the tests' configuration,
// nothing the machine has installed is activated on it either.
class PrivateBus {
public:
    PrivateBus()
    {
        // With --fork the started process exits once the daemon runs in the background, so
        // pclose() does not wait for the daemon's whole life. The address is printed first and the
        // process id second, and the reads below rely on that order.
        FILE* out = ::popen("dbus-daemon --config-file='" BEXO_TEST_BUS_CONFIG
                            "' --fork --print-address=1 --print-pid=1 2>/dev/null",
            "r");
        // On failure the address stays empty, which SetUp() turns into a skipped test.
        if (!out) return;
        char line[512];
        if (std::fgets(line, sizeof line, out)) address = QString::fromUtf8(line).trimmed();
        if (std::fgets(line, sizeof line, out)) pid = std::atoi(line);
        ::pclose(out);
    }
    ~PrivateBus()
    {
        // The daemon has detached itself, so it must be ended by signal. The guard matters because
        // kill() with pid 0 would signal the test's own process group.
        if (pid > 0) ::kill(pid, SIGTERM);
    }
    // Qt hands back the existing connection when the name is already in use, so a name must be
    // disconnected before another test can use it for a new bus.
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(address, name); }

    QString address;
    int pid = 0;
};

QCoreApplication& app()
{
    // QCoreApplication keeps a reference to argc, so it has to live as long as the application
    // does.
    static int argc = 0;
    static QCoreApplication* instance
        = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, nullptr);
    return *instance;
}

// Returns the condition's final state, so one that comes true in the last round still counts. A
// condition that is always false makes this a plain wait of ms milliseconds with events handled.
bool spinUntil(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Answers Properties.Get for one boolean property, or the portal's Read.
class FakeService final : public QDBusVirtualObject {
public:
    FakeService(QString interface, QString member)
        : interface_(std::move(interface))
        , member_(std::move(member))
    {
    }
    // While empty, queries get an error reply, as from a service that lacks the property.
    std::optional<bool> value;
    bool doubleWrapped = false;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // A Get must name both the interface and the member; a Read is accepted whatever its
        // arguments are.
        const bool asked
            = (message.interface() == QStringLiteral("org.freedesktop.DBus.Properties")
                  && message.member() == QStringLiteral("Get") && message.arguments().size() == 2
                  && message.arguments()[0].toString() == interface_ && message.arguments()[1].toString() == member_)
            || (message.interface() == interface_ && message.member() == QStringLiteral("Read"));
        if (!asked || !value) {
            connection.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("no such value")));
            // True tells QtDBus that the message was dealt with, here by an error reply.
            return true;
        }
        // The boolean travels inside a D-Bus variant; doubleWrapped puts that variant inside a
        // second one, so the client has to unwrap twice.
        QVariant answer = QVariant::fromValue(QDBusVariant(*value));
        if (doubleWrapped) answer = QVariant::fromValue(QDBusVariant(answer));
        connection.send(message.createReply(answer));
        return true;
    }

private:
    QString interface_, member_;
};

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

void sendInhibited(QDBusConnection& from, bool inhibited)
{
    auto signal = QDBusMessage::createSignal(
        kNotificationsPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface, the changed values and the names of invalidated
    // properties, the last of which is empty here.
    signal << kNotifications << QVariantMap { { QStringLiteral("Inhibited"), inhibited } } << QStringList {};
    from.send(signal);
}

void sendBanners(QDBusConnection& from, bool shown)
{
    auto signal = QDBusMessage::createSignal(kPortalPath, kSettings, QStringLiteral("SettingChanged"));
    signal << QStringLiteral("org.gnome.desktop.notifications") << QStringLiteral("show-banners")
           << QVariant::fromValue(QDBusVariant(shown));
    from.send(signal);
}

struct DesktopFocusStatusTest : ::testing::Test {
    PrivateBus bus;
    void SetUp() override
    {
        // The application object must exist before connections are made and events are processed.
        app();
        if (bus.address.isEmpty()) GTEST_SKIP() << "dbus-daemon did not start with " BEXO_TEST_BUS_CONFIG;
    }
    // A service on a connection of its own, owning `name`.
    QDBusConnection serve(const QString& connectionName, const QString& name, const QString& path, FakeService& object)
    {
        QDBusConnection c = bus.connect(connectionName);
        EXPECT_TRUE(c.isConnected());
        EXPECT_TRUE(c.registerVirtualObject(path, &object));
        // The name is claimed after the object is registered, so a client that reacts to the new
        // name finds something there to answer it.
        EXPECT_TRUE(c.registerService(name));
        return c;
    }
};

} // namespace

TEST_F(DesktopFocusStatusTest, FollowsTheNotificationServersInhibitedProperty)
{
    FakeService server(kNotifications, QStringLiteral("Inhibited"));
    server.value = false;
    QDBusConnection serverBus = serve("server", kNotifications, kNotificationsPath, server);

    DesktopFocusStatus status(bus.connect("client"));
    int changes = 0;
    auto subscription = status.changed.connect([&] { ++changes; });
    ASSERT_TRUE(spinUntil([&] { return status.settled(); }));
    EXPECT_EQ(status.source(), DesktopFocusStatus::Source::notificationServer);
    EXPECT_EQ(status.reading(), (FocusReading { FocusPermission::authorized, false }));
    // The subscription was made after construction, so this one change shows that the first
    // reading came through the event loop.
    EXPECT_EQ(changes, 1);

    sendInhibited(serverBus, true);
    ASSERT_TRUE(spinUntil([&] { return status.reading().isFocused; }));
    EXPECT_EQ(changes, 2);

    sendInhibited(serverBus, false);
    ASSERT_TRUE(spinUntil([&] { return !status.reading().isFocused; }));

    // Another connection on the bus cannot speak for the server.
    QDBusConnection impostor = bus.connect("impostor");
    // Path, interface and content match the real signal; only the sender differs, so the client
    // has to check who sent it.
    sendInhibited(impostor, true);
    // Waits the full 300 ms, since a signal being ignored offers no condition to wait for.
    spinUntil([] { return false; }, 300);
    EXPECT_FALSE(status.reading().isFocused);
    EXPECT_EQ(changes, 3);

    FocusPermission answered = FocusPermission::notDetermined;
    status.requestAccess([&](FocusPermission p) { answered = p; });
    // No events are processed between the request and this check, so the callback must have run
    // inside requestAccess().
    EXPECT_EQ(answered, FocusPermission::authorized); // at once

    QDBusConnection::disconnectFromBus("server");
    QDBusConnection::disconnectFromBus("impostor");
    QDBusConnection::disconnectFromBus("client");
}

TEST_F(DesktopFocusStatusTest, WithoutTheServersPropertyThePortalsBannersCount)
{
    FakeService server(kNotifications, QStringLiteral("Inhibited")); // no value: it has no such property
    QDBusConnection serverBus = serve("server", kNotifications, kNotificationsPath, server);
    FakeService portal(kSettings, QStringLiteral("Read"));
    // The portal's meaning is the reverse of Inhibited: show-banners false reads as focused, true
    // as not focused.
    portal.value = false; // banners off: do not disturb
    portal.doubleWrapped = true;
    QDBusConnection portalBus = serve("portal", kPortal, kPortalPath, portal);

    DesktopFocusStatus status(bus.connect("client"));
    ASSERT_TRUE(spinUntil([&] { return status.settled(); }));
    EXPECT_EQ(status.source(), DesktopFocusStatus::Source::settingsPortal);
    EXPECT_EQ(status.reading(), (FocusReading { FocusPermission::authorized, true }));

    sendBanners(portalBus, true);
    ASSERT_TRUE(spinUntil([&] { return !status.reading().isFocused; }));
    QDBusConnection impostor = bus.connect("impostor");
    // False would switch focus on if it were believed, so the reading staying unfocused proves
    // that the signal was ignored.
    sendBanners(impostor, false);
    spinUntil([] { return false; }, 300);
    EXPECT_FALSE(status.reading().isFocused);

    QDBusConnection::disconnectFromBus("server");
    QDBusConnection::disconnectFromBus("portal");
    QDBusConnection::disconnectFromBus("impostor");
    QDBusConnection::disconnectFromBus("client");
}

TEST_F(DesktopFocusStatusTest, WhenNothingAnswersTheReadingIsDeniedAndAServerArrivingLaterIsRead)
{
    DesktopFocusStatus status(bus.connect("client"));
    ASSERT_TRUE(spinUntil([&] { return status.settled(); }));
    EXPECT_EQ(status.source(), DesktopFocusStatus::Source::none);
    // Settling without a source gives denied rather than notDetermined, and requestAccess() below
    // answers the same.
    EXPECT_EQ(status.reading(), (FocusReading { FocusPermission::denied, false }));
    FocusPermission answered = FocusPermission::notDetermined;
    status.requestAccess([&](FocusPermission p) { answered = p; });
    EXPECT_EQ(answered, FocusPermission::denied);

    FakeService server(kNotifications, QStringLiteral("Inhibited"));
    // Set before the name is claimed, so the first query already gets true. No change signal is
    // sent, so the status has to notice the new owner and ask by itself.
    server.value = true;
    QDBusConnection serverBus = serve("server", kNotifications, kNotificationsPath, server);
    ASSERT_TRUE(spinUntil([&] { return status.reading().isFocused; }));
    EXPECT_EQ(status.reading().permission, FocusPermission::authorized);

    QDBusConnection::disconnectFromBus("server");
    QDBusConnection::disconnectFromBus("client");
}
