#pragma once
// The app's side of the desktop notification server. The freedesktop.org
// protocol keeps no list of an application's notifications and schedules
// nothing, so this centre keeps its own: the pending requests (waiting for a
// trigger on the main queue) and the delivered ones (each with the server's
// id). A request added under an identifier that is already delivered
// replaces that banner in place.
//
// What the server sends back is believed only from the bus name that owned
// the server when the notification was delivered, and only for ids this
// centre delivered.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/alerts/NotificationRequest.h"
#include "app/alerts/ShownBannerFile.h"
#include "platform/NotificationBus.h"
#include "platform/Scheduler.h"

namespace bexo {

class DesktopNotificationCenter {
public:
    // The action of a click on the banner itself.
    static constexpr const char* kDefaultAction = "default";

    using Capabilities = std::set<std::string>;
    // Empty when the request was shown; else why not.
    using AddCompletion = std::function<void(const std::string& error)>;

    DesktopNotificationCenter(std::shared_ptr<NotificationBus> bus, std::shared_ptr<Scheduler> scheduler);
    ~DesktopNotificationCenter();
    DesktopNotificationCenter(const DesktopNotificationCenter&) = delete;
    DesktopNotificationCenter& operator=(const DesktopNotificationCenter&) = delete;

    void setCategories(std::vector<NotificationCategory> categories);
    // The label servers show for a click on the banner (dunst lists it
    // among the buttons); empty until set.
    void setDefaultActionTitle(std::string title);

    // The server's capabilities, or none when no server answers.
    void capabilities(std::function<void(std::optional<Capabilities>)> reply);

    // Shows the request at once, or after `afterSeconds` on the main queue
    // (pending until then). A pending request of the same identifier is
    // dropped first.
    void add(NotificationRequest request, std::optional<double> afterSeconds = std::nullopt,
        AddCompletion completion = nullptr);

    std::vector<std::string> pendingIdentifiers() const;
    // In the order they were delivered.
    std::vector<std::string> deliveredIdentifiers() const;
    void removePending(const std::vector<std::string>& identifiers);
    void removeDelivered(const std::vector<std::string>& identifiers);
    void removeAllPending();
    void removeAllDelivered();

    // The user clicked a delivered banner or one of its buttons.
    std::function<void(const NotificationResponse&)> onResponse;

    // The banners the server shows now, by its ids (not those still on
    // their way), in the order they were delivered.
    std::vector<ShownBanner> shown() const;
    // After a change of shown().
    std::function<void()> onShownChanged;
    // Takes back what an earlier run left on the server that answers now:
    // a record that `replacement` gives a request for is delivered again
    // under its identifier and replaces that banner in place (so it keeps
    // its place, and its buttons reach this run); the others are closed.
    // Records of another server, or of a bus since gone, are dropped: their
    // ids name nothing of ours there.
    void takeBack(const std::vector<ShownBanner>& earlier,
        const std::function<std::optional<NotificationRequest>(const std::string& identifier)>& replacement);

    // Escapes text for a server that renders a subset of HTML in bodies
    // (outside attributes only "&", "<" and ">" are special).
    static std::string escapeMarkup(const std::string& text);

private:
    struct Pending {
        NotificationRequest request;
        std::unique_ptr<ScheduledWork> trigger;
    };
    struct Delivered {
        NotificationRequest request;
        // 0 while the server has not answered yet.
        std::uint32_t serverID = 0;
        std::string owner;
        // The server's instance (bus and owner) that gave `serverID`.
        std::string server;
        // Serial of the post that is under way for this entry.
        std::uint64_t post = 0;
        // A post to the server is under way.
        bool sending = false;
    };

    void deliver(NotificationRequest request, AddCompletion completion);
    void send(std::uint64_t post, const Capabilities& capabilities, AddCompletion completion);
    NotificationMessage messageFor(const Delivered& entry, const Capabilities& capabilities) const;
    std::vector<Delivered>::iterator findDelivered(const std::string& identifier);
    Delivered* findByServerID(std::uint32_t id, const std::string& sender);
    void closeEntry(Delivered& entry);
    void handleAction(std::uint32_t id, const std::string& key, const std::string& sender);
    void handleClosed(std::uint32_t id, const std::string& sender);
    void shownChanged();

    std::shared_ptr<NotificationBus> bus_;
    std::shared_ptr<Scheduler> scheduler_;
    std::vector<NotificationCategory> categories_;
    std::string defaultActionTitle_;
    std::vector<Pending> pending_;
    std::vector<Delivered> delivered_;
    // Posts removed while under way, by post serial: closed when answered.
    std::set<std::uint64_t> abandoned_;
    std::uint64_t nextPost_ = 1;
    Subscription actionSubscription_;
    Subscription closedSubscription_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
