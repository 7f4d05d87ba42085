#pragma once
// The app's gateway to the desktop's notifications: time's-up banners with a
// Stop action, the water nudge, clean-up of stale banners, and the call back
// into the model when the user stops an alarm from a banner. The model's
// default notifier.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/services/TimerNotifier.h"
#include "core/foundation/Signal.h"
#include "core/text/TextLookup.h"

namespace bexo {

// Whether banners can be shown, in the platform's numbering.
enum class NotificationAuthorization { notDetermined = 0, denied = 1, authorized = 2, provisional = 3, ephemeral = 4 };

class NotificationService : public TimerNotifier {
public:
    // Mirrors the user's notification setting; off posts no banner.
    bool bannersEnabled = true;
    // Whether the time's-up path may start the looping alarm (set before
    // every notifyDone).
    bool startsAlarmOnFinish = true;
    // Told, on the main queue, when the user stops an alarm from a banner.
    std::function<void(std::optional<Uuid>)> onDismissAlarm;
    // Told, on the main queue, when the user clicks a timer's banner itself:
    // the app opens on that timer.
    std::function<void(std::optional<Uuid>)> onOpenTimer;
    // Told, on the main queue, for a banner's "+5 min" (a ringing timer),
    // "Start break" or "Start focus" (a phase that waits) and "Skip".
    std::function<void(const Uuid&)> onFiveMore;
    std::function<void(const Uuid&)> onStartPhase;
    std::function<void(const Uuid&)> onSkipPhase;
    // Fires before a published field of the service changes.
    Signal<> objectWillChange;

    // Published: why banners cannot be delivered, for the settings and the
    // onboarding pages; none while they can.
    const std::optional<std::string>& warning() const { return warning_; }
    NotificationAuthorization status() const { return status_; }

    // Registers the time's-up category, clears delivered banners and, when
    // asked, requests permission.
    virtual void bootstrap(bool requestsPermission) = 0;
    // Re-reads whether banners can be shown (status and warning) later.
    virtual void refresh() = 0;
    // The same, then `done` once status and warning are up to date.
    virtual void reloadStatus(std::function<void()> done) = 0;
    // Asks for permission to show banners, then reloads the status.
    virtual void requestPermission(std::function<void()> done) = 0;
    // Asks for permission to show banners with sound and answers once:
    // granted or not, or the error that kept the request from an answer.
    // The desktop asks nobody, so the answer is the status as last read.
    using AuthorizationAnswer = std::function<void(bool granted, std::optional<std::string> error)>;
    virtual void requestAuthorization(AuthorizationAnswer answer)
    {
        const NotificationAuthorization now = status();
        if (answer)
            answer(now == NotificationAuthorization::authorized || now == NotificationAuthorization::provisional
                    || now == NotificationAuthorization::ephemeral,
                std::nullopt);
    }
    // Publishes the warning that banners cannot be shown, with why.
    // Stored in English, shown through the catalogue.
    static constexpr const char* kDeniedWarning
        = shownText("Notifications denied. The timer still runs; there will be no "
                    "banner when it ends. Allow Bexo’s notifications in "
                    "your desktop’s settings.");
    virtual void failLoud(const std::string& reason)
    {
        (void)reason;
        setWarning(std::string(kDeniedWarning));
    }
    // Posts the banner without the reinforcing sound.
    virtual void postBanner(const std::string& title, const Uuid& id) = 0;
    // Posts the gentle water reminder; `completion(posted, denied)` runs once
    // on the main queue.
    virtual void postWaterNudge(const std::string& body, std::function<void(bool posted, bool denied)> completion) = 0;
    // Posts a plain note from the app (no buttons, the server's sound)
    // under `identifier`, replacing an earlier one of the same identifier:
    // news about the stored data that the user must not miss.
    virtual void postNotice(const std::string& identifier, const std::string& body)
    {
        (void)identifier;
        (void)body;
    }
    // Removes pending banners of timers that are no longer live.
    virtual void clearStale(const std::set<std::string>& liveIDs) = 0;
    // Once the app is on show: takes back the banners an earlier run left
    // on screen (it quit, crashed or was killed). The banner of a timer that
    // still rings, given with its title, is replaced in place, so that its
    // buttons reach this run; the others are closed.
    virtual void takeBackEarlierBanners(const std::vector<std::pair<Uuid, std::string>>& ringing)
    {
        (void)ringing;
    }
    // Removes notifications of the retired per-timer scheme.
    virtual void removeLegacyTimerNotes() = 0;
    // Removes every pending and every delivered notification of the app.
    virtual void removeAllNotifications() = 0;

protected:
    void setWarning(std::optional<std::string> warning)
    {
        objectWillChange.emit();
        warning_ = std::move(warning);
    }
    void setStatus(NotificationAuthorization status)
    {
        objectWillChange.emit();
        status_ = status;
    }

private:
    std::optional<std::string> warning_;
    NotificationAuthorization status_ = NotificationAuthorization::notDetermined;
};

} // namespace bexo
