/*
 * Turns keyring reads that may stay unanswered into a single ready call. Each read started by ask
 * gets a number and a deadline; a missed deadline leads through retryLater back to ask, until
 * answered accepts a result. The callbacks hold the wait weakly, so the caller must keep the
 * returned pointer.
 */
#include "app/services/SyncPasswordWait.h"

#include <algorithm>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("journal-cloud");

} // namespace

std::shared_ptr<SyncPasswordWait> SyncPasswordWait::start(
    Reader reader, std::shared_ptr<Scheduler> scheduler, Hooks hooks)
{
    std::shared_ptr<SyncPasswordWait> wait(
        new SyncPasswordWait(std::move(reader), std::move(scheduler), std::move(hooks)));
    // Not done in the constructor, because weak_from_this gives an empty pointer until a
    // shared_ptr owns the object.
    wait->ask();
    return wait;
}

SyncPasswordWait::SyncPasswordWait(Reader reader, std::shared_ptr<Scheduler> scheduler, Hooks hooks)
    : reader_(std::move(reader))
    , scheduler_(std::move(scheduler))
    , hooks_(std::move(hooks))
{
}

void SyncPasswordWait::ask()
{
    if (done_) return;
    const int attempt = ++attempt_;
    std::weak_ptr<SyncPasswordWait> weak = weak_from_this();
    deadline_.after(*scheduler_, kAnswerSeconds, [weak, attempt] {
        auto self = weak.lock();
        if (!self || self->done_ || attempt != self->attempt_) return;
        self->deadline_.forget();
        kLog.error("the keyring does not answer; sync waits for it and asks again in "
            + std::to_string(static_cast<int>(self->nextRetry_)) + " s");
        self->setSilent(true);
        self->retryLater();
    });
    reader_([weak, attempt](Answer answer) {
        if (auto self = weak.lock()) self->answered(attempt, answer);
    });
}

void SyncPasswordWait::answered(int attempt, const Answer& answer)
{
    if (done_) return;
    // A failure of a read already given up on (or of an earlier one)
    // changes nothing: the retry waits.
    if (answer.kind != Kind::found && (attempt != attempt_ || retry_.scheduled())) return;
    // A password gets here from any read, even while a newer one is pending: with read 2 under
    // way, a password from read 1 is taken, but a failure from read 1 is dropped.
    done_ = true;
    deadline_.cancel();
    retry_.cancel();
    setSilent(false);
    if (answer.kind == Kind::none) kLog.info("no sync password in the keyring; trying without one");
    if (answer.kind == Kind::failed)
        kLog.error("the keyring could not give the sync password (" + answer.reason + "); trying without one");
    if (hooks_.ready)
        hooks_.ready(answer.kind == Kind::found ? std::optional<std::string>(answer.password) : std::nullopt);
}

void SyncPasswordWait::retryLater()
{
    std::weak_ptr<SyncPasswordWait> weak = weak_from_this();
    retry_.after(*scheduler_, nextRetry_, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->retry_.forget();
        self->ask();
    });
    // The pauses run 30, 60, 120, 240 and then 300 seconds, as 480 is cut to the limit.
    nextRetry_ = std::min(nextRetry_ * 2, kLongestRetrySeconds);
}

void SyncPasswordWait::setSilent(bool silent)
{
    // Several missed deadlines in a row report silence once.
    if (silent_ == silent) return;
    silent_ = silent;
    if (hooks_.silence) hooks_.silence(silent);
}

} // namespace bexo
