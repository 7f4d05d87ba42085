#pragma once
// Feeds one document to every reader of synced and archived records, and
// whatever reads on to the rules that use it, so the fuzz target and the
// plain robustness test exercise the same paths.

#include <optional>
#include <string_view>
#include <vector>

#include "core/foundation/Clock.h"
#include "core/stack/archive/BexoStackArchive.h"
#include "core/sync/BexoPresetSnapshot.h"
#include "core/sync/BexoSessionSnapshot.h"
#include "core/sync/BexoStackSync.h"
#include "core/sync/BexoStackSyncMerge.h"
#include "core/sync/BexoStackSyncState.h"
#include "core/sync/BexoSyncRecord.h"
#include "core/sync/BexoSyncedDesk.h"
#include "core/timer/BexoTimer.h"

namespace bexo::fuzzing {

class FixedMonotonicClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return { 5000 }; }
};

inline std::vector<BexoStackSyncRow> rowsOf(const std::vector<BexoSyncedTimer>& timers)
{
    std::vector<BexoStackSyncRow> rows;
    for (const auto& t : timers)
        rows.push_back({ t.id, t.name, t.duration, t.phase, t.endDate, t.remaining, t.waitsFor, t.alarming, t.runID,
            t.runOrigin });
    return rows;
}

inline void exerciseStackRows(const std::vector<BexoSyncedTimer>& timers, const TestClock& clock)
{
    auto merged = BexoStackSyncMerge::merge(timers, timers);
    (void)BexoStackSyncMerge::visible(merged);
    BexoStackSyncState state;
    state.adopt(BexoStackSync(timers, std::nullopt, clock.now(), "mac"));
    auto payload = state.snapshot(rowsOf(timers), std::nullopt, "mac", clock.now());
    (void)dumpJson(payload.toJson(InstantForm::millis1970));
}

inline void exerciseSession(const BexoSessionSnapshot& session, const TestClock& clock)
{
    auto monotonic = std::make_shared<FixedMonotonicClock>();
    for (int path = 0; path < 2; ++path) {
        BexoTimer timer(Uuid(), 300);
        timer.useMonotonicClock(monotonic);
        if (path == 0)
            timer.applySyncedSession(session, clock);
        else
            timer.applyLiveSession(session, clock);
        timer.tick(clock);
        timer.adoptRestoredDeadline(clock.now());
        timer.rebaseWallEnd(clock.now());
        (void)timer.statusLabel();
        (void)timer.pomodoroStatusText();
        if (auto again = BexoSessionSnapshot::fromTimer(timer, clock.now())) (void)dumpJson(again->toJson());
    }
    (void)BexoStackArchive::stack(session);
    (void)dumpJson(BexoSessionSnapshot::stopSession(session, clock.now()).toJson(InstantForm::millis1970));
}

inline void exerciseSyncReaders(std::string_view bytes)
{
    const TestClock clock(Instant::fromSecondsSince1970(1772409600));

    if (auto stack = BexoStackArchive::decode(bytes)) (void)BexoStackArchive::encode(*stack, std::nullopt);
    if (auto rows = BexoStackArchive::decodeSync(bytes)) exerciseStackRows(*rows, clock);

    if (auto record = BexoSyncRecord<BexoSessionSnapshot>::decode(bytes)) {
        (void)record->encode();
        exerciseSession(record->value, clock);
    }
    if (auto record = BexoSyncRecord<BexoPresetSnapshot>::decode(bytes)) (void)record->encode();
    if (auto record = BexoSyncRecord<BexoSyncedDesk>::decode(bytes)) {
        (void)record->encode();
        auto migrated = BexoStackSyncMerge::migrated(record->value, record->lastModified);
        exerciseStackRows(migrated.timers, clock);
    }

    auto json = parseJson(bytes);
    if (!json) return;
    if (auto session = BexoSessionSnapshot::fromJson(*json)) exerciseSession(*session, clock);
    for (InstantForm form : { InstantForm::since2001, InstantForm::millis1970 }) {
        if (auto payload = BexoStackSync::fromJson(*json, form)) {
            (void)BexoStackSyncMerge::merge(*payload, BexoStackSync::empty("mac"));
            exerciseStackRows(payload->timers, clock);
        }
    }
}

} // namespace bexo::fuzzing
