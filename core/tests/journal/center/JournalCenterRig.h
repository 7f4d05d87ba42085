/*
 * Gives each test a working journal centre whose disk, time and cloud it controls. The centre
 * writes through a queue of the rig's own into a fresh temporary folder, delayed work runs when
 * the test advances the scheduler, and cloud requests land in shared counters. Callbacks add to
 * the signal and offer counts. Reopening swaps the centre but keeps the folder, the clock and
 * these counts.
 */
#pragma once
// A journal centre on a temporary folder with its own save queue, a test
// clock, the manual scheduler and a recording cloud engine.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/journal/center/JournalCenter.h"
#include "core/tests/journal/RecordingJournalCloud.h"
#include "platform/SerialQueue.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo::testing {

struct JournalCenterRig {
    // 2023-03-16 10:00:00 UTC, a Thursday.
    static constexpr Instant kNow = Instant::sinceReferenceDate(700653600.0);

    std::filesystem::path folder;
    // Declared before the scheduler, which is built from it: members are initialised in the order
    // they are declared.
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(kNow);
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<CloudCalls> cloud = std::make_shared<CloudCalls>();
    SerialQueue saves { "test.journal.saves" };
    Calendar calendar { "UTC" };
    std::unique_ptr<JournalCenter> center;
    int signals = 0;
    int offers = 0;
    std::optional<JournalOffer> lastOffer;

    explicit JournalCenterRig(bool persists = true, bool withCloud = true)
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string. The
        // journal gets a subfolder of the new directory, which is why cleaning up removes the
        // parent.
        std::string pattern = (std::filesystem::temp_directory_path() / "bexo-centre-test-XXXXXX").string();
        folder = std::filesystem::path(mkdtemp(pattern.data())) / "Journal";
        reopen(persists, withCloud);
    }
    ~JournalCenterRig()
    {
        // The order matters: drop the centre so it queues nothing more, drain the queue, then
        // delete. A write still queued would otherwise run against a folder that is gone.
        center.reset();
        saves.sync();
        std::filesystem::remove_all(folder.parent_path());
    }

    // A new centre on the same folder, as at the next launch.
    void reopen(bool persists = true, bool withCloud = true)
    {
        // The subscription goes while the signal it is connected to still exists, and the old
        // centre goes before a new one opens the same folder.
        subscription.reset();
        center.reset();
        JournalCenter::Services services { scheduler, clock, [] { return Calendar("UTC"); },
            withCloud ? RecordingJournalCloud::factory(cloud) : JournalCloudFactory {}, &saves };
        center = std::make_unique<JournalCenter>(folder, JournalDevice::computer, "MAC-1", persists, std::move(services));
        subscription = center->objectWillChange.connect([this] { ++signals; });
        center->onOffer = [this](const JournalOffer& offer) {
            ++offers;
            lastOffer = offer;
        };
    }

    // Writes that reached the disk so far.
    int writes()
    {
        // Saves run on a queue, so flush first or the count could miss one. The store belongs to
        // the current centre, so the count starts again at 0 after a reopen.
        center->flushToDisk();
        return center->store().writeCount();
    }

    // The stored end is start plus planned length: with the defaults, 1500 s after kNow, which is
    // 10:25 UTC.
    static JournalPending run(const Uuid& id, const Uuid& timerID, JournalKind kind = JournalKind::pomodoro,
        double planned = 1500, Instant start = kNow, bool paused = false)
    {
        return JournalPending(
            id, timerID, kind, std::string("Write"), planned, start, start + planned, paused, JournalDevice::computer);
    }

    Subscription subscription;
};

} // namespace bexo::testing
