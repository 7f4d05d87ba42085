#pragma once
// A small org.freedesktop.ScreenSaver for the session-bus tests, on a thread
// and a connection of its own (so that a caller on the main thread may wait
// for its answer). It keeps the cookies it gave out and got back, and can
// hold back its Inhibit answers until the test lets them go.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <set>
#include <vector>

namespace bexo::testing {

class TestScreenSaverServer final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    struct Record {
        std::vector<uint> given;
        std::vector<uint> returned;
        std::set<uint> active;
        QString lastApplication;
        QString lastReason;
    };

    TestScreenSaverServer();
    ~TestScreenSaverServer() override;

    // Registers the object and takes the name; false when it could not.
    bool start();
    Record record() const;
    // Inhibit answers wait for `answerHeld()` while on.
    void holdAnswers(bool on);
    void answerHeld();
    int heldAnswers() const;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);

private:
    QThread thread_;
    QDBusConnection connection_;
    mutable QMutex mutex_;
    Record record_;
    bool holdAnswers_ = false;
    std::vector<std::pair<QDBusMessage, uint>> held_;
    uint nextCookie_ = 41;
};

} // namespace bexo::testing
