#pragma once
// The main queue on Qt's event loop: each item is a QTimer on the thread
// that created the scheduler.

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

#include "platform/Scheduler.h"

namespace bexo {

class QtScheduler final : public Scheduler {
public:
    QtScheduler() = default;
    ~QtScheduler() override;

    Handle after(double seconds, Work work) override;
    Handle every(double seconds, Work work) override;
    void cancel(Handle handle) override;

private:
    Handle schedule(double seconds, bool repeating, Work work);
    // Stops an item's timer and keeps it for a later item.
    void release(Handle handle);

    static constexpr std::size_t kIdleTimers = 8;
    std::map<Handle, std::unique_ptr<QTimer>> timers_;
    std::vector<std::unique_ptr<QTimer>> idle_;
    Handle nextHandle_ = 1;
};

} // namespace bexo
