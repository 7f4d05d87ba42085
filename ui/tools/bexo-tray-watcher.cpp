// A minimal StatusNotifierItem watcher for headless sessions (Xvfb with a
// private session bus): it tells Qt that a tray host is there, and prints
// one line per registered tray icon, "registered SERVICE MONOTONIC_NS", so
// tests and benchmarks can see when an app's icon reached the tray. A line
// "activate" on its input clicks the last registered icon, as a tray host
// does, and prints "activated MONOTONIC_NS" with the moment the click left.

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>
#include <ctime>
#include <string>

#include <unistd.h>

namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

// The monotonic clock is not moved by changes of the wall clock, so times printed here can be
// compared with those other processes on the machine take from it. 2 s and 5 ns give 2000000005.
long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Answers D-Bus calls by hand as a virtual object: handleMessage() gets each raw message, and the
// items it collects feed both the properties and the click in followInput().
class TrayWatcher final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"org.kde.StatusNotifierWatcher\">"
                              "<method name=\"RegisterStatusNotifierItem\"><arg type=\"s\" direction=\"in\"/></method>"
                              "<method name=\"RegisterStatusNotifierHost\"><arg type=\"s\" direction=\"in\"/></method>"
                              "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
                              "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
                              "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
                              "</interface>");
    }

    // Chooses by member name alone, without looking at the interface. Returning true tells Qt that
    // the call was dealt with; false leaves it to Qt to answer with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (member == QLatin1String("RegisterStatusNotifierItem")) {
            QString service = message.arguments().value(0).toString();
            // Items may register by object path; the sender names them then.
            if (service.startsWith(QLatin1Char('/'))) service = message.service();
            // Items are kept in order of registration and are not removed, so an icon registering
            // twice is listed twice.
            items_ << service;
            std::printf("registered %s %lld\n", service.toUtf8().constData(), monotonicNanoseconds());
            // Output to a pipe is buffered in blocks, so without the flush a waiting test would
            // see the line late.
            std::fflush(stdout);
            connection.send(message.createReply());
            return true;
        }
        if (member == QLatin1String("RegisterStatusNotifierHost")) {
            connection.send(message.createReply());
            return true;
        }
        if (member == QLatin1String("Get")) {
            // Get carries the interface name first and the property name second, hence value(1).
            // The reply has to be a D-Bus variant, which the QDBusVariant wrapper provides.
            connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(property(message.arguments().value(1).toString())))));
            return true;
        }
        if (member == QLatin1String("GetAll")) {
            QVariantMap all;
            for (const char* name :
                { "IsStatusNotifierHostRegistered", "ProtocolVersion", "RegisteredStatusNotifierItems" })
                all.insert(QLatin1String(name), property(QLatin1String(name)));
            connection.send(message.createReply(all));
            return true;
        }
        return false;
    }

private:
    QVariant property(const QString& name) const
    {
        // A host is always reported, whether or not one has registered, because Qt looks for one
        // before it uses the tray.
        if (name == QLatin1String("IsStatusNotifierHostRegistered")) return true;
        if (name == QLatin1String("ProtocolVersion")) return 0;
        if (name == QLatin1String("RegisteredStatusNotifierItems")) return items_;
        return {};
    }

public:
    QString lastItem() const { return items_.isEmpty() ? QString() : items_.last(); }

private:
    QStringList items_;
};

// Reads the commands on standard input; an input that ends stops nothing.
void followInput(QSocketNotifier& input, const TrayWatcher& watcher, QDBusConnection bus)
{
    // Static because one read may end in the middle of a line: "acti" stays here until "vate" and
    // the newline arrive.
    static std::string line;
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
        // At its end an input stays readable, so the notifier would fire without pause if left
        // enabled. The bus goes on being served.
        input.setEnabled(false);
        return;
    }
    line.append(buffer, static_cast<std::size_t>(got));
    // The erase sits in the loop's step so that lines skipped by continue are dropped as well;
    // otherwise the same line would be found forever.
    for (std::size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1)) {
        if (line.compare(0, end, "activate") != 0 || watcher.lastItem().isEmpty()) continue;
        QDBusMessage click = QDBusMessage::createMethodCall(watcher.lastItem(), QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        // Activate takes a screen position as two integers, x and y.
        click << 0 << 0;
        // Taken before the send and printed after it, so the time spent printing is not counted
        // into the click.
        const long long at = monotonicNanoseconds();
        bus.send(click);
        std::printf("activated %lld\n", at);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    TrayWatcher watcher;
    // The object goes up before the name is claimed, so a client that sees the name appear finds
    // the object already answering. A name owned by another process makes this fail.
    if (!bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher)
        || !bus.registerService(QLatin1String(kWatcher))) {
        std::fprintf(stderr, "bexo-tray-watcher: cannot serve %s on the session bus\n", kWatcher);
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] { followInput(input, watcher, bus); });
    // Printed only once the name is held, so a script can wait for this line before starting the
    // app under test.
    std::printf("watching\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
