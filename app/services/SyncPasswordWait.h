#pragma once
// Waits for the sync password from the desktop keyring without letting a
// keyring that does not answer hold sync back in silence. A read that has
// not answered within a few seconds is reported (the keyring is silent) and
// asked again later, with growing pauses; whichever read answers first
// with a password decides, even one that answers late. An answer in time
// that there is none (no entry, no keyring, an error) ends the wait too:
// sync tries without a password, as it always has. A failure that comes
// only after the read was given up on changes nothing: the retry waits.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Scheduler.h"

namespace bexo {

class SyncPasswordWait : public std::enable_shared_from_this<SyncPasswordWait> {
public:
    static constexpr double kAnswerSeconds = 3;
    static constexpr double kFirstRetrySeconds = 30;
    static constexpr double kLongestRetrySeconds = 300;

    enum class Kind { found, none, failed };
    struct Answer {
        Kind kind = Kind::none;
        std::string password; // when found
        std::string reason; // for the log, when failed
    };
    // Starts one keyring read; `answer` is called on the main thread, once.
    using Reader = std::function<void(std::function<void(Answer)> answer)>;

    struct Hooks {
        // The wait is over: the password, or none (try without one).
        std::function<void(std::optional<std::string>)> ready;
        // The keyring fell silent (true) or answered again (false).
        std::function<void(bool silent)> silence;
    };

    static std::shared_ptr<SyncPasswordWait> start(Reader reader, std::shared_ptr<Scheduler> scheduler, Hooks hooks);

    bool waiting() const { return !done_; }

private:
    SyncPasswordWait(Reader reader, std::shared_ptr<Scheduler> scheduler, Hooks hooks);
    void ask();
    void answered(int attempt, const Answer& answer);
    void retryLater();
    void setSilent(bool silent);

    Reader reader_;
    std::shared_ptr<Scheduler> scheduler_;
    Hooks hooks_;
    int attempt_ = 0;
    bool done_ = false;
    bool silent_ = false;
    double nextRetry_ = kFirstRetrySeconds;
    ScheduledWork deadline_;
    ScheduledWork retry_;
};

} // namespace bexo
