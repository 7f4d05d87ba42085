#pragma once
// org.freedesktop.Notifications on the session bus. Calls are asynchronous;
// answers and signals arrive on the thread that made the bus. The owner of
// the server's name is followed through the bus's name-owner changes and the
// senders of the server's replies, so signals can be checked against it.

#include <memory>
#include <optional>
#include <string>

#include "platform/NotificationBus.h"

namespace bexo {

class DBusNotificationWatcher;

class DBusNotificationBus final : public NotificationBus {
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";

    // `appName` names the app to the server; `desktopEntry` is its desktop
    // file's name without ".desktop", or empty. `appIcon` is the icon's name
    // in the desktop's icon theme; `imagePath` a picture file sent along
    // ("image-path") when no theme folder holds that icon, as for a run
    // from the build tree. Either may be empty.
    explicit DBusNotificationBus(std::string appName = "Bexo", std::string desktopEntry = {}, std::string appIcon = {},
        std::string imagePath = {});

    // Whether a hicolor folder under $XDG_DATA_HOME or $XDG_DATA_DIRS holds
    // an icon of that name, as a notification server looks it up.
    static bool themeHoldsIcon(const std::string& name);
    ~DBusNotificationBus() override;

    void capabilities(CapabilitiesReply reply) override;
    void notify(const NotificationMessage& message, NotifyReply reply) override;
    void close(std::uint32_t id) override;
    std::string serverOwner() const override;
    std::string serverInstance() const override;

private:
    friend class DBusNotificationWatcher;
    std::unique_ptr<DBusNotificationWatcher> watcher_;
    std::string appName_;
    std::string desktopEntry_;
    std::string appIcon_;
    std::string imagePath_;
    // Decided at the first post: the theme's folders are read once, and not
    // before the app is on show.
    std::optional<bool> iconInTheme_;
    std::string owner_;
    std::string busID_;
};

} // namespace bexo
