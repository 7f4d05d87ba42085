#pragma once
// A notification server for tests: it keeps what it was sent, answers when
// the test says so (or at once), and sends the server's signals from any
// sender the test names.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/NotificationBus.h"

namespace bexo {

class MemoryNotificationBus final : public NotificationBus {
public:
    static constexpr const char* kServer = ":1.7";

    void capabilities(CapabilitiesReply reply) override
    {
        ++capabilityQueries;
        if (!answersAtOnce) {
            heldCapabilities.push_back(std::move(reply));
            return;
        }
        reply(running ? std::optional(serverCapabilities) : std::nullopt);
    }
    void notify(const NotificationMessage& message, NotifyReply reply) override
    {
        sent.push_back(message);
        if (!answersAtOnce) {
            heldNotifies.push_back({ message, std::move(reply) });
            return;
        }
        answer(message, reply);
    }
    void close(std::uint32_t id) override
    {
        closed.push_back(id);
        shown.erase(id);
    }
    std::string serverOwner() const override { return running ? owner : std::string(); }
    std::string serverInstance() const override
    {
        return running && !busID.empty() ? busID + " " + owner : std::string();
    }

    // Answers every held call, oldest first: the capability queries, then
    // the posts (also those the answers made).
    void answerHeld()
    {
        answerCapabilities();
        answerNotifies();
    }
    void answerCapabilities()
    {
        for (auto held = std::exchange(heldCapabilities, {}); auto& reply : held)
            reply(running ? std::optional(serverCapabilities) : std::nullopt);
    }
    void answerNotifies()
    {
        while (!heldNotifies.empty()) {
            auto held = std::move(heldNotifies.front());
            heldNotifies.pop_front();
            answer(held.message, held.reply);
        }
    }

    // The server's signals, from the server unless told otherwise.
    void invoke(std::uint32_t id, const std::string& key, std::string sender = kServer)
    {
        actionInvoked.emit(id, key, sender);
    }
    void closeByServer(std::uint32_t id, NotificationCloseReason reason, std::string sender = kServer)
    {
        if (sender == owner) shown.erase(id);
        notificationClosed.emit(id, reason, sender);
    }

    bool running = true;
    bool answersAtOnce = true;
    // A text here makes every notify fail with it.
    std::string failure;
    std::vector<std::string> serverCapabilities { "actions", "body", "body-markup", "sound" };
    std::string owner = kServer;
    // The bus's own id; another value is a later bus.
    std::string busID = "memory-bus";

    int capabilityQueries = 0;
    std::vector<NotificationMessage> sent;
    std::vector<std::uint32_t> closed;
    // What the server shows now, by its id.
    std::map<std::uint32_t, NotificationMessage> shown;

private:
    struct HeldNotify {
        NotificationMessage message;
        NotifyReply reply;
    };
    void answer(const NotificationMessage& message, const NotifyReply& reply)
    {
        if (!running) {
            reply(std::nullopt, "org.freedesktop.DBus.Error.ServiceUnknown");
            return;
        }
        if (!failure.empty()) {
            reply(std::nullopt, failure);
            return;
        }
        const std::uint32_t id = message.replacesID && shown.count(message.replacesID) ? message.replacesID : nextID_++;
        shown[id] = message;
        reply(id, "");
    }

    std::deque<CapabilitiesReply> heldCapabilities;
    std::deque<HeldNotify> heldNotifies;
    std::uint32_t nextID_ = 1;
};

} // namespace bexo
