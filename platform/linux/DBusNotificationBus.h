#pragma once
// org.freedesktop.Notifications on the session bus. Calls are asynchronous;
// answers and signals arrive on the thread that made the bus. The owner of
// the server's name is followed through the bus's name-owner changes and the
// senders of the server's replies, so signals can be checked against it.

#include <memory>

#include "platform/NotificationBus.h"

namespace bexo {

class DBusNotificationWatcher;

class DBusNotificationBus final : public NotificationBus {
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";

    // `appName` names the app to the server; `desktopEntry` is its desktop
    // file's name without ".desktop", or empty.
    explicit DBusNotificationBus(std::string appName = "Bexo", std::string desktopEntry = {});
    ~DBusNotificationBus() override;

    void capabilities(CapabilitiesReply reply) override;
    void notify(const NotificationMessage& message, NotifyReply reply) override;
    void close(std::uint32_t id) override;
    std::string serverOwner() const override;

private:
    friend class DBusNotificationWatcher;
    std::unique_ptr<DBusNotificationWatcher> watcher_;
    std::string appName_;
    std::string desktopEntry_;
    std::string owner_;
};

} // namespace bexo
