/*
 * Decides whether the app's events become desktop banners, with which buttons and sound, and turns
 * clicks back into calls of the handlers set on it. Timer banners pass whenBannersMayShow(), then
 * presentsNow(), then the centre, and a failed delivery returns through whenDeliveryFails() as a
 * warning that status checks leave standing. bootstrap() has to run before posting, since it
 * registers the categories from which banners get their buttons. Changes in what is shown are
 * written to a file, from which takeBackEarlierBanners() can adopt or close banners in a later
 * run.
 */
#include "app/alerts/DesktopNotificationService.h"

#include "app/alerts/DoneSound.h"
#include "core/banners/PhaseBannerGate.h"
#include "core/banners/TimerNoteOwner.h"
#include "core/foundation/Log.h"
#include "core/text/CoreTextTable.h"
#include "core/devices/livesync/LegacyTimerNotes.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

const Log log("notifications");

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\n\r\v\f") == std::string::npos;
}

bool isWaterPayload(const Json& payload)
{
    // Types are checked before the value is read, so a malformed payload, such as one with a
    // number under the key, is simply not a water reminder.
    if (!payload.is_object()) return false;
    auto it = payload.find(DesktopNotificationService::kWaterKey);
    return it != payload.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

// `dependencies` is moved from first, so the centre takes its bus and scheduler from `deps_`,
// which has to be initialised before it.
DesktopNotificationService::DesktopNotificationService(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , center_(deps_.bus, deps_.scheduler)
{
    center_.onResponse = [this](const NotificationResponse& response) { didReceive(response); };
    center_.onShownChanged = [this] { keepShown(); };
    keepBackoff_.setScheduler(deps_.scheduler.get());
}

DesktopNotificationService::~DesktopNotificationService() = default;

std::string DesktopNotificationService::doneIdentifier(const Uuid& id)
{
    return kDonePrefix + id.text();
}

std::string DesktopNotificationService::bannerTitle(const std::string& title)
{
    return isBlank(title) ? std::string(kFallbackTitle) : title;
}

// Puts work off to a later turn of the scheduler and drops it if the service has gone by then.
// This is why the lambdas passed here may capture a bare `this`.
void DesktopNotificationService::onMain(std::function<void()> work)
{
    std::weak_ptr<int> alive = alive_;
    deps_.scheduler->after(0, [alive, work = std::move(work)] {
        if (!alive.expired()) work();
    });
}

// Without a sound player the app counts as silent. A loop and a chime both count as sound.
bool DesktopNotificationService::soundPlays() const
{
    return deps_.sound && (deps_.sound->looping() || deps_.sound->chimeIsPlaying());
}

bool DesktopNotificationService::appIsActive() const
{
    return deps_.appIsActive && deps_.appIsActive();
}

// With the app in the background the banner goes out unasked. In front, willPresent() decides, and
// may start the alarm as a side effect. `shown` is a local captured by reference, so willPresent()
// has to call its completion before it returns, as its branches do.
bool DesktopNotificationService::presentsNow(const Json& payload)
{
    if (!appIsActive()) return true;
    bool shown = true;
    willPresent(payload, [&shown](NotificationPresentation p) { shown = p.banner || p.list; });
    return shown;
}

NotificationAuthorization DesktopNotificationService::statusFrom(
    const std::optional<DesktopNotificationCenter::Capabilities>& found) const
{
    // An answer is all that counts: a server with an empty capability list is still authorized.
    return found ? NotificationAuthorization::authorized : NotificationAuthorization::notDetermined;
}

void DesktopNotificationService::bootstrap(bool requestsPermission)
{
    const NotificationAction skip { kSkipAction, localized("Skip") };
    // A click on the banner opens the popover.
    center_.setDefaultActionTitle(localized("Open Bexo"));
    // The identifiers here are the ones that requests carry in `categoryIdentifier`. A new kind of
    // banner needs its entry in this list, or it is shown without buttons and without a click
    // action.
    center_.setCategories({
        { kDoneCategory, { { kStopAction, localized("Stop") }, { kFiveMoreAction, localized("+5 min") } } },
        { kBreakWaitsCategory, { { kStartPhaseAction, localized("Start break") }, skip } },
        { kFocusWaitsCategory, { { kStartPhaseAction, localized("Start focus") }, skip } },
        { kPhaseRunsCategory, { skip } },
        { kSetDoneCategory, {} },
    });
    // Clears what this centre has delivered. Banners left by an earlier run are not in its list
    // and wait for takeBackEarlierBanners().
    center_.removeAllDelivered();
    std::weak_ptr<int> alive = alive_;
    reloadStatus([this, alive, requestsPermission] {
        if (!alive.expired() && requestsPermission) requestPermission(nullptr);
    });
}

void DesktopNotificationService::refresh()
{
    reloadStatus(nullptr);
}

void DesktopNotificationService::reloadStatus(std::function<void()> done)
{
    std::weak_ptr<int> alive = alive_;
    center_.capabilities([this, alive, done = std::move(done)](auto found) {
        if (alive.expired()) return;
        const NotificationAuthorization now = statusFrom(found);
        setStatus(now);
        // A status of notDetermined matches neither branch, so a plain refresh with no server
        // leaves the current warning as it was.
        if (now == NotificationAuthorization::authorized || now == NotificationAuthorization::provisional
            || now == NotificationAuthorization::ephemeral) {
            // A delivery failure stays visible until something replaces it.
            if (!keepsWarning_) setWarning(std::nullopt);
        } else if (now == NotificationAuthorization::denied) {
            failLoud("denied");
        }
        if (done) done();
    });
}

void DesktopNotificationService::requestPermission(std::function<void()> done)
{
    // The desktop asks nobody: permission is a server that answers.
    std::weak_ptr<int> alive = alive_;
    reloadStatus([this, alive, done = std::move(done)] {
        if (alive.expired()) return;
        // reloadStatus() raises nothing when no server answers, so an explicit request for
        // permission raises the warning here.
        if (status() != NotificationAuthorization::authorized) failLoud("denied");
        if (done) done();
    });
}

void DesktopNotificationService::failLoud(const std::string& reason)
{
    // Unlike a delivery failure, this warning is not kept: the next status check that finds a
    // server clears it.
    keepsWarning_ = false;
    setWarning(std::string(kDeniedWarning));
    log.error("Notification permission failed (" + reason + "). Timer still runs with no banner.");
}

void DesktopNotificationService::notifyDone(const std::string& title, const Uuid& id, bool postsBanner)
{
    // The alarm comes before the banner checks, so switching banners off does not silence a
    // finished timer. The flag is set in both cases, because willPresent() reads it later to
    // decide whether a banner may start the loop.
    if (deps_.sound) {
        if (startsAlarmOnFinish) deps_.sound->startAlarm(false);
        deps_.sound->bannerMayStartAlarm = startsAlarmOnFinish;
    }
    if (!postsBanner || !bannersEnabled) return;
    deliverBanner(title, id, startsAlarmOnFinish);
}

void DesktopNotificationService::notifyPhase(const Uuid& id, const PomodoroPhaseNotice& notice)
{
    if (!bannersEnabled) return;
    whenBannersMayShow([this, id, notice] {
        NotificationRequest request;
        // The timer's one banner: each phase end replaces the last in place.
        request.identifier = doneIdentifier(id);
        request.title = notice.title;
        request.body = notice.body;
        // The notice names the buttons and the category carries them. With `none` the banner has
        // no buttons but still opens the app on a click, as its category is registered with an
        // empty list.
        switch (notice.buttons) {
        case PomodoroPhaseNotice::Buttons::startBreak:
            request.categoryIdentifier = kBreakWaitsCategory;
            break;
        case PomodoroPhaseNotice::Buttons::startFocus:
            request.categoryIdentifier = kFocusWaitsCategory;
            break;
        case PomodoroPhaseNotice::Buttons::skip:
            request.categoryIdentifier = kPhaseRunsCategory;
            break;
        case PomodoroPhaseNotice::Buttons::none:
            request.categoryIdentifier = kSetDoneCategory;
            break;
        }
        // didReceive() reads the timer's id back from here; without it Skip and the start buttons
        // would do nothing.
        request.userInfo = Json { { kTimerIDKey, id.text() } };
        // The phase's own pulse is the sound.
        request.sound = NotificationSound::silent;
        if (!presentsNow(request.userInfo)) return;
        center_.removePending({ request.identifier });
        center_.add(std::move(request), std::nullopt, whenDeliveryFails(nullptr));
    });
}

void DesktopNotificationService::postBanner(const std::string& title, const Uuid& id)
{
    if (!bannersEnabled) return;
    // With false a failed delivery leaves a warning but does not start the alarm.
    deliverBanner(title, id, false);
}

// Used both for new banners and for those taken back from an earlier run. The request starts out
// silent, and deliverBanner() adds a sound where one is due, so a banner taken back does not ring
// again.
NotificationRequest DesktopNotificationService::doneRequest(const std::string& title, const Uuid& id)
{
    NotificationRequest request;
    request.identifier = doneIdentifier(id);
    request.title = bannerTitle(title);
    request.body = localized(kDoneBody);
    request.categoryIdentifier = kDoneCategory;
    request.timeSensitive = true;
    request.userInfo = Json { { kTimerIDKey, id.text() } };
    request.sound = NotificationSound::silent;
    return request;
}

void DesktopNotificationService::deliverBanner(const std::string& title, const Uuid& id, bool reinforceSound)
{
    whenBannersMayShow([this, title, id, reinforceSound] {
        NotificationRequest request = doneRequest(title, id);
        // While the app is in front its own alarm is the only sound.
        const bool inFront = appIsActive();
        if (!presentsNow(request.userInfo)) return;
        // The banner rings only when the app itself is quiet.
        const FinishSound chosen = deps_.preferences ? DoneSounds::current(*deps_.preferences) : FinishSound::off;
        // Example: the app is in the background, nothing plays and a sound is chosen, so the
        // banner carries that sound's file. If the app is in front, a loop is running or the
        // choice is off, it stays silent, as it does when no path is found for the file.
        if (!inFront && !soundPlays() && chosen != FinishSound::off && deps_.sounds) {
            if (auto path = deps_.sounds->bundledPath(*DoneSounds::baseName(chosen))) {
                request.sound = NotificationSound::file;
                request.soundFile = *path;
            }
        }
        // At most one banner per timer: a pending one goes, a delivered one
        // is replaced in place.
        center_.removePending({ request.identifier });
        // When the banner fails and the finish was meant to ring, the alarm makes up for it.
        // `soundPlays()` is asked again at that point, as a sound may have started since the
        // banner was posted.
        center_.add(std::move(request), std::nullopt, whenDeliveryFails([this, reinforceSound] {
            if (reinforceSound && !soundPlays() && deps_.sound) deps_.sound->startAlarm(false);
        }));
    });
}

void DesktopNotificationService::whenBannersMayShow(std::function<void()> post)
{
    std::weak_ptr<int> alive = alive_;
    center_.capabilities([this, alive, post = std::move(post)](auto found) {
        // `bannersEnabled` is read again because it can be switched off while the server's answer
        // is on its way. No answer at all does not stop the post: the status is then
        // notDetermined, and the centre's completion reports the failure.
        if (alive.expired() || !bannersEnabled) return;
        if (statusFrom(found) == NotificationAuthorization::denied) {
            onMain([this] { failLoud("denied"); });
            return;
        }
        post();
    });
}

std::function<void(const std::string&)> DesktopNotificationService::whenDeliveryFails(std::function<void()> then)
{
    std::weak_ptr<int> alive = alive_;
    return [this, alive, then = std::move(then)](const std::string& error) {
        // An empty error means that the banner was shown or withdrawn, and neither needs a
        // warning.
        if (alive.expired() || error.empty()) return;
        onMain([this, error, then] {
            keepWarning(fillPlaceholders(localized(kDeliveryFailed), { error }));
            log.error("Deliver failed: " + error);
            if (then) then();
        });
    };
}

void DesktopNotificationService::keepWarning(std::string warning)
{
    // The flag makes reloadStatus() leave the text in place although the server answers;
    // failLoud() drops it.
    keepsWarning_ = true;
    setWarning(std::move(warning));
}

// The completion gets (true, false) when the reminder was posted, (false, false) when banners are
// off or it is not to be presented now, and (false, true) when no server answered or the post
// failed. It runs in a later turn, even when the outcome is known at once, and not at all if the
// service is gone by then.
void DesktopNotificationService::postWaterNudge(
    const std::string& body, std::function<void(bool posted, bool denied)> completion)
{
    auto finish = [this, completion](bool posted, bool denied) {
        onMain([completion, posted, denied] {
            if (completion) completion(posted, denied);
        });
    };
    if (!bannersEnabled) {
        finish(false, false);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    center_.capabilities([this, alive, body, finish](auto found) {
        if (alive.expired()) return;
        if (!bannersEnabled) {
            finish(false, false);
            return;
        }
        const NotificationAuthorization now = statusFrom(found);
        if (now == NotificationAuthorization::denied) {
            onMain([this] { setStatus(NotificationAuthorization::denied); });
            finish(false, true);
            return;
        }
        if (now != NotificationAuthorization::authorized && now != NotificationAuthorization::provisional) {
            // No server to show it: told as banners being off.
            onMain([now] { log.error("Water reminder not posted (" + std::to_string(int(now)) + ")."); });
            finish(false, true);
            return;
        }
        // Removing the previous reminder first makes this one a new banner. Adding it under the
        // same identifier alone would replace the old one in place.
        center_.removeDelivered({ kWaterNudgeID });
        NotificationRequest request;
        request.identifier = kWaterNudgeID;
        request.title = kFallbackTitle;
        request.body = body;
        request.userInfo = Json { { kWaterKey, true } };
        request.sound = appIsActive() ? NotificationSound::silent : NotificationSound::serverDefault;
        if (!presentsNow(request.userInfo)) {
            finish(false, false);
            return;
        }
        center_.add(std::move(request), std::nullopt, [alive, finish](const std::string& error) {
            if (alive.expired()) return;
            if (!error.empty()) log.error("Water reminder failed: " + error);
            finish(error.empty(), !error.empty());
        });
    });
}

// Asks neither `bannersEnabled` nor presentsNow(), so a notice is posted with banners switched off
// and with the app in front.
void DesktopNotificationService::postNotice(const std::string& identifier, const std::string& body)
{
    NotificationRequest request;
    request.identifier = identifier;
    request.title = kFallbackTitle;
    request.body = body;
    center_.removeDelivered({ identifier });
    // A notice the server does not take is the home page's warning row.
    std::weak_ptr<int> alive = alive_;
    center_.add(std::move(request), std::nullopt, [this, alive, identifier, body](const std::string& error) {
        if (alive.expired() || error.empty()) return;
        log.error("notice not posted id=" + identifier + ": " + error);
        // The notice's own text becomes the warning, not the server's error, so the user still
        // gets to read it.
        onMain([this, body] { keepWarning(body); });
    });
}

void DesktopNotificationService::willPresent(
    const Json& payload, std::function<void(NotificationPresentation)> completion)
{
    const NotificationPresentation shown { bannersEnabled, bannersEnabled };
    // Pushed phase banners and water reminders are settled before the alarm check below, so
    // neither of them starts the loop.
    if (auto pushed = PhaseBannerGate::pushID(payload)) {
        // The gate is given the pending identifiers so that it can weigh the push against banners
        // this app has scheduled itself.
        const bool deliver = PhaseBannerGate::deliverPush(*pushed, center_.pendingIdentifiers());
        completion(deliver ? shown : NotificationPresentation {});
        return;
    }
    if (isWaterPayload(payload)) {
        completion(shown);
        return;
    }
    // The alarm starts here only if notifyDone() has allowed it, a sound is chosen and nothing is
    // playing, so a chime under way is not cut off.
    if (deps_.sound && deps_.sound->bannerMayStartAlarm && deps_.preferences
        && DoneSounds::current(*deps_.preferences) != FinishSound::off && !soundPlays())
        deps_.sound->startAlarm(false);
    completion(shown);
}

void DesktopNotificationService::didReceive(const NotificationResponse& response)
{
    const Json& payload = response.request.userInfo;
    if (isWaterPayload(payload)) return;
    // Stays empty when the payload holds no timer id as text. Stop and a click on the banner still
    // go through with no timer, while the other actions need one and are dropped.
    std::optional<Uuid> timer;
    if (payload.is_object())
        if (auto it = payload.find(kTimerIDKey); it != payload.end() && it->is_string())
            timer = Uuid::fromText(it->get<std::string>());
    const std::string& action = response.actionIdentifier;
    if (action == kStopAction) {
        onMain([this, timer] {
            if (onDismissAlarm) onDismissAlarm(timer);
        });
        return;
    }
    if (action == DesktopNotificationCenter::kDefaultAction) {
        // A click on the banner opens the app on its timer; only Stop stops.
        onMain([this, timer] {
            if (onOpenTimer) onOpenTimer(timer);
        });
        return;
    }
    std::function<void(const Uuid&)> DesktopNotificationService::*handler = nullptr;
    if (action == kFiveMoreAction)
        handler = &DesktopNotificationService::onFiveMore;
    else if (action == kStartPhaseAction)
        handler = &DesktopNotificationService::onStartPhase;
    else if (action == kSkipAction)
        handler = &DesktopNotificationService::onSkipPhase;
    if (!handler || !timer) return;
    // What is captured is which handler to call, not the function itself. It is looked up when the
    // work runs, so a handler set or cleared in the meantime is respected.
    onMain([this, handler, id = *timer] {
        if (this->*handler) (this->*handler)(id);
    });
}

void DesktopNotificationService::clearStale(const std::set<std::string>& liveIDs)
{
    // Only requests still waiting are dropped; banners already delivered stay.
    center_.removePending(BannerLedger::stale(center_.pendingIdentifiers(), liveIDs));
}

void DesktopNotificationService::takeBackEarlierBanners(const std::vector<std::pair<Uuid, std::string>>& ringing)
{
    if (!deps_.shownFile) return;
    std::weak_ptr<int> alive = alive_;
    // A later turn than the launch's: the file and the server are asked
    // once the icon shows.
    deps_.scheduler->after(0, [this, alive, ringing] {
        if (alive.expired()) return;
        center_.capabilities([this, alive, ringing](auto found) {
            if (alive.expired()) return;
            // With no server answering, what the last one showed is kept
            // for a later try.
            if (!found || deps_.bus->serverInstance().empty()) return;
            // The records are taken out before the centre acts on them. takeBack() can trigger
            // keepShown(), which writes earlierBanners() together with the banners shown now, and
            // records left in place would be written again beside their replacements.
            const std::vector<ShownBanner> earlier = std::exchange(earlierBanners(), {});
            center_.takeBack(earlier, [this, &ringing](const std::string& identifier) -> std::optional<NotificationRequest> {
                // With banners switched off no request is offered, so the centre closes what the
                // earlier run left.
                if (!bannersEnabled) return std::nullopt;
                // Only timers that are ringing keep their banner. Another identifier, such as a
                // water reminder's, finds no match and its banner is closed.
                for (const auto& [id, title] : ringing)
                    if (doneIdentifier(id) == identifier) return doneRequest(title, id);
                return std::nullopt;
            });
            // The centre reports a change only when it adopts a banner. If it just closed some,
            // this call is what takes their records out of the file.
            if (!earlier.empty()) keepShown();
        });
    });
}

std::vector<ShownBanner>& DesktopNotificationService::earlierBanners()
{
    // The file is read once, on first use, and kept in memory from then on.
    if (!earlier_) earlier_ = deps_.shownFile ? deps_.shownFile->read() : std::vector<ShownBanner> {};
    return *earlier_;
}

void DesktopNotificationService::keepShown()
{
    if (!deps_.shownFile) return;
    // This has to come before the write, because on the first call it loads the records that the
    // write is about to replace. With two earlier banners not yet taken back and one shown now,
    // three records are written.
    std::vector<ShownBanner> banners = earlierBanners();
    for (auto& banner : center_.shown()) banners.push_back(std::move(banner));
    const std::string store = deps_.shownFile->path().string();
    const FileWriteResult result = deps_.shownFile->write(banners);
    if (result.ok) {
        keepBackoff_.landed();
        SaveHealth::shared().landed(store);
        return;
    }
    log.error("shown notifications not written: " + result.error);
    SaveHealth::shared().failed(store, result.error);
    std::weak_ptr<int> alive = alive_;
    // The retry calls keepShown() afresh, so it writes the banners shown at that time and not the
    // list that failed.
    keepBackoff_.failed([this, alive] {
        if (!alive.expired()) keepShown();
    });
}

void DesktopNotificationService::removeLegacyTimerNotes()
{
    const auto legacy
        = LegacyTimerNotes::identifiersToRemove(center_.pendingIdentifiers(), center_.deliveredIdentifiers());
    if (legacy.empty()) return;
    // The list was drawn from both pending and delivered identifiers, so it is removed from both.
    center_.removePending(legacy);
    center_.removeDelivered(legacy);
}

void DesktopNotificationService::removeDelivered(const Uuid& id)
{
    const std::string identifier = doneIdentifier(id);
    center_.removeDelivered({ identifier });
    // The pending request goes as well, or a banner for this timer could still appear after its
    // removal.
    center_.removePending({ identifier });
}

void DesktopNotificationService::removeAllNotifications()
{
    center_.removeAllPending();
    center_.removeAllDelivered();
}

} // namespace bexo
