#pragma once
// Which of the process's stored files could not be written, and why. Every
// store that writes a file reports here when a write fails and when one
// lands again; while any store fails, the app shows the reason of the one
// that failed first, and an intent whose change is not on disk says so.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/foundation/Signal.h"

namespace bexo {

class SaveHealth {
public:
    // The process's own.
    static SaveHealth& shared();

    // `store` names the file (its path); `reason` is the write's error.
    void failed(const std::string& store, std::string reason);
    void landed(const std::string& store);

    bool failing() const { return !failures_.empty(); }
    // The reason of the store that has failed longest, if any fails.
    std::optional<std::string> failure() const;
    // Whether that store is failing now.
    bool failing(const std::string& store) const;

    // After every change of failure() or failing().
    Signal<> changed;

private:
    // In the order they began failing.
    std::vector<std::pair<std::string, std::string>> failures_;
};

class Scheduler;

// Tries a failed save again through the main queue: two seconds after the
// first failure, doubling at each failure to a minute at most, and again at
// a minute until a write lands. Nothing is scheduled while nothing fails.
class SaveBackoff {
public:
    static constexpr double kFirstSeconds = 2;
    static constexpr double kLongestSeconds = 60;

    // Without a scheduler nothing is tried again on its own.
    explicit SaveBackoff(Scheduler* scheduler = nullptr);
    // Keeps the scheduler while it lives.
    explicit SaveBackoff(std::shared_ptr<Scheduler> scheduler);
    ~SaveBackoff();
    SaveBackoff(const SaveBackoff&) = delete;
    SaveBackoff& operator=(const SaveBackoff&) = delete;

    void setScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }

    // A write failed: `retry` runs after the next delay (replacing a try
    // already scheduled).
    void failed(std::function<void()> retry);
    // A write landed: nothing more is tried and the delay starts over.
    void landed();

    bool scheduled() const { return handle_ != 0; }
    // The delay the next failure waits.
    double nextDelay() const { return delay_; }

private:
    std::shared_ptr<Scheduler> owned_;
    Scheduler* scheduler_ = nullptr;
    std::uint64_t handle_ = 0;
    double delay_ = kFirstSeconds;
};

} // namespace bexo
