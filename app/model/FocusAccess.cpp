/*
 * Decides when to ask for the Focus permission and records once it is decided. A scheduled check
 * leads to considerPrompt, which records a decided permission or goes on to ask. The welcome's
 * request takes the same road without the flag and calm checks.
 */
#include "app/model/FocusAccess.h"

#include <utility>

#include "app/settings/StoredSettings.h"

namespace bexo {

FocusAccess::FocusAccess(Services services)
    : services_(std::move(services))
{
}

void FocusAccess::use(std::shared_ptr<FocusStatus> status)
{
    if (!status) {
        reading = nullptr;
        requestAccess = nullptr;
        return;
    }
    // Both closures share ownership of the status, so it lives at least as long as either is
    // installed.
    reading = [status] { return status->reading(); };
    requestAccess = [status](std::function<void(FocusPermission)> answer) { status->requestAccess(std::move(answer)); };
}

void FocusAccess::schedulePrompt()
{
    if (!services_.welcomeSeen.get()) return;
    std::weak_ptr<bool> alive = alive_;
    services_.scheduler.after(0, [this, alive] {
        if (alive.lock()) considerPrompt();
    });
}

void FocusAccess::considerPrompt()
{
    if (!services_.welcomeSeen.get()) return;
    const FocusReading now = reading ? reading() : FocusReading {};
    if (now.permission != FocusPermission::notDetermined) {
        services_.defaults.setBool(SettingsKeys::focusAsked, true);
        return;
    }
    // Nothing is recorded or rescheduled here, so the question waits for another call.
    if (!services_.calm()) return;
    ask();
}

void FocusAccess::requestFromWelcome()
{
    const FocusReading now = reading ? reading() : FocusReading {};
    if (now.permission != FocusPermission::notDetermined) {
        services_.defaults.setBool(SettingsKeys::focusAsked, true);
        return;
    }
    ask();
}

void FocusAccess::ask()
{
    if (!requestAccess) return;
    std::weak_ptr<bool> alive = alive_;
    Preferences& defaults = services_.defaults;
    requestAccess([alive, &defaults](FocusPermission answer) {
        // An answer that is still undecided leaves the key unwritten.
        if (alive.lock() && answer != FocusPermission::notDetermined) defaults.setBool(SettingsKeys::focusAsked, true);
    });
}

} // namespace bexo
