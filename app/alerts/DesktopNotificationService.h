#pragma once
// The notification service over the desktop's notification server: the
// time's-up banner with its Stop action, the water nudge, what a banner does
// to the alarm sound, the user's click or Stop, the warning the settings show
// when banners cannot be delivered, and the clean-up of stale banners.
//
// The desktop asks for no permission: a server that answers counts as
// authorised, none as not determined (a banner then fails to deliver, and
// says so). Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/alerts/DesktopNotificationCenter.h"
#include "app/services/NotificationService.h"
#include "app/services/SoundPlayer.h"
#include "core/text/TextLookup.h"
#include "platform/Preferences.h"
#include "platform/SaveHealth.h"
#include "platform/Scheduler.h"
#include "platform/SoundLibrary.h"

namespace bexo {

// What a notification that arrives while the app is in front may show.
struct NotificationPresentation {
    bool banner = false;
    bool list = false;
    bool operator==(const NotificationPresentation&) const = default;
};

class DesktopNotificationService final : public NotificationService {
public:
    static constexpr const char* kDoneCategory = "vesk.done";
    static constexpr const char* kStopAction = "vesk.stop";
    static constexpr const char* kFiveMoreAction = "vesk.fiveMore";
    // The categories of a Pomodoro phase end's banner.
    static constexpr const char* kBreakWaitsCategory = "vesk.phase.breakWaits";
    static constexpr const char* kFocusWaitsCategory = "vesk.phase.focusWaits";
    static constexpr const char* kPhaseRunsCategory = "vesk.phase.runs";
    static constexpr const char* kSetDoneCategory = "vesk.phase.setDone";
    static constexpr const char* kStartPhaseAction = "vesk.startPhase";
    static constexpr const char* kSkipAction = "vesk.skip";
    static constexpr const char* kDonePrefix = "vesk.done.";
    static constexpr const char* kWaterNudgeID = "vesk.water.nudge";
    static constexpr const char* kTimerIDKey = "vesk.timerID";
    static constexpr const char* kWaterKey = "vesk.water";
    static constexpr const char* kFallbackTitle = "Bexo";
    static constexpr std::string_view kDoneBody = shownText("Time's up.");
    static constexpr std::string_view kDeliveryFailed
        = shownText("Couldn’t deliver notification: %@. The timer still ran.");

    struct Dependencies {
        std::shared_ptr<NotificationBus> bus;
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<SoundPlayer> sound;
        // Where the chosen done sound is stored.
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<SoundLibrary> sounds;
        // Whether one of the app's windows is in front; none counts as never.
        std::function<bool()> appIsActive;
        // Where the banners on screen are kept for a later run; none keeps
        // nothing.
        std::shared_ptr<ShownBannerFile> shownFile;
    };

    explicit DesktopNotificationService(Dependencies dependencies);
    ~DesktopNotificationService() override;

    void bootstrap(bool requestsPermission) override;
    void refresh() override;
    void reloadStatus(std::function<void()> done) override;
    void requestPermission(std::function<void()> done) override;
    void notifyDone(const std::string& title, const Uuid& id, bool postsBanner) override;
    void notifyPhase(const Uuid& id, const PomodoroPhaseNotice& notice) override;
    void postBanner(const std::string& title, const Uuid& id) override;
    void postWaterNudge(const std::string& body, std::function<void(bool posted, bool denied)> completion) override;
    void postNotice(const std::string& identifier, const std::string& body) override;
    void clearStale(const std::set<std::string>& liveIDs) override;
    void takeBackEarlierBanners(const std::vector<std::pair<Uuid, std::string>>& ringing) override;
    void removeLegacyTimerNotes() override;
    void removeDelivered(const Uuid& id) override;
    void removeAllNotifications() override;
    // Publishes the denied warning and logs why.
    void failLoud(const std::string& reason) override;

    // A notification arriving while the app is in front: may start the alarm
    // loop for a time's-up banner, and hands back how it is to be shown. The
    // desktop's server has no such callback, so the service asks it itself
    // for what it posts while the app is in front.
    void willPresent(const Json& payload, std::function<void(NotificationPresentation)> completion);
    // The user clicked a banner or one of its buttons.
    void didReceive(const NotificationResponse& response);

    DesktopNotificationCenter& center() { return center_; }

    // "vesk.done." and the identifier's upper-case text.
    static std::string doneIdentifier(const Uuid& id);
    // The given title unless it holds only white space and line breaks.
    static std::string bannerTitle(const std::string& title);

private:
    // The time's-up banner of a timer, with no sound.
    static NotificationRequest doneRequest(const std::string& title, const Uuid& id);
    // What the earlier run left that is not taken back yet, read once.
    std::vector<ShownBanner>& earlierBanners();
    // Writes the banners on screen, with the earlier run's still to take back.
    void keepShown();
    void deliverBanner(const std::string& title, const Uuid& id, bool reinforceSound);
    // Runs `post` once the server answers, unless banners went off meanwhile;
    // a server that refuses banners publishes the denied warning instead.
    void whenBannersMayShow(std::function<void()> post);
    // The answer to a banner's delivery: a failure is the warning row (kept
    // until something replaces it), logged, then `then` runs.
    std::function<void(const std::string&)> whenDeliveryFails(std::function<void()> then);
    void keepWarning(std::string warning);
    bool soundPlays() const;
    bool appIsActive() const;
    // Whether a notification posted now is to be shown at all.
    bool presentsNow(const Json& payload);
    NotificationAuthorization statusFrom(const std::optional<DesktopNotificationCenter::Capabilities>& found) const;
    void onMain(std::function<void()> work);

    Dependencies deps_;
    DesktopNotificationCenter center_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // A delivery failure or an untaken notice stays shown past a reload.
    bool keepsWarning_ = false;
    std::optional<std::vector<ShownBanner>> earlier_;
    SaveBackoff keepBackoff_;
};

} // namespace bexo
