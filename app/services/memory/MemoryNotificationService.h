/*
 * Calls are appended to public lists or counted, so a test can read back what was asked and in
 * which order. Callbacks are answered at once from preset values, but reloads and the
 * authorization answer can be held and let go later with finishReloads and answerAuthorization.
 * The inherited bannersEnabled and startsAlarmOnFinish shape some records, so a test sets them
 * before the call it wants to look at.
 */
#pragma once
// A notification service that records what it was asked to do.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/NotificationService.h"
#include "core/devices/livesync/BannerLedger.h"

namespace bexo {

class MemoryNotificationService final : public NotificationService {
public:
    // Shared by notifyDone and postBanner, which fill separate lists. The defaulted equality lets
    // a whole record be compared at once.
    struct Done {
        std::string title;
        Uuid id;
        bool postsBanner = false;
        bool startsAlarm = false;
        bool operator==(const Done&) const = default;
    };

    void notifyDone(const std::string& title, const Uuid& id, bool postsBanner) override
    {
        // Recorded even while banners are off, unlike a phase notice. startsAlarmOnFinish is
        // copied now, so changing it later leaves earlier records as they were.
        done.push_back({ title, id, postsBanner, startsAlarmOnFinish });
    }
    void notifyPhase(const Uuid& id, const PomodoroPhaseNotice& notice) override
    {
        // With banners off the notice is dropped, not kept for later.
        if (bannersEnabled) phases.push_back({ id, notice });
    }
    void removeDelivered(const Uuid& id) override { removed.push_back(id); }
    void bootstrap(bool requestsPermission) override { bootstraps.push_back(requestsPermission); }
    void refresh() override { ++refreshes; }
    // Done at once, unless `holdsReloads` keeps it for `finishReloads()`.
    void reloadStatus(std::function<void()> done) override
    {
        // Shares its counter with refresh: one refresh and two reloads give 3.
        ++refreshes;
        // Comes before done is run or held, so observers hear of a held reload straight away.
        if (reloadPublishes) objectWillChange.emit();
        if (holdsReloads) {
            heldReloads.push_back(std::move(done));
            return;
        }
        if (done) done();
    }
    void finishReloads()
    {
        // The list is emptied before the callbacks run, because one of them may call reloadStatus
        // again. If reloads are still held, that new one lands in heldReloads without disturbing
        // this loop and waits for the next finishReloads.
        auto held = std::move(heldReloads);
        heldReloads.clear();
        for (auto& done : held)
            if (done) done();
    }
    void requestPermission(std::function<void()> done) override
    {
        ++permissionRequests;
        if (done) done();
    }
    void postWaterNudge(const std::string& body, std::function<void(bool, bool)> completion) override
    {
        waterNudges.push_back(body);
        if (completion) completion(bannersEnabled, false);
    }
    void postBanner(const std::string& title, const Uuid& id) override
    {
        banners.push_back({ title, id, true, false });
    }
    void postNotice(const std::string& identifier, const std::string& body) override
    {
        notices.push_back({ identifier, body });
    }
    // Drops the stale ones among `pending`, as the desktop's list would.
    void clearStale(const std::set<std::string>& liveIDs) override
    {
        staleClears.push_back(liveIDs);
        // std::erase removes every element equal to the id, so duplicates in pending go together.
        for (const std::string& id : BannerLedger::stale(pending, liveIDs)) std::erase(pending, id);
    }
    void takeBackEarlierBanners(const std::vector<std::pair<Uuid, std::string>>& ringing) override
    {
        takeBacks.push_back(ringing);
    }
    // Answers with `authorizationAnswer`, at once unless `holdsAuthorization`
    // keeps it for `answerAuthorization()`.
    void requestAuthorization(AuthorizationAnswer answer) override
    {
        ++authorizationRequests;
        if (holdsAuthorization) {
            // There is one slot, not a list: a second held request replaces the first, so answer
            // one before asking for the next.
            heldAuthorization = std::move(answer);
            return;
        }
        if (answer) answer(authorizationAnswer.granted, authorizationAnswer.error);
    }
    void answerAuthorization()
    {
        // The slot is cleared before the call, so an answer runs at most once and may itself
        // request authorization again.
        auto answer = std::move(heldAuthorization);
        heldAuthorization = nullptr;
        if (answer) answer(authorizationAnswer.granted, authorizationAnswer.error);
    }
    void failLoud(const std::string& reason) override
    {
        failReasons.push_back(reason);
        // The base handling still runs, after the reason has been recorded.
        NotificationService::failLoud(reason);
    }
    void removeLegacyTimerNotes() override { ++legacyCleanups; }
    void removeAllNotifications() override { ++removeAllCount; }

    // Shows the given state, as the desktop's answer would (tests, shots).
    void present(NotificationAuthorization status, std::optional<std::string> warning)
    {
        setStatus(status);
        setWarning(std::move(warning));
    }

    std::vector<Done> done;
    struct Phase {
        Uuid id;
        PomodoroPhaseNotice notice;
        bool operator==(const Phase&) const = default;
    };
    std::vector<Phase> phases;
    std::vector<Done> banners;
    std::vector<Uuid> removed;
    std::vector<bool> bootstraps;
    std::vector<std::set<std::string>> staleClears;
    std::vector<std::vector<std::pair<Uuid, std::string>>> takeBacks;
    std::vector<std::string> waterNudges;
    std::vector<std::pair<std::string, std::string>> notices; // identifier, body
    int refreshes = 0;
    // Each reload publishes, as a service whose fresh answer landed.
    bool reloadPublishes = false;
    // Setting this back to false does not release reloads already held; finishReloads does.
    bool holdsReloads = false;
    std::vector<std::function<void()>> heldReloads;
    int permissionRequests = 0;
    // Identifiers of the pending requests a test puts in place.
    std::vector<std::string> pending;
    int legacyCleanups = 0;
    // Read when the answer is given, not when it is requested, so a test can still change it while
    // a request is held.
    struct Authorization {
        bool granted = true;
        std::optional<std::string> error;
    };
    Authorization authorizationAnswer;
    bool holdsAuthorization = false;
    AuthorizationAnswer heldAuthorization;
    int authorizationRequests = 0;
    std::vector<std::string> failReasons;
    int removeAllCount = 0;
};

} // namespace bexo
