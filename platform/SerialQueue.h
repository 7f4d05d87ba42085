#pragma once
// A serial work queue on one background thread: tasks run one at a time in
// the order they were queued. Used for writes that must stay off the main
// thread (the journal's saves).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace bexo {

class SerialQueue {
public:
    explicit SerialQueue(std::string label);
    ~SerialQueue(); // runs what is queued, then stops the thread
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> task);
    // Blocks until every task queued before the call has run.
    void sync();

    const std::string& label() const { return label_; }
    // Whether the caller runs on this queue's own thread.
    bool isCurrentThread() const { return std::this_thread::get_id() == worker_.get_id(); }

    // The process-wide queue every journal store writes on, made on first use.
    static SerialQueue& journalSaves();

    // Blocks until every queue alive now has run what was queued on it: a
    // process that leaves without running its static destructors calls this
    // first, so that no queued write is dropped.
    static void syncEvery();

private:
    void run();

    std::string label_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace bexo
