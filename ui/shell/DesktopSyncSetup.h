#pragma once
// The running app's sync set-up: what the Sync sub-page chooses is stored in
// the preferences ("bexo.sync.location"), a WebDAV password in the desktop
// keyring, and sync moves to the new place at once, without a restart.

#include <memory>
#include <string>

#include "app/settings/SyncSetup.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Signal.h"

namespace bexo {

class JournalSyncStartup;
class SyncPasswordKeep;
class TimerModel;

class DesktopSyncSetup final : public SyncSetup {
public:
    DesktopSyncSetup(std::weak_ptr<TimerModel> model, std::shared_ptr<JournalSyncStartup> startup,
        std::shared_ptr<const Clock> clock);
    ~DesktopSyncSetup() override;

    std::string storedLocation() const override;
    SyncStatusLine status() const override;
    std::optional<std::string> apply(SyncChoice choice, const std::string& folder, const std::string& address,
        const std::string& password) override;
    void syncNow() override;

    JournalSyncStartup& startup() const { return *startup_; }

private:
    void take(const std::string& value);
    void changedNow();

    std::weak_ptr<TimerModel> model_;
    std::shared_ptr<JournalSyncStartup> startup_;
    std::shared_ptr<const Clock> clock_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // keyring answers after we are gone find none
    bool syncing_ = false;
    // The typed password's trip to the keyring: waiting, refused (because
    // no Secret Service runs), or no answer in time (it may still come).
    std::shared_ptr<SyncPasswordKeep> keep_;
    bool keyringWaiting_ = false;
    bool keyringRefused_ = false;
    // Why, when refused.
    SyncTrouble keyringRefusal_ = SyncTrouble::keyringRefused;
    bool keyringUnanswered_ = false;
    int applying_ = 0; // which apply a keyring answer belongs to
    Subscription statusSubscription_;
};

} // namespace bexo
