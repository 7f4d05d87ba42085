#pragma once
// Hands work to the main thread from any thread. The app posts onto Qt's
// event loop; tests collect the work and run it when they choose.

#include <deque>
#include <functional>
#include <mutex>

namespace bexo {

using PostToMain = std::function<void(std::function<void()>)>;

// Work posted from other threads, run on the thread that calls runPosted().
class PostedWork {
public:
    PostToMain poster()
    {
        return [this](std::function<void()> work) {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        };
    }
    // Runs what was posted, including what that work posts; answers how many ran.
    int runPosted()
    {
        int ran = 0;
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(mutex_);
                if (work_.empty()) return ran;
                next = std::move(work_.front());
                work_.pop_front();
            }
            next();
            ++ran;
        }
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

} // namespace bexo
