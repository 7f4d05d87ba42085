/*
 * Wraps an update controller and mirrors its state into observable fields. make() builds the
 * object, creates the controller with the enabled flag, copies its first state and only then
 * subscribes; startIfReady() comes later and records either the failure or a cleared error. Change
 * reports pass through the main queue before they touch the object.
 */
#include "app/updates/AppUpdater.h"

namespace bexo {

std::shared_ptr<AppUpdater> AppUpdater::make(
    const SoftwareUpdaterFactory& makeController, Information information, MainQueue mainQueue)
{
    auto updater = std::make_shared<AppUpdater>(Private {}, std::move(information), std::move(mainQueue));
    updater->controller_ = makeController(updater->updatesEnabled());
    updater->canCheckForUpdates.load(updater->controller_->canCheckForUpdates());
    // Subscribing needs weak_from_this(), which works only once a shared_ptr owns the object, so
    // the constructor cannot do it.
    updater->observe();
    return updater;
}

// Empty functions get defaults: no information reads as an empty object, which leaves updates off,
// and no queue runs the work at once on the calling thread.
AppUpdater::AppUpdater(Private, Information information, MainQueue mainQueue)
    : information_(information ? std::move(information) : [] { return Json::object(); })
    , mainQueue_(mainQueue ? std::move(mainQueue) : [](std::function<void()> work) { work(); })
{
}

bool AppUpdater::updatesEnabled(const Json& information)
{
    if (!information.is_object()) return false;
    const auto found = information.find(kEnabledKey);
    // The type is tested before the read, so a string "true" or a number 1 counts as off.
    return found != information.end() && found->is_boolean() && found->get<bool>();
}

void AppUpdater::observe()
{
    // Queued work may run after the updater is gone; the weak pointer turns it into a no-op and
    // keeps the subscriptions from owning their owner.
    std::weak_ptr<AppUpdater> weak = weak_from_this();
    MainQueue toMain = mainQueue_;
    observations_.push_back(controller_->canCheckForUpdatesChanged.connect([weak, toMain](const bool&) {
        toMain([weak] {
            if (auto self = weak.lock()) self->canCheckForUpdates = self->controller_->canCheckForUpdates();
        });
    }));
    // The two switches live in the controller; views only need to redraw.
    auto redraw = [weak, toMain](const bool&) {
        toMain([weak] {
            if (auto self = weak.lock()) self->objectWillChange.emit();
        });
    };
    observations_.push_back(controller_->automaticallyDownloadsUpdatesChanged.connect(redraw));
    observations_.push_back(controller_->automaticallyChecksForUpdatesChanged.connect(redraw));
}

void AppUpdater::startIfReady()
{
    if (!updatesEnabled()) return;
    if (auto failure = controller_->start()) {
        startError = *failure;
        // Read again after a failed start too, so the field matches the controller either way.
        canCheckForUpdates = controller_->canCheckForUpdates();
        log_.error(*failure);
        return;
    }
    startError = std::nullopt;
    canCheckForUpdates = controller_->canCheckForUpdates();
    // The two flags are written as words, "true" or "false".
    log_.info(std::string("startUpdater ok canCheckForUpdates=") + (canCheckForUpdates.get() ? "true" : "false")
        + " automaticallyDownloadsUpdates=" + (controller_->automaticallyDownloadsUpdates() ? "true" : "false"));
}

} // namespace bexo
