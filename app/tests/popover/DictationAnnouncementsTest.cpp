/*
 * Checks what is spoken and shown as dictation starts, stops and yields a list of timers. Changes
 * of listening are announced at once, with a toast if the hotkey caused them, while the heard list
 * waits for a short delay after listening ends. That delay lets a restart or a newer preview step
 * in before anything is said. The fixture records speech and toasts in memory and moves time with
 * a manual scheduler, so a test must advance it before it looks for the heard list.
 */
#include <gtest/gtest.h>

#include "app/popover/DictationAnnouncements.h"
#include "app/services/memory/MemoryAnnouncer.h"
#include "app/services/memory/MemoryToastController.h"
#include "core/text/TextLookup.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

struct DictationAnnouncementsTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    // Shares the clock above, so delays and time readings move together.
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<MemoryAnnouncer> announcer = std::make_shared<MemoryAnnouncer>();
    MemoryToastController toast;
    bool autostart = false;
    bool fromHotkey = false;
    std::string combination;
    // Must stay below the members that hooks() copies or points to: members are initialised in the
    // order they are declared.
    DictationAnnouncements said { hooks() };

    DictationAnnouncementsTest() { TextTables::setCurrentLanguage(TextLanguage::english); }

    DictationAnnouncements::Hooks hooks()
    {
        DictationAnnouncements::Hooks h;
        h.announcer = announcer;
        h.scheduler = scheduler;
        h.clock = clock;
        h.toast = &toast;
        h.autostartTimers = [this] { return autostart; };
        // Reading the flag clears it, so one key press accounts for one change; a test sets it
        // again before the next.
        h.consumeDictateHotkey = [this] { return std::exchange(fromHotkey, false); };
        h.dictateCombination = [this] { return combination; };
        return h;
    }

    // The false marks a preview whose reading is finished, the only sort that may be announced.
    static AnnouncedPreview preview(std::vector<AnnouncedTimer> timers) { return { false, std::move(timers) }; }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const auto& [text, priority] : announcer->said) all.push_back(text);
        return all;
    }
};

} // namespace

TEST(DictationAnnouncementsText, LengthsNamesAndCounts)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    using D = DictationAnnouncements;
    struct Case {
        double seconds;
        const char* text;
    };
    // Lengths are rounded to whole seconds and never fall below zero: 299.6 reads as 5 minutes.
    // Whole minutes beyond an hour stay minutes, so 7260 is 121 minutes, but with seconds left
    // over, 3725 is split into hours, minutes and seconds.
    const std::vector<Case> lengths {
        { 90, "1 minute 30 seconds" },
        { 7200, "2 hours" },
        { 3725, "1 hour 2 minutes 5 seconds" },
        { 3605, "1 hour 5 seconds" },
        { 3600, "1 hour" },
        { 7260, "121 minutes" },
        { 60, "1 minute" },
        { 45, "45 seconds" },
        { 1, "1 second" },
        { 0.4, "0 seconds" },
        { -3, "0 seconds" },
        { 299.6, "5 minutes" },
    };
    for (const Case& c : lengths) EXPECT_EQ(D::understoodLength(c.seconds), c.text) << c.seconds;

    // A timer named just "timer", in upper or lower case, is announced by its length alone. The
    // flag chooses between timers that have started and those only heard.
    EXPECT_EQ(D::understoodAnnouncement({ { "timer", 300 } }, false), "Heard: 5 minutes.");
    EXPECT_EQ(D::understoodAnnouncement({ { " Tea\n", 180 } }, true), "Timer started: Tea, 3 minutes.");
    EXPECT_EQ(D::understoodAnnouncement({ { "Tea", 180 }, { "TIMER", 660 } }, false),
        "2 timers ready: Tea, 3 minutes; 11 minutes.");
    EXPECT_EQ(D::understoodAnnouncement({ { "a", 1 }, { "b", 2 }, { "c", 3 } }, true),
        "3 timers started: a, 1 second; b, 2 seconds; c, 3 seconds.");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(D::understoodAnnouncement({ { "Té", 180 } }, false), "Entendí: Té, 3 minutos.");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST_F(DictationAnnouncementsTest, ListeningStartAndStopAreSaidAndTheHotkeyShowsAToast)
{
    fromHotkey = true;
    combination = "Ctrl+Alt+D";
    // The arguments are the state before and the state after; equal values are no change and say
    // nothing.
    said.listeningChanged(false, true);
    said.listeningChanged(true, true); // already on: nothing more
    said.missedCatch();
    fromHotkey = true;
    said.listeningChanged(true, false);
    said.listeningChanged(false, false);
    EXPECT_EQ(announcer->said,
        (std::vector<std::pair<std::string, int>> {
            { "Listening", 50 }, { "Didn't catch that", 50 }, { "Stopped listening", 50 } }));
    // Two toasts for three announcements: the missed catch is spoken only.
    ASSERT_EQ(toast.shown.size(), 2u);
    EXPECT_EQ(toast.shown[0], (std::pair<std::string, std::string> { "Listening.", "Press Ctrl+Alt+D again to stop." }));
    EXPECT_EQ(toast.shown[1], (std::pair<std::string, std::string> { "Stopped listening.", "" }));

    // Without a combination to name, the hint speaks of the shortcut in general.
    combination.clear();
    fromHotkey = true;
    said.listeningChanged(false, true);
    EXPECT_EQ(toast.shown.back().second, "Press the shortcut again to stop.");
}

TEST_F(DictationAnnouncementsTest, TheHeardListIsSaidOnceAfterListeningStops)
{
    said.listeningChanged(false, true);
    said.previewChanged(preview({ { "Tea", 180 } })); // while listening: not yet
    scheduler->advance(1);
    EXPECT_EQ(texts(), (std::vector<std::string> { "Listening" }));

    said.listeningChanged(true, false);
    scheduler->advance(0.35);
    EXPECT_EQ(texts().back(), "Heard: Tea, 3 minutes.");
    // The heard list has priority 90, where the listening messages have 50.
    EXPECT_EQ(announcer->said.back().second, 90);
    // The final result's previews within 1.2 s are not said again, nor the
    // same list after a pause.
    said.previewChanged(preview({ { "Tea", 180 }, { "Eggs", 420 } }));
    scheduler->advance(0.5);
    said.previewChanged(preview({ { "Tea", 180 } }));
    // Long enough for any delayed announcement to come out; the count stays at three: Listening,
    // Stopped listening and the first list.
    scheduler->advance(5);
    EXPECT_EQ(texts().size(), 3u);
    // A new list after the window is said.
    said.previewChanged(preview({ { "Eggs", 420 } }));
    scheduler->advance(0.35);
    EXPECT_EQ(texts().back(), "Heard: Eggs, 7 minutes.");
}

TEST_F(DictationAnnouncementsTest, ARestartWithinTheDelayAndAutostartSayNothing)
{
    // This list is still waiting for its delay when listening starts again, which drops it. The
    // quick stop and restart after it leave nothing to say either.
    said.previewChanged(preview({ { "Tea", 180 } }));
    said.listeningChanged(false, true);
    said.listeningChanged(true, false);
    said.listeningChanged(false, true);
    scheduler->advance(1);
    EXPECT_EQ(texts(), (std::vector<std::string> { "Listening", "Stopped listening", "Listening" }));

    said.listeningChanged(true, false);
    // Switched on after the stop but before the delay is over. The hook returns the value at the
    // time it is asked, so the setting can still silence what was pending.
    autostart = true;
    scheduler->advance(1);
    said.previewChanged(preview({ { "Eggs", 60 } }));
    scheduler->advance(1);
    EXPECT_EQ(texts().back(), "Stopped listening");
    // A reading preview or none is never said.
    autostart = false;
    // The first field is true here: the text is still being read, so its list may yet change.
    said.previewChanged(AnnouncedPreview { true, { { "Tea", 60 } } });
    scheduler->advance(1);
    said.previewChanged(std::nullopt);
    scheduler->advance(1);
    EXPECT_EQ(texts().back(), "Stopped listening");
}
