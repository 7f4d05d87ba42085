#pragma once
// The main queue on Qt's event loop: each item is a QTimer on the thread
// that created the scheduler.

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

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

    std::map<Handle, std::unique_ptr<QTimer>> timers_;
    Handle nextHandle_ = 1;
};

} // namespace bexo
