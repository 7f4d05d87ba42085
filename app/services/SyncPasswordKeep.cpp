/*
 * Runs one keyring write against a deadline. The deadline only reports silence; the first answer,
 * early or late, settles the outcome. Both callbacks hold the object weakly, so the caller must
 * keep the returned pointer for later hooks to fire.
 */
#include "app/services/SyncPasswordKeep.h"

#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("sync-setup");

} // namespace

std::shared_ptr<SyncPasswordKeep> SyncPasswordKeep::start(
    Writer writer, std::shared_ptr<Scheduler> scheduler, Hooks hooks)
{
    std::shared_ptr<SyncPasswordKeep> keep(new SyncPasswordKeep(std::move(scheduler), std::move(hooks)));
    std::weak_ptr<SyncPasswordKeep> weak = keep;
    // Armed before the writer runs, so a writer that answers at once can still cancel it.
    keep->deadline_.after(*keep->scheduler_, kAnswerSeconds, [weak] {
        auto self = weak.lock();
        if (!self || self->answered_) return;
        self->deadline_.forget();
        kLog.error("the keyring does not answer the sync password's write; still listening");
        if (self->hooks_.silent) self->hooks_.silent();
    });
    writer([weak](std::optional<std::string> failure) {
        if (auto self = weak.lock()) self->answered(failure);
    });
    return keep;
}

SyncPasswordKeep::SyncPasswordKeep(std::shared_ptr<Scheduler> scheduler, Hooks hooks)
    : scheduler_(std::move(scheduler))
    , hooks_(std::move(hooks))
{
}

void SyncPasswordKeep::answered(const std::optional<std::string>& failure)
{
    if (answered_) return;
    // Set before the hooks run, so waiting() is already false inside them.
    answered_ = true;
    deadline_.cancel();
    if (!failure) {
        if (hooks_.kept) hooks_.kept();
        return;
    }
    // The reason only: never the password.
    kLog.error("the keyring did not keep the sync password: " + *failure);
    if (hooks_.refused) hooks_.refused(*failure);
}

} // namespace bexo
