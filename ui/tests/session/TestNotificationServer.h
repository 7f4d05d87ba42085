#pragma once
// A small desktop notification server for the session-bus tests: it owns
// org.freedesktop.Notifications on a connection of its own, keeps what it was
// sent and sends ActionInvoked and NotificationClosed when the test says so.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <vector>

namespace bexo::testing {

class TestNotificationServer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Note {
        uint id = 0;
        QString appName;
        uint replacesID = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    explicit TestNotificationServer(QStringList capabilities);
    ~TestNotificationServer() override;

    // Connects, registers the object and takes the name; false when it could not.
    bool start();
    QString uniqueName() const { return connection_.baseService(); }

    // The server's own signals, sent from its connection.
    void invoke(uint id, const QString& key);
    void closeByUser(uint id);

    std::vector<Note> received;
    std::map<uint, Note> shown;
    std::vector<uint> closedByCall;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int expire_timeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& spec_version);

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& action_key);
    void NotificationClosed(uint id, uint reason);

private:
    QStringList capabilities_;
    QDBusConnection connection_;
    uint nextID_ = 1;
};

// Sends the server's signal from another client of the bus.
void sendForeignActionInvoked(uint id, const QString& key);

} // namespace bexo::testing
