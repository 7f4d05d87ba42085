/*
 * Records which stores are failing to save and paces the retries. SaveHealth keeps one entry per
 * store and signals only real changes. SaveBackoff keeps at most one retry scheduled, with a delay
 * that grows until landed() resets it.
 */
#include "platform/SaveHealth.h"

#include <algorithm>

#include "platform/Scheduler.h"

namespace bexo {

SaveHealth& SaveHealth::shared()
{
    static SaveHealth health;
    return health;
}

void SaveHealth::failed(const std::string& store, std::string reason)
{
    auto it = std::find_if(failures_.begin(), failures_.end(), [&](const auto& f) { return f.first == store; });
    if (it == failures_.end()) {
        failures_.emplace_back(store, std::move(reason));
    } else {
        if (it->second == reason) return;
        // The entry keeps its place: if A fails, then B, then A for a new reason, failure() still
        // reports A.
        it->second = std::move(reason);
    }
    changed.emit();
}

void SaveHealth::landed(const std::string& store)
{
    auto it = std::find_if(failures_.begin(), failures_.end(), [&](const auto& f) { return f.first == store; });
    if (it == failures_.end()) return;
    failures_.erase(it);
    changed.emit();
}

std::optional<std::string> SaveHealth::failure() const
{
    if (failures_.empty()) return std::nullopt;
    return failures_.front().second;
}

bool SaveHealth::failing(const std::string& store) const
{
    return std::any_of(failures_.begin(), failures_.end(), [&](const auto& f) { return f.first == store; });
}

SaveBackoff::SaveBackoff(Scheduler* scheduler)
    : scheduler_(scheduler)
{
}

SaveBackoff::SaveBackoff(std::shared_ptr<Scheduler> scheduler)
    : owned_(std::move(scheduler))
    , scheduler_(owned_.get())
{
}

SaveBackoff::~SaveBackoff()
{
    // The scheduled work captures this, so it must not outlive the object.
    if (scheduler_ && handle_) scheduler_->cancel(handle_);
}

void SaveBackoff::failed(std::function<void()> retry)
{
    if (!scheduler_) return;
    if (handle_) scheduler_->cancel(handle_);
    // Waits the current delay and doubles it for next time: 2, 4, 8, 16, 32, then 60 because 64 is
    // capped.
    const double wait = delay_;
    delay_ = std::min(delay_ * 2, kLongestSeconds);
    handle_ = scheduler_->after(wait, [this, retry = std::move(retry)] {
        // Cleared before retry(), which may call failed() and store a new handle; clearing
        // afterwards would lose that one.
        handle_ = 0;
        retry();
    });
}

void SaveBackoff::landed()
{
    if (scheduler_ && handle_) scheduler_->cancel(handle_);
    handle_ = 0;
    delay_ = kFirstSeconds;
}

} // namespace bexo
