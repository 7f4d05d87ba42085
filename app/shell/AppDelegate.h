#pragma once
// The application's entry: builds the one TimerModel and its collaborators
// in a fixed order, then starts the status item, clears stale banners and
// starts the updater; at
// termination it releases what the running app holds.
//
//   construction                  the initialiser
//   applicationWillFinishLaunching before the event loop
//   applicationDidFinishLaunching  on the first turn of the event loop
//   applicationWillTerminate       once, when the process ends

#include <memory>

#include "app/model/TimerModel.h"
#include "app/shell/AppPlatform.h"
#include "app/shell/StatusItemHandle.h"
#include "app/updates/AppUpdater.h"
#include "core/foundation/Signal.h"

namespace bexo {

class AppDelegate {
public:
    explicit AppDelegate(AppPlatform& platform);
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    // Runs once; the model's own termination save is independent of it.
    void applicationWillTerminate();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return false; }

    // A second launch handed over: the popover opens now, or as soon as
    // the status item exists.
    void activate();

    // The model of this process: set at the end of the initialiser and
    // never cleared (the intents reach the model through it).
    static std::shared_ptr<TimerModel> runningModel();
    // The update wrapper of this process, set last in the initialiser.
    static std::shared_ptr<AppUpdater> runningUpdater();

    const std::shared_ptr<TimerModel>& model() const { return model_; }
    AppUpdater& updater() const { return *updater_; }
    StatusItemHandle* statusItem() const { return statusItem_.get(); }

private:
    AppPlatform& platform_;
    std::shared_ptr<TimerModel> model_;
    std::shared_ptr<AppUpdater> updater_;
    std::unique_ptr<StatusItemHandle> statusItem_;
    bool terminated_ = false;
    bool activationPending_ = false;
    Subscription terminateObserver_;
};

} // namespace bexo
