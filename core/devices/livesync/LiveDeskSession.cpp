/*
 * Queues a device's actions and sends them to the desk one at a time. submit() stamps and queues
 * an action, flush() starts a pass or joins the running one, pump() sends the queue's head, and
 * settle() decides from the answer whether the action leaves the queue, is sent again or waits.
 * The pass ends when the queue is empty or a send fails without a refusal. Callbacks reach the
 * session through a weak pointer, so it may be destroyed while a send or a wait is out.
 */
#include "core/devices/livesync/LiveDeskSession.h"

#include <algorithm>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("livesync");

bool guarded(const std::string& type)
{
    return type == "pause" || type == "resume" || type == "skip" || type == "restart" || type == "stop";
}

} // namespace

double LiveDeskSession::retryDelay = 0.2;

LiveDeskSession::LiveDeskSession(LiveDeskState state, Scheduler& scheduler)
    : state_(std::move(state))
    , scheduler_(scheduler)
    , self_(std::make_shared<LiveDeskSession*>(this))
{
}

// Callbacks lock a weak pointer to this cell and then test its content, so one that arrives later
// finds either no cell or null and returns.
LiveDeskSession::~LiveDeskSession()
{
    *self_ = nullptr;
}

// Versions are compared only within one desk. From desk A at version 9, desk B at version 1 is
// adopted, while A at 9 again is not. A desk without an identifier must have a higher version.
bool LiveDeskSession::adoptable(const LiveDeskState& current, const LiveDeskState& desk)
{
    if (!desk.deskID.empty() && desk.deskID != current.deskID) return true;
    return desk.version > current.version;
}

bool LiveDeskSession::ingest(const LiveDeskState& desk)
{
    if (!adoptable(state_, desk)) return false;
    state_ = desk;
    return true;
}

void LiveDeskSession::submit(LiveDeskAction action, LiveDeskTransport& transport, std::function<void()> done)
{
    // Stamped once, here: two actions submitted at version 5 both carry 5, even if the first
    // brings the desk to 6. Only the conflict retry in settle() stamps again.
    action.baseVersion = state_.version;
    if (guarded(action.type)) {
        const auto& rows = state_.timers;
        auto shown = std::find_if(rows.begin(), rows.end(), [&](const LiveDeskTimer& row) { return row.id == action.timerId; });
        // A Pomodoro action may name a timer the desk does not list. The row is then taken only if
        // it is the sole Pomodoro row; otherwise no run or phase is filled in.
        if (shown == rows.end() && action.kind == "pomodoro"
            && std::count_if(rows.begin(), rows.end(), [](const LiveDeskTimer& row) { return row.kind == "pomodoro"; })
                == 1)
            shown = std::find_if(rows.begin(), rows.end(), [](const LiveDeskTimer& row) { return row.kind == "pomodoro"; });
        if (shown != rows.end()) {
            action.expectRun = shown->run;
            action.expectPhase = shown->phaseIndex;
        }
    }
    queue_.push_back(std::move(action));
    flush(transport, std::move(done));
}

void LiveDeskSession::flush(LiveDeskTransport& transport, std::function<void()> done)
{
    if (done) waiting_.push_back(std::move(done));
    // A running pass reads the queue afresh after every send, so it takes
    // the new actions; a second pass would send its head again.
    if (passRunning_) return;
    // Set before the wait as well, so flushes that come during the back-off join this pass instead
    // of scheduling another.
    passRunning_ = true;
    // Only the address is kept, so the transport must outlive the pass, including the wait before
    // it.
    transport_ = &transport;
    if (backoff_) {
        std::weak_ptr<LiveDeskSession*> alive = self_;
        wait_.after(scheduler_, retryDelay, [alive] {
            auto self = alive.lock();
            if (!self || !*self) return;
            (*self)->wait_.forget();
            (*self)->backoff_ = false;
            (*self)->startPass(*(*self)->transport_);
        });
        return;
    }
    startPass(transport);
}

void LiveDeskSession::startPass(LiveDeskTransport& transport)
{
    transport_ = &transport;
    // The single conflict retry is counted per pass, so an action left over from a failed pass
    // gets a new one.
    retried_.clear();
    pump();
}

void LiveDeskSession::pump()
{
    // Answers given inside perform() come back here instead of nesting.
    while (passRunning_ && !awaiting_) {
        if (queue_.empty()) {
            endPass();
            return;
        }
        // Copied, because an answer given inside perform() erases the queue's element while the
        // transport may still be using its reference.
        const LiveDeskAction action = queue_.front();
        awaiting_ = true;
        insidePerform_ = true;
        std::weak_ptr<LiveDeskSession*> alive = self_;
        transport_->perform(action, action.baseVersion, [alive, id = action.actionId](LiveDeskResult result) {
            auto self = alive.lock();
            if (!self || !*self) return;
            LiveDeskSession& session = **self;
            session.settle(id, std::move(result));
            session.awaiting_ = false;
            if (!session.insidePerform_) session.pump();
        });
        insidePerform_ = false;
    }
}

void LiveDeskSession::settle(const std::string& actionId, LiveDeskResult result)
{
    // Settled by identity, not position: the queue may have grown meanwhile.
    auto queued = std::find_if(
        queue_.begin(), queue_.end(), [&](const LiveDeskAction& action) { return action.actionId == actionId; });
    if (queued == queue_.end()) return;

    if (auto* desk = std::get_if<LiveDeskState>(&result)) {
        // A desk that is not newer leaves the state alone, but the action has succeeded and is
        // removed either way.
        if (adoptable(state_, *desk)) state_ = *desk;
        kLog.info("desk sent " + queued->type + " " + queued->kind + " now v" + std::to_string(desk->version));
        queue_.erase(queued);
        return;
    }
    if (auto* error = std::get_if<LiveDeskError>(&result)) {
        if (auto* refusal = std::get_if<LiveDeskError::Rejected>(&error->reason)) {
            // The refusal's desk is taken without the version test. An action sent at 5 and
            // refused with a desk at 7 goes out again with 7, and a second 409 drops it. The
            // expected run and phase stay as they were when it was submitted.
            if (refusal->status == 409 && refusal->desk && retried_.insert(actionId).second) {
                state_ = *refusal->desk;
                queued->baseVersion = state_.version;
                return; // sent again at once, as the queue's head
            }
            if (refusal->desk) state_ = *refusal->desk;
            kLog.info("desk drop " + std::to_string(refusal->status) + " " + queued->type);
            queue_.erase(queued);
            return;
        }
    }
    // Unavailable, offline or another failure: everything waits for the next
    // flush, which backs off first.
    backoff_ = true;
    endPass();
}

void LiveDeskSession::endPass()
{
    passRunning_ = false;
    // Moved out first, since a callback may flush again and add to `waiting_` while this list is
    // being walked. The callbacks run after a failed pass too, so they tell of its end, not of
    // success.
    auto done = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : done) callback();
}

FakeDeskTransport::FakeDeskTransport(LiveDeskState fallback)
    : fallback(std::move(fallback))
{
}

void FakeDeskTransport::perform(const LiveDeskAction& action, std::int64_t, Completion done)
{
    actions.push_back(action);
    if (steps.empty()) {
        done(fallback);
        return;
    }
    const Step step = steps.front();
    steps.pop_front();
    if (step.status == 200) {
        done(step.desk ? *step.desk : fallback);
    } else if (step.status == 429) {
        // 429 lies below 500 but counts as unavailable, so the session keeps the action instead of
        // dropping it.
        done(LiveDeskError::unavailable(429));
    } else if (step.status < 500) {
        done(LiveDeskError::rejected(step.status, step.desk));
    } else {
        done(LiveDeskError::unavailable(step.status));
    }
}

} // namespace bexo
