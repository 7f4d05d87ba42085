/*
 * Sets up the journal service and moves its disk image to the journal file and the cloud engine.
 * Saves hand the whole image to the store; the engine gets snapshots, either after a delay
 * (scheduleCloud) or at once (flushCloud), and sends its merges back through applyRemote.
 * Callbacks that may arrive late hold self_ weakly and do nothing once the center is gone.
 */
#include "core/journal/center/JournalCenter.h"

#include <utility>

#include "platform/SerialQueue.h"

namespace bexo {

namespace {

JournalFileStore makeStore(std::filesystem::path directory, SerialQueue* saves)
{
    if (saves) return JournalFileStore(std::move(directory), *saves);
    return JournalFileStore(std::move(directory));
}

} // namespace

JournalCenter::JournalCenter(
    std::filesystem::path directory, JournalDevice device, std::string deviceID, bool persists, Services services)
    : device_(device)
    , deviceID_(std::move(deviceID))
    , persists_(persists)
    , services_(std::move(services))
    , store_(makeStore(std::move(directory), services_.saves))
    , self_(std::make_shared<JournalCenter*>(this))
{
    // A caller may pass an empty function over the default, and calling one throws.
    if (!services_.calendar) services_.calendar = [] { return Calendar::current(); };
    if (persists_) disk_ = store_.load();
    saveRetry_.setScheduler(services_.scheduler.get());
    if (persists_ && services_.toMain) {
        store_.setOnFailure(
            [weak = std::weak_ptr<JournalCenter*>(self_), post = services_.toMain](std::optional<std::string> failure) {
                // The pointer is locked only when the posted work runs, as the center may be gone
                // by then.
                post([weak, failure = std::move(failure)] {
                    if (auto self = weak.lock()) (*self)->noteSaveOutcome(failure);
                });
            });
    }
}

JournalCenter::~JournalCenter()
{
    SaveHealth::shared().landed(store_.file().string()); // nothing is left to try
    cloudTask_.cancel();
    if (cloud_) cloud_->stop();
}

void JournalCenter::save()
{
    if (persists_) store_.save(disk_);
}

void JournalCenter::scheduleCloud()
{
    if (!cloud_ || !services_.scheduler) return;
    // An earlier waiting note is dropped and the delay starts anew: calls at 0 and 0.3 seconds
    // lead to one note at 0.8, with the second snapshot.
    cloudTask_.cancel();
    // The snapshot of this moment goes out, even if more changes follow
    // before the delay is over; those schedule their own note.
    JournalSnapshot captured = disk_.snapshot;
    std::weak_ptr<JournalCenter*> weak = self_;
    cloudTask_.after(*services_.scheduler, kCloudDelaySeconds, [weak, captured = std::move(captured)] {
        auto self = weak.lock();
        if (!self) return;
        JournalCenter& center = **self;
        center.cloudTask_.forget();
        if (center.cloud_) center.cloud_->noteLocal(captured);
    });
}

void JournalCenter::flushCloud()
{
    // A waiting note carries an older snapshot; left in place, it would reach the engine after the
    // newer one.
    cloudTask_.cancel();
    if (!cloud_) return;
    cloud_->noteLocal(disk_.snapshot);
    if (cloud_->isRunning()) cloud_->sendChanges();
}

void JournalCenter::startCloud()
{
    if (cloud_ || !services_.makeCloud) return;
    cloud_ = services_.makeCloud(disk_.snapshot, device_, store_.directory());
    if (!cloud_) return;
    std::weak_ptr<JournalCenter*> weak = self_;
    // Set before start, so that a merge made while starting is not lost.
    cloud_->onMerged = [weak](const JournalSnapshot& merged) {
        if (auto self = weak.lock()) (*self)->applyRemote(merged);
    };
    cloud_->start();
    cloud_->queueWater();
    cloud_->kick();
    scheduleCloud();
}

void JournalCenter::stopCloud()
{
    cloudTask_.cancel();
    if (cloud_) cloud_->stop();
    cloud_.reset();
}

void JournalCenter::moveCloud(bool start)
{
    cloudTask_.cancel();
    if (cloud_) {
        cloud_->stop();
        cloud_->forgetState();
    }
    // startCloud does nothing while an engine is set, so the old one has to go first.
    cloud_.reset();
    if (start) startCloud();
}

void JournalCenter::fetchChanges(std::string_view trigger)
{
    if (cloud_ && cloud_->isRunning()) cloud_->fetchChanges(trigger);
}

void JournalCenter::sendChanges()
{
    if (cloud_ && cloud_->isRunning()) cloud_->sendChanges();
}

void JournalCenter::syncNow(std::function<void(bool)> done)
{
    if (!cloud_) {
        if (done) done(false);
        return;
    }
    cloud_->syncNow(std::move(done));
}

bool JournalCenter::flushToDisk()
{
    // The failed write is handed over again before the wait, so that flush covers it too.
    store_.retry();
    store_.flush();
    return !store_.lastFailure();
}

void JournalCenter::noteSaveOutcome(const std::optional<std::string>& failure)
{
    if (!failure) {
        saveRetry_.landed();
        SaveHealth::shared().landed(store_.file().string());
        return;
    }
    SaveHealth::shared().failed(store_.file().string(), *failure);
    std::weak_ptr<JournalCenter*> weak = self_;
    // The retry reports back through the same store callback, so a further failure comes here
    // again.
    saveRetry_.failed([weak] {
        if (auto self = weak.lock()) (*self)->store_.retry();
    });
}

} // namespace bexo
