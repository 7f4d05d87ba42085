// The journal link alone: on a journal centre that keeps nothing on disk, a
// test clock, in-memory preferences and an app notification centre.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/model/JournalLink.h"
#include "app/services/AppNotificationCenter.h"
#include "app/services/AssistiveSettings.h"
#include "app/settings/StoredSettings.h"
#include "core/journal/center/JournalCenter.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// 2023-03-16 10:00:00 UTC.
constexpr Instant kStart = Instant::sinceReferenceDate(700653600.0);

Calendar utc()
{
    return Calendar("UTC");
}

// The link works on the journal, clock, preferences and notification centre held here, so they are
// declared before it: they are built first and destroyed after it. The scheduler shares the same
// clock, so test time moves for both.
struct JournalLinkTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(kStart);
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    InMemoryPreferences prefs;
    AppNotificationCenter centre;
    JournalCenter journal { std::filesystem::temp_directory_path(), JournalDevice::computer, "device-a", false,
        JournalCenter::Services { scheduler, clock, utc, {} } };
    Signal<> willChange;
    JournalLink link { willChange, { journal, *clock, utc, prefs, centre } };

    // A name that was never posted counts as 0. Looking it up with find adds no entry to the map.
    int posts(std::string_view name) const
    {
        const auto found = posted.find(name);
        return found == posted.end() ? 0 : found->second;
    }
    // The callback owns a copy of the name as a string, since a string_view would depend on the
    // caller's text staying alive. Call this before the step under test, because earlier posts are
    // not counted.
    void countPosts(std::string_view name)
    {
        watches.push_back(
            centre.observe(name, [this, key = std::string(name)](const AppNotification&) { ++posted[key]; }));
    }

    // A work phase of 25 minutes that ran to its end, as the journal keeps it.
    JournalEntry finishedWorkPhase()
    {
        // The same timer id must go to begin and finish, as that is how the pending phase is found
        // again. The clock moves the full 1500 seconds in between, so the phase ends exactly on
        // its planned end.
        const Uuid timer = Uuid::random();
        journal.begin(JournalPending(Uuid::random(), timer, JournalKind::pomodoro, std::string("Draft"), 1500,
            clock->now(), clock->now() + 1500, false, JournalDevice::computer));
        clock->advance(1500);
        return *journal.finish(timer, clock->now(), utc(), false);
    }

    // The std::less<> comparator lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> posted;
    // Declared after posted, so the subscriptions are destroyed before the map their callbacks
    // write to.
    std::vector<Subscription> watches;
};

} // namespace

TEST_F(JournalLinkTest, DismissingTheReflectionSavesItsTextThenAnnouncesTheAchievement)
{
    countPosts(AppNotificationNames::closeJournal);
    countPosts(AppNotificationNames::hideJournalNotch);
    link.presentReflection(finishedWorkPhase());
    ASSERT_TRUE(link.reflection.get());
    // The id is copied now because dismissing empties the reflection, and the entry is looked up
    // by it afterwards.
    const Uuid entryID = link.reflection.get()->id;

    link.revealAchievement();
    EXPECT_FALSE(link.achievement.get()) << "not while a reflection is pending";

    // The ends are trimmed and the line break becomes a space, so the entry keeps a single line.
    // The dismissal also announces the achievement that revealAchievement held back while the
    // reflection was pending.
    link.dismissReflection(std::string("  steady\nwork "));
    EXPECT_FALSE(link.reflection.get());
    EXPECT_EQ(journal.entry(entryID)->reflection, "steady work");
    EXPECT_EQ(link.achievement.get(), JournalAchievementID::firstPomodoro);
    EXPECT_EQ(posts(AppNotificationNames::hideJournalNotch), 1);
    EXPECT_EQ(posts(AppNotificationNames::closeJournal), 0) << "the popover was not opened for it";

    // Until the views clear it, the announcement stays; nothing marks it shown.
    link.achievement = std::nullopt;
    // No reflection is pending now, yet dismissing still looks for an achievement to announce and
    // finds the same one. Passing no text leaves the saved reflection as it was.
    link.dismissReflection(std::nullopt);
    EXPECT_EQ(link.achievement.get(), JournalAchievementID::firstPomodoro);
    EXPECT_EQ(journal.entry(entryID)->reflection, "steady work");
}

TEST_F(JournalLinkTest, ClosingThePromptWithoutTextLeavesTheEntryAloneAndClosesThePopoverItOpened)
{
    countPosts(AppNotificationNames::closeJournal);
    const JournalEntry before = finishedWorkPhase();
    link.presentReflection(before);
    // openedPopover makes the dismissal post closeJournal; in the test above it was not set and
    // nothing was posted. The three flags are set by hand and must all be cleared again, so that
    // the next prompt starts fresh.
    link.openedPopover = true;
    link.usesNotch = true;
    link.engaged = true;

    link.dismissReflection(std::nullopt);
    EXPECT_FALSE(link.reflection.get());
    // The whole entry is compared, so a dismissal without text may not change any compared field,
    // not just the reflection.
    EXPECT_EQ(*journal.entry(before.id), before);
    EXPECT_FALSE(link.usesNotch.get());
    EXPECT_FALSE(link.engaged);
    EXPECT_FALSE(link.openedPopover);
    EXPECT_EQ(posts(AppNotificationNames::closeJournal), 1);
}

TEST_F(JournalLinkTest, NoteSyncedStoresTheDateAndClearsTheFailureAndTheNextLinkReadsIt)
{
    link.syncFailed = true;
    // The half second checks that the date is stored as a number with its fraction and not cut to
    // whole seconds.
    const Instant when = kStart + 42.5;
    link.noteSynced(when);
    EXPECT_EQ(link.syncedAt.get(), when);
    EXPECT_FALSE(link.syncFailed.get());
    EXPECT_EQ(prefs.number(SettingsKeys::journalSyncedAt), when.secondsSinceReferenceDate());

    // A second link on the same preferences stands for the next launch: it reads the stored date
    // while being built.
    JournalLink next { willChange, { journal, *clock, utc, prefs, centre } };
    EXPECT_EQ(next.syncedAt.get(), when);

    // Text that is not a number leaves the new link without a date, as if it had never synced.
    prefs.setText(SettingsKeys::journalSyncedAt, "yesterday"); // not a date
    JournalLink unreadable { willChange, { journal, *clock, utc, prefs, centre } };
    EXPECT_FALSE(unreadable.syncedAt.get());
}

TEST(JournalLinkHoldsOpen, AssistiveSettingsHoldTheJournalCardsOpen)
{
    EXPECT_FALSE(JournalLink::holdsOpen());
    // The first of the three settings is enough to hold the cards open. The reader is shared by
    // the whole process, so it is cleared at the end to keep this answer out of other tests.
    AssistiveSettings::reader() = [] { return AssistiveSettings { true, false, false }; };
    EXPECT_TRUE(JournalLink::holdsOpen());
    AssistiveSettings::reader() = nullptr;
}
