#pragma once
// A small idle inhibitor for the session-bus tests: the screensaver's, the
// GNOME session manager's, the power manager's or the desktop portal's, on a connection and a
// thread of its own (so that a caller on the main thread may wait for the
// answer). It keeps the holds it gave out and
// got back, and can hold back its Inhibit answers until the test lets them
// go.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QThread>

#include <set>
#include <vector>

#include "platform/linux/SleepInhibitCalls.h"

namespace bexo::testing {

class TestInhibitServer final : public QDBusVirtualObject {
public:
    struct Record {
        std::vector<uint> given; // cookies; the portal's requests by their number
        std::vector<uint> returned;
        std::set<uint> active;
        QString lastApplication;
        QString lastReason;
        uint lastFlags = 0;
    };

    explicit TestInhibitServer(SleepInhibitor kind = SleepInhibitor::screenSaver);
    ~TestInhibitServer() override;

    // Registers the object and takes the name; false when it could not.
    bool start();
    Record record() const;
    // Inhibit answers wait for `answerHeld()` while on.
    void holdAnswers(bool on);
    void answerHeld();
    int heldAnswers() const;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusMessage answerTo(const QDBusMessage& call, uint cookie) const;

    SleepInhibitor kind_;
    QThread thread_;
    QString connectionName_;
    QDBusConnection connection_;
    mutable QMutex mutex_;
    Record record_;
    bool holdAnswers_ = false;
    std::vector<std::pair<QDBusMessage, uint>> held_;
    uint nextCookie_ = 41;
};

} // namespace bexo::testing
