/*
 * Runs queued tasks in order on one worker thread per queue. async() appends under the mutex and
 * wakes the worker, and sync() queues a marker task and waits for it. A process-wide registry of
 * live queues lets syncEvery() wait on each in turn.
 */
#include "platform/SerialQueue.h"

#include <algorithm>
#include <future>
#include <vector>

namespace bexo {

namespace {

// Every queue alive, for syncEvery(). Never destroyed: queues that are
// statics themselves may go after any other static.
std::mutex& registryLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}
std::vector<SerialQueue*>& registry()
{
    static auto* queues = new std::vector<SerialQueue*>;
    return *queues;
}

} // namespace

// The worker is the last member declared, so the mutex, the condition and the task list exist
// before run() touches them.
SerialQueue::SerialQueue(std::string label)
    : label_(std::move(label))
    , worker_([this] { run(); })
{
    std::lock_guard lock(registryLock());
    registry().push_back(this);
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(registryLock());
        auto& queues = registry();
        queues.erase(std::remove(queues.begin(), queues.end(), this), queues.end());
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SerialQueue::async(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void SerialQueue::sync()
{
    // Waiting on the worker itself would deadlock, as the marker could not run until the current
    // task returned.
    if (std::this_thread::get_id() == worker_.get_id()) return; // already in order
    std::promise<void> done;
    auto finished = done.get_future();
    async([&done] { done.set_value(); });
    finished.wait();
}

void SerialQueue::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Stopping alone does not end the loop: with three tasks left, all three run first.
            if (tasks_.empty()) return; // stopping with nothing left
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs unlocked, so the task can itself call async() on this queue.
        task();
    }
}

void SerialQueue::syncEvery()
{
    std::vector<SerialQueue*> queues;
    {
        std::lock_guard lock(registryLock());
        // Works on a copy so that the registry is not locked during the waits, when a task may
        // create a queue.
        queues = registry();
    }
    for (SerialQueue* queue : queues) queue->sync();
}

SerialQueue& SerialQueue::journalSaves()
{
    static SerialQueue queue("bexo.journal.save");
    return queue;
}

} // namespace bexo
