#pragma once
// A device's client of the desk service: the last desk it knows, the actions
// it has submitted and not yet settled, sent one at a time through a desk
// transport. A version conflict is retried once on the service's desk; when
// the service is out of reach the actions wait for the next flush, which
// first backs off.
//
// Everything runs on one serial queue (the main queue's Scheduler); each
// send is asynchronous, and other calls may come in while it is out. Only
// one pass over the queue runs at a time: a flush that finds one running
// leaves the new actions to it.
//
// Nothing reaches a desk service on Linux (TestHostCheck allows no
// network); the session runs against transports in tests.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/devices/livesync/LiveDesk.h"
#include "platform/Scheduler.h"

namespace bexo {

// What a send gave: the service's desk, its refusal or unavailability, or
// some other failure.
using LiveDeskResult = std::variant<LiveDeskState, LiveDeskError, std::exception_ptr>;

class LiveDeskTransport {
public:
    using Completion = std::function<void(LiveDeskResult)>;

    virtual ~LiveDeskTransport() = default;
    // Calls `done` once, now or later, on the session's queue.
    virtual void perform(const LiveDeskAction& action, std::int64_t baseVersion, Completion done) = 0;
};

class LiveDeskSession {
public:
    // Seconds the flush after a failed pass waits first.
    static double retryDelay;
    static constexpr bool schedulesLocalNotifications = false;

    LiveDeskSession(LiveDeskState state, Scheduler& scheduler);
    ~LiveDeskSession();

    const LiveDeskState& state() const { return state_; }
    const std::deque<LiveDeskAction>& queue() const { return queue_; }
    bool passRunning() const { return passRunning_; }

    // Offers a desk from outside a send; true when it was adopted.
    bool ingest(const LiveDeskState& desk);
    // Stamps the action with the desk's version (and, for pause, resume,
    // skip, restart and stop, the run and phase it was shown for), queues it
    // and flushes. `done` runs when the pass this flush joined ends.
    void submit(LiveDeskAction action, LiveDeskTransport& transport, std::function<void()> done = {});
    void flush(LiveDeskTransport& transport, std::function<void()> done = {});

private:
    static bool adoptable(const LiveDeskState& current, const LiveDeskState& desk);
    void startPass(LiveDeskTransport& transport);
    void pump();
    void settle(const std::string& actionId, LiveDeskResult result);
    void endPass();

    LiveDeskState state_;
    std::deque<LiveDeskAction> queue_;
    bool backoff_ = false;
    Scheduler& scheduler_;
    ScheduledWork wait_;

    bool passRunning_ = false;
    bool awaiting_ = false; // a send is out
    bool insidePerform_ = false;
    LiveDeskTransport* transport_ = nullptr;
    std::set<std::string> retried_;
    std::vector<std::function<void()>> waiting_;
    // Answers that come after the session is gone are dropped.
    std::shared_ptr<LiveDeskSession*> self_;
};

// A scripted transport: answers each action by the next prepared step, or
// with the fallback desk once the steps run out.
class FakeDeskTransport final : public LiveDeskTransport {
public:
    struct Step {
        int status = 200;
        std::optional<LiveDeskState> desk;
    };

    explicit FakeDeskTransport(LiveDeskState fallback);

    void perform(const LiveDeskAction& action, std::int64_t baseVersion, Completion done) override;

    std::deque<Step> steps;
    std::vector<LiveDeskAction> actions;
    LiveDeskState fallback;
};

} // namespace bexo
