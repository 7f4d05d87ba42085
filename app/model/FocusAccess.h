#pragma once
// The Focus status as the app reads it, and the prompt that asks for its
// permission once the welcome is done, at a calm moment ("vesk.focusAsked"
// records a decided answer). Owned by the model, which hands it the
// welcome flag and what makes a moment calm. Main thread only.

#include <functional>
#include <memory>

#include "app/model/ModelField.h"
#include "platform/FocusStatus.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"

namespace bexo {

class FocusAccess {
public:
    // What the prompt works with, all owned by whoever owns it.
    struct Services {
        Scheduler& scheduler;
        Preferences& defaults;
        const ModelField<bool>& welcomeSeen;
        // Nothing rings and no screen covers the desktop.
        std::function<bool()> calm;
    };

    explicit FocusAccess(Services services);
    FocusAccess(const FocusAccess&) = delete;
    FocusAccess& operator=(const FocusAccess&) = delete;

    // Installed by the Focus status layer; none reads as "not permitted".
    std::function<FocusReading()> reading;
    // Installed by the Focus layer: asks for the Focus permission and calls
    // back with the answer.
    std::function<void(std::function<void(FocusPermission)>)> requestAccess;

    // Installs `reading` and `requestAccess` over a status, which they keep
    // alive; none removes both.
    void use(std::shared_ptr<FocusStatus> status);

    // Considers the prompt on the next turn of the main queue.
    void schedulePrompt();
    // Once the welcome was seen: a decided permission is recorded, an
    // undecided one asked for at a calm moment.
    void considerPrompt();
    // The welcome flow's Focus step: asks for the permission while it is
    // not yet decided, whatever rings or shows.
    void requestFromWelcome();

private:
    void ask();
    Services services_;
    // The scheduled prompt and a late answer find the prompt gone with this.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace bexo
