/*
 * Covers what the journal centre keeps beside runs: parked thoughts, water shares and
 * achievements. Local changes go in through the centre's own calls and other devices' data through
 * applyRemote, then the snapshot, the write count and the cloud notes are read back. Thoughts
 * change by moving their update date forward, water is kept per day and device and summed when
 * read, and achievements are worked out over the merged journal.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tests/journal/JournalFixtures.h"
#include "core/tests/journal/center/JournalCenterRig.h"

using namespace bexo;
using bexo::journaltest::idNumber;
using bexo::testing::JournalCenterRig;

namespace {

constexpr Instant kNow = JournalCenterRig::kNow;

} // namespace

TEST(JournalCenterThoughts, ParkCleansTheTextAndRefusesABlankOne)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.startCloud();
    rig.scheduler->advance(1);
    // Counted after the note from starting the cloud has gone out, so one more note means the
    // thought itself was sent.
    const auto notes = rig.cloud->notes.size();

    // Blank text is refused outright, whatever "during" holds. A blank "during" on a real thought,
    // below, is only left out.
    EXPECT_FALSE(c.park("  \n  \n ", std::string("Write"), kNow, rig.calendar));
    EXPECT_EQ(rig.writes(), 0);

    auto t = c.park(" call\nmum ", std::string("  \n "), kNow, rig.calendar);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "call mum");
    EXPECT_FALSE(t->during) << "a blank 'during' is absent";
    EXPECT_EQ(t->dayKey, "2023-03-16");
    EXPECT_EQ(t->createdAt, kNow);
    EXPECT_EQ(t->updatedAt, kNow);
    EXPECT_EQ(t->device, JournalDevice::computer);
    EXPECT_EQ(rig.cloud->notes.size(), notes + 1) << "a thought goes out at once";
    EXPECT_EQ(rig.writes(), 1);

    // Both texts are cleaned in the same way: 250 characters are cut to 200, and the line break in
    // "during" becomes a space.
    auto longOne = c.park(std::string(250, 'x'), std::string(" Write\nbook "), kNow + 5, rig.calendar);
    ASSERT_TRUE(longOne);
    EXPECT_EQ(longOne->text, std::string(200, 'x'));
    EXPECT_EQ(longOne->during, "Write book");
    ASSERT_EQ(c.snapshot().thoughts.size(), 2u);
    // Storage and listing run in opposite directions: the snapshot appends, so a new thought is
    // last there and first in thoughts().
    EXPECT_EQ(c.snapshot().thoughts.back().id, longOne->id) << "appended at the end";
    EXPECT_EQ(c.thoughts().front().id, longOne->id) << "listed newest first";
    EXPECT_EQ(rig.writes(), 2);
}

TEST(JournalCenterThoughts, EachChangeMovesTheDateForwardAndDeletionKeepsATombstone)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    // Copies of the thoughts as parked. Later changes reach only the stored ones, which are read
    // again through the snapshot.
    const auto t = *c.park("tea", std::nullopt, kNow, rig.calendar);
    const auto other = *c.park("mail", std::nullopt, kNow + 1, rig.calendar);
    EXPECT_EQ(c.openThoughtCount(), 2u);

    // The time given equals the thought's update date, so the date moves by the smallest step
    // instead: to kNow + 0.001 here and to kNow + 0.002 with the next call. Without this a merge
    // could not tell which change came last.
    c.setThought(t.id, true, kNow);
    const Instant firstChange = c.snapshot().thoughts[0].updatedAt;
    c.setThought(t.id, false, kNow);
    const JournalThought& stored = c.snapshot().thoughts[0];
    EXPECT_FALSE(stored.doneAt);
    // Two changes in the same instant are still ordered, a millisecond apart.
    EXPECT_NEAR(firstChange - kNow, 0.001, 1e-6);
    EXPECT_NEAR(stored.updatedAt - firstChange, 0.001, 1e-6);

    // This time is already later than the stored date, kNow + 1, so it is used as it stands.
    c.setThought(other.id, true, kNow + 60);
    EXPECT_EQ(c.snapshot().thoughts[1].doneAt, kNow + 60);
    EXPECT_EQ(c.snapshot().thoughts[1].updatedAt, kNow + 60);
    EXPECT_EQ(c.openThoughtCount(), 1u);

    // Deletion only marks the thought: it leaves thoughts() and stays in the snapshot, where
    // restoring finds it. None is open now, because the other one is done.
    c.deleteThought(t.id, kNow + 70);
    EXPECT_EQ(c.thoughts().size(), 1u);
    EXPECT_EQ(c.snapshot().thoughts.size(), 2u);
    EXPECT_EQ(c.openThoughtCount(), 0u);
    c.restoreThought(t.id, kNow + 80);
    EXPECT_EQ(c.thoughts().size(), 2u);
    EXPECT_EQ(c.snapshot().thoughts[0].updatedAt, kNow + 80);

    const int writes = rig.writes();
    // An unknown identifier is ignored by both calls and causes no save.
    c.setThought(idNumber(90), true, kNow + 90);
    c.deleteThought(idNumber(90), kNow + 90);
    EXPECT_EQ(rig.writes(), writes);
}

TEST(JournalCenterThoughts, WaterSharesAreClampedPerDeviceAndAnUnchangedOneIsNotSaved)
{
    // What is passed in and what must be stored. The goal is held between 1 and 16, so 0 becomes 1
    // and 40 becomes 16; glasses and millilitres are raised to 0 when negative, and an absent
    // health value stays absent and does not turn into 0.
    struct Case {
        std::int64_t glasses, goal;
        std::optional<std::int64_t> health;
        std::int64_t storedGlasses, storedGoal;
        std::optional<std::int64_t> storedHealth;
    };
    const Case cases[] = {
        { 3, 0, std::nullopt, 3, 1, std::nullopt },
        { 3, 40, 500, 3, 16, 500 },
        { -3, 8, -20, 0, 8, 0 },
    };
    for (const auto& k : cases) {
        JournalCenterRig rig;
        rig.center->setWater(k.glasses, k.goal, kNow, k.health, rig.calendar);
        ASSERT_EQ(rig.center->snapshot().water.size(), 1u);
        const JournalWaterShare& s = rig.center->snapshot().water[0];
        EXPECT_EQ(s.glasses, k.storedGlasses);
        EXPECT_EQ(s.goal, k.storedGoal);
        EXPECT_EQ(s.healthMilliliters, k.storedHealth);
        // A share is identified by its day and device, which is what lets two devices keep
        // separate shares of one day.
        EXPECT_EQ(s.id(), "2023-03-16|MAC-1");
    }

    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    JournalSnapshot remote;
    // The phone's 2 glasses stay as they are throughout, so the totals below are 2 + 4 = 6 and
    // later 2 + 6 = 8.
    remote.water.push_back(journaltest::share("2023-03-16", "PHONE-1", 2, 8, kNow - 60));
    c.applyRemote(remote);
    ASSERT_EQ(rig.writes(), 1);
    c.setWater(4, 8, kNow, std::nullopt, rig.calendar);
    ASSERT_EQ(rig.writes(), 2);
    EXPECT_EQ(c.snapshot().water.size(), 2u) << "another device's share of the day stays beside ours";
    EXPECT_EQ(c.water("2023-03-16").glasses, 6);

    c.setWater(4, 8, kNow, std::nullopt, rig.calendar);
    EXPECT_EQ(rig.writes(), 2) << "the same values and date change nothing";

    // A new value replaces this device's share and is not added to it: there are still two shares.
    // Together they reach the goal of 8, which neither device reaches alone.
    c.setWater(6, 8, kNow + 60, std::nullopt, rig.calendar);
    EXPECT_EQ(c.snapshot().water.size(), 2u);
    ASSERT_EQ(c.snapshot().achievements.size(), 1u) << "8 of 8 glasses over both devices";
    EXPECT_EQ(c.snapshot().achievements[0].id, JournalAchievementID::fullWaterDay);
}

TEST(JournalCenterThoughts, PendingAchievementWalksTheFixedOrderSkippingThoseShown)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    EXPECT_FALSE(c.pendingAchievement(kNow, rig.calendar));

    JournalSnapshot remote;
    // Listed with fullWeek first and with equal dates, so the answer firstPomodoro comes from the
    // fixed order and not from the list or the dates.
    remote.achievements = { JournalAchievement { JournalAchievementID::fullWeek, kNow, JournalDevice::companion },
        JournalAchievement { JournalAchievementID::firstPomodoro, kNow, JournalDevice::companion } };
    remote.entries.push_back(journaltest::pomodoroEndingAt(kNow - 60, rig.calendar));
    c.applyRemote(remote);
    EXPECT_EQ(c.pendingAchievement(kNow, rig.calendar), JournalAchievementID::firstPomodoro);

    c.startCloud();
    rig.scheduler->advance(1);
    const auto notes = rig.cloud->notes.size();
    const int writes = rig.writes();
    c.markPresented(JournalAchievementID::firstPomodoro);
    // Marking it a second time adds no duplicate and causes no further write.
    c.markPresented(JournalAchievementID::firstPomodoro);
    EXPECT_EQ(c.disk().presented, (std::vector<std::string> { "firstPomodoro" }));
    EXPECT_EQ(rig.writes(), writes + 1);
    EXPECT_EQ(rig.cloud->notes.size(), notes) << "what was shown stays on this device";
    // The shown one is skipped, and fullWeek still waits 30 days after it was earned.
    EXPECT_EQ(c.pendingAchievement(kNow + 86400 * 30, rig.calendar), JournalAchievementID::fullWeek);
}

TEST(JournalCenterThoughts, AchievementProgressTexts)
{
    // Madrid is UTC+1 in March: the early-bird hour is read in the zone.
    const Calendar madrid("Europe/Madrid");
    // Noon in Madrid, 11:00 UTC, on a Thursday whose week began on Monday the 13th.
    const Instant today = madrid.date(2023, 3, 16, 12);
    auto pomodoroAt = [&](Instant end) { return journaltest::pomodoroEndingAt(end, madrid); };

    // The journal contents, the achievement asked about and the text expected: progress as
    // "have/target", or empty for the two single-Pomodoro achievements once they are earned.
    struct Case {
        const char* what;
        std::vector<JournalEntry> entries;
        std::vector<JournalWaterShare> water;
        JournalAchievementID id;
        std::string text;
    };
    std::vector<JournalEntry> fiveDays, twoDays, twelveThisWeek;
    for (int d = 0; d < 5; ++d) fiveDays.push_back(pomodoroAt(madrid.addingDays(today, -d)));
    for (int d = 0; d < 2; ++d) twoDays.push_back(pomodoroAt(madrid.addingDays(today, -d)));
    // Twelve Pomodoros spread over Monday to Wednesday, the 13th to the 15th, each at its own hour
    // from 9 to 20.
    for (int i = 0; i < 12; ++i) twelveThisWeek.push_back(pomodoroAt(madrid.date(2023, 3, 13 + i % 3, 9 + i)));
    twelveThisWeek.push_back(pomodoroAt(madrid.date(2023, 3, 12, 23))); // Sunday: the week before
    // Sunday the 12th and Thursday the 16th lie four days apart but in different calendar weeks,
    // so just one counts.
    std::vector<JournalEntry> twoLastWeek { pomodoroAt(madrid.date(2023, 3, 12, 10)),
        pomodoroAt(madrid.date(2023, 3, 16, 9)) };
    // Ends at 07:00, early enough for firstThing, so only having been stopped keeps it from
    // counting there and for firstPomodoro.
    JournalEntry stopped
        = journaltest::pomodoroEndingAt(madrid.date(2023, 3, 16, 7), madrid, JournalEndReason::stoppedEarly, 600);

    // Progress never passes its target: 5 days show as 3/3, 9 glasses as 8/8 and 12 Pomodoros as
    // 10/10. With no share for today the goal shown is 8, not the 6 of the day before. The
    // firstThing limit lies between 07:59 and 08:00 local time; 08:00 in Madrid is 07:00 UTC and
    // would wrongly count if the hour were read in UTC.
    const std::vector<Case> cases = {
        { "first Pomodoro, empty journal", {}, {}, JournalAchievementID::firstPomodoro, "0/1" },
        { "first Pomodoro, only stopped", { stopped }, {}, JournalAchievementID::firstPomodoro, "0/1" },
        { "first Pomodoro, earned", { pomodoroAt(today) }, {}, JournalAchievementID::firstPomodoro, "" },
        { "streak of 5 of 3", fiveDays, {}, JournalAchievementID::threeInARow, "3/3" },
        { "streak of 2 of 3", twoDays, {}, JournalAchievementID::threeInARow, "2/3" },
        { "streak of 5 of 7", fiveDays, {}, JournalAchievementID::fullWeek, "5/7" },
        { "9 glasses of 8", {}, { journaltest::share("2023-03-16", "MAC-1", 9, 8, today) },
            JournalAchievementID::fullWaterDay, "8/8" },
        { "5 glasses of 8", {}, { journaltest::share("2023-03-16", "MAC-1", 5, 8, today) },
            JournalAchievementID::fullWaterDay, "5/8" },
        { "no water today", {}, { journaltest::share("2023-03-15", "MAC-1", 5, 6, today) },
            JournalAchievementID::fullWaterDay, "0/8" },
        { "12 this week", twelveThisWeek, {}, JournalAchievementID::tenInAWeek, "10/10" },
        { "one this week, one the week before", twoLastWeek, {}, JournalAchievementID::tenInAWeek, "1/10" },
        { "07:59 local", { pomodoroAt(madrid.date(2023, 3, 16, 7, 59)) }, {}, JournalAchievementID::firstThing, "" },
        { "08:00 local", { pomodoroAt(madrid.date(2023, 3, 16, 8, 0)) }, {}, JournalAchievementID::firstThing, "0/1" },
        { "early but stopped", { stopped }, {}, JournalAchievementID::firstThing, "0/1" },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        JournalCenterRig rig;
        JournalSnapshot remote;
        remote.entries = k.entries;
        remote.water = k.water;
        rig.center->applyRemote(remote);
        // Day, week and hour come from the calendar passed here, Madrid, although the rig's own
        // service supplies UTC.
        EXPECT_EQ(rig.center->achievementProgress(k.id, today, madrid), k.text);
    }
}
