#pragma once
// One Bexo per session: the first launch owns the session-bus name
// AppInfo::busName and serves org.freedesktop.Application's Activate on
// AppInfo::objectPath; a later launch calls Activate on the first and ends.
// Other interfaces of the app (the intents) hang off the same object.

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <memory>

namespace bexo {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        primary, // this process owns the name and serves the object
        handedOver, // another Bexo owns it and answered
        unanswered, // another Bexo owns it but did not answer in time
        noBus, // no session bus: the app runs without the guard
        absent, // handOver(): no Bexo owns the name on this bus
    };

    explicit SingleInstance(QDBusConnection connection = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the name, or hands over to its owner. `handoverTimeoutMs`
    // bounds the wait for the first instance's answer.
    Claim claim(int handoverTimeoutMs = 5000);
    // Only hands over to the name's owner, never claiming it nor starting
    // one through bus activation: for a launch that found the data owned by
    // another copy, which may or may not be on this bus.
    Claim handOver(int handoverTimeoutMs = 5000);

    // The object served on the bus: adaptors added as its children are
    // exported with it.
    QObject* busObject() const { return busObject_.get(); }

    // Called on the main thread when a later launch hands over.
    std::function<void()> onActivate;

private:
    friend class ApplicationAdaptor;
    void activated();
    Claim activateOwner(int handoverTimeoutMs);

    QDBusConnection connection_;
    std::unique_ptr<QObject> busObject_;
    bool registered_ = false;
};

} // namespace bexo
