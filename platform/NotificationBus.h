#pragma once
// The desktop's notification server, as the freedesktop.org notification
// protocol describes it: capabilities, posting (or replacing) a notification,
// closing one, and the two signals the server sends back. Each signal carries
// the bus name of its sender, so that a receiver can accept only the server's.
// Every answer arrives later, on the main thread.
//
// On Linux org.freedesktop.Notifications on the session bus; in memory a fake
// that tests drive.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/foundation/Signal.h"

namespace bexo {

struct NotificationMessage {
    // Replaces the server's notification of that id in place; 0 posts a new one.
    std::uint32_t replacesID = 0;
    std::string summary;
    // Plain text or, where the server renders markup, already escaped.
    std::string body;
    // Action keys and their button labels; "default" is a click on the banner.
    std::vector<std::pair<std::string, std::string>> actions;
    // 0 low, 1 normal, 2 critical.
    std::uint8_t urgency = 1;
    // A sound file for the server to play, or none.
    std::optional<std::string> soundFile;
    // Asks the server to play no sound of its own.
    bool suppressSound = false;
    // Milliseconds; -1 lets the server choose, 0 never expires.
    std::int32_t expireTimeout = -1;

    bool operator==(const NotificationMessage&) const = default;
};

// The reasons a server gives when a notification closes.
enum class NotificationCloseReason : std::uint32_t { expired = 1, dismissed = 2, closedByCall = 3, undefined = 4 };

class NotificationBus {
public:
    using CapabilitiesReply = std::function<void(std::optional<std::vector<std::string>>)>;
    // The server's id of the new notification, or an error text.
    using NotifyReply = std::function<void(std::optional<std::uint32_t> id, const std::string& error)>;

    virtual ~NotificationBus() = default;

    // None when no server answers.
    virtual void capabilities(CapabilitiesReply reply) = 0;
    virtual void notify(const NotificationMessage& message, NotifyReply reply) = 0;
    virtual void close(std::uint32_t id) = 0;
    // The unique bus name that owns the server's name now; empty when none.
    virtual std::string serverOwner() const = 0;
    // That owner together with the bus's own id: names one server process
    // across runs of the app (a unique name comes again on a later bus).
    // Empty while either is unknown.
    virtual std::string serverInstance() const = 0;

    // id, action key, sender.
    Signal<std::uint32_t, std::string, std::string> actionInvoked;
    // id, reason, sender.
    Signal<std::uint32_t, NotificationCloseReason, std::string> notificationClosed;
};

} // namespace bexo
