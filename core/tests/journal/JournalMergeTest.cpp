/*
 * Checks how JournalMerge joins a local and a remote journal, first list by list and then as a
 * whole snapshot. Two versions of one record are matched by identity, and one date decides between
 * them: the earlier start for entries, the later edit for reflections, water and thoughts, the
 * earlier earning for achievements. Ties differ by list: water takes the remote version, while the
 * others keep the one already held. Argument order therefore matters, and several tests swap the
 * sides to show it. The small helpers build records on one fixed UTC day, so no result depends on
 * the zone of the machine.
 */
#include <gtest/gtest.h>

#include "JournalFixtures.h"
#include "core/journal/JournalMerge.h"
#include <optional>
#include <string>
#include <vector>

using namespace bexo;
using journaltest::idNumber;
using journaltest::pomodoroEndingAt;
using journaltest::share;

namespace {

// The calendar is built once, on first use, and handed out by reference, so the helpers and tests
// share a single instance.
const Calendar& utc()
{
    static const Calendar calendar("UTC");
    return calendar;
}

Instant at(int hour, int minute = 0)
{
    return utc().date(2025, 3, 3, hour, minute);
}

// The length is the same 120 for each entry made here, so of two versions with one id, the one
// that ends earlier also started earlier. The duplicate cases rely on this.
JournalEntry entry(std::uint8_t id, Instant end)
{
    return pomodoroEndingAt(end, utc(), JournalEndReason::stoppedEarly, 120, idNumber(id));
}

// Takes the entry by value, so one base can be reused for many cases without being changed. Both
// fields are overwritten even when the arguments are absent.
JournalEntry reflected(JournalEntry e, std::optional<std::string> text, std::optional<Instant> when)
{
    e.reflection = std::move(text);
    e.reflectionUpdatedAt = when;
    return e;
}

// Reduces a list to its ids in order, so one comparison checks both membership and sorting. It
// reads byte 15, where the number given to idNumber ends up, so ids must stay within one byte.
std::vector<std::uint8_t> lastBytes(const std::vector<JournalEntry>& entries)
{
    std::vector<std::uint8_t> out;
    for (const auto& e : entries) out.push_back(e.id.bytes()[15]);
    return out;
}

} // namespace

TEST(JournalMerge, EntriesJoinByIdentityNewestEndFirstAndStableOnTies)
{
    std::vector<JournalEntry> local = { entry(1, at(9)), entry(2, at(11)), entry(3, at(10)), entry(1, at(12)) };
    std::vector<JournalEntry> remote = { entry(4, at(10)), entry(5, at(8)), entry(2, at(11)) };
    // Id 1 occurs twice in the local list, ending at 9 and at 12, and the later occurrence simply
    // replaces the first. Duplicates on the remote side go through the merge rule instead, which
    // is why the swapped call below gives another order.
    auto merged = JournalMerge::entries(local, remote);
    // 1 is the later local duplicate; 3 and 4 end together and keep the order met.
    EXPECT_EQ(lastBytes(merged), (std::vector<std::uint8_t> { 1, 2, 3, 4, 5 }));
    // Checks which version of id 1 survived, which the id alone can't tell.
    EXPECT_EQ(merged[0].endedAt, at(12));
    // Swapped sides: 1 merges into its earlier-started version, which ends at 9.
    EXPECT_EQ(lastBytes(JournalMerge::entries(remote, local)), (std::vector<std::uint8_t> { 2, 4, 3, 1, 5 }));
    EXPECT_TRUE(JournalMerge::entries({}, {}).empty());
}

TEST(JournalMerge, EntryKeepsTheEarlierStartedVersion)
{
    JournalEntry local = entry(1, at(10));
    JournalEntry remote = local;
    // Starting 30 seconds earlier is what makes the remote version the base. The other changed
    // fields only serve to show where the result came from.
    remote.startedAt = local.startedAt - 30;
    remote.name = "remote";
    remote.device = JournalDevice::companion;
    remote.durationSeconds = 150;
    JournalEntry withReflection = reflected(local, "local words", at(12));

    JournalEntry merged = JournalMerge::mergeEntry(withReflection, remote);
    // Comparing the whole record shows that name, device and duration all come from the earlier
    // start, while the reflection is chosen separately: the remote has none, so the local words
    // and their date are carried over.
    EXPECT_EQ(merged, reflected(remote, "local words", at(12)));

    // Equal starts: the held (first) version is the base.
    JournalEntry sameStart = local;
    sameStart.name = "other";
    EXPECT_EQ(JournalMerge::mergeEntry(local, sameStart).name, local.name);
    EXPECT_EQ(JournalMerge::mergeEntry(sameStart, local).name, "other");
}

// Text is trimmed first and a blank counts as none. If one side has text, it wins along with its
// own date, so "other" at 10 beats a blank at 12. If both have text, the later date wins and a tie
// keeps the base. If neither has, the text stays absent but the later date is kept.
TEST(JournalMerge, ReflectionChoice)
{
    // Both sides of each case are built from this entry, so their starts are equal and the first
    // argument is the base.
    JournalEntry base = entry(1, at(10));
    struct Case {
        std::optional<std::string> baseText;
        std::optional<Instant> baseDate;
        std::optional<std::string> otherText;
        std::optional<Instant> otherDate;
        std::optional<std::string> text;
        std::optional<Instant> date;
    } cases[] = {
        { "ten", at(10), "eleven", at(11), "eleven", at(11) },
        { "eleven", at(11), "ten", at(10), "eleven", at(11) },
        { "base", at(10), "other", at(10), "base", at(10) }, // equal edits keep the base
        { "kept", at(10), std::nullopt, at(11), "kept", at(10) }, // a later clear does not erase
        { "  ", at(12), "other", at(10), "other", at(10) }, // blanks count as none
        { std::nullopt, at(10), std::nullopt, at(11), std::nullopt, at(11) },
        { std::nullopt, at(11), "", at(10), std::nullopt, at(11) },
        { std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { "base", std::nullopt, "other", at(1), "other", at(1) }, // an absent date is the distant past
        { "base", at(1), "other", std::nullopt, "base", at(1) },
        { " padded \n", at(9), std::nullopt, std::nullopt, "padded", at(9) },
    };
    for (const auto& c : cases) {
        JournalEntry merged = JournalMerge::mergeEntry(
            reflected(base, c.baseText, c.baseDate), reflected(base, c.otherText, c.otherDate));
        EXPECT_EQ(merged.reflection, c.text) << c.baseText.value_or("-") << " / " << c.otherText.value_or("-");
        EXPECT_EQ(merged.reflectionUpdatedAt, c.date) << c.baseText.value_or("-") << " / " << c.otherText.value_or("-");
    }
    // Even a version merged with itself is normalised, so a merge may change a record that both
    // sides hold in the same form.
    JournalEntry self = reflected(base, "  note  ", at(9));
    EXPECT_EQ(JournalMerge::mergeEntry(self, self).reflection, "note");
    // A blank on both sides becomes an absent reflection, not an empty string.
    EXPECT_FALSE(JournalMerge::mergeEntry(reflected(base, "   ", at(9)), reflected(base, "   ", at(9))).reflection);
}

TEST(JournalMerge, WaterKeepsTheNewerShareAndRemoteWinsTies)
{
    Instant t = at(12);
    std::vector<JournalWaterShare> local = { share("2025-03-04", "A1", 1, 8, t), share("2025-03-03", "A1", 5, 8, t),
        share("2025-03-03", "B2", 2, 8, t + 10) };
    std::vector<JournalWaterShare> remote = { share("2025-03-03", "A1", 6, 8, t), share("2025-03-03", "B2", 1, 8, t),
        share("2025-03-03", "C3", 4, 8, t) };
    auto merged = JournalMerge::water(local, remote);
    // Six shares come in, but A1 and B2 of 3 March are on both sides, which leaves four. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].id(), "2025-03-03|A1");
    EXPECT_EQ(merged[0].glasses, 6); // equal times: the remote one
    EXPECT_EQ(merged[1].glasses, 2); // the local one is newer
    EXPECT_EQ(merged[2].id(), "2025-03-03|C3");
    EXPECT_EQ(merged[3].id(), "2025-03-04|A1");

    // Inside one list, the later of two equal-time duplicates wins too.
    auto duplicates = JournalMerge::water({ share("d", "A", 1, 8, t), share("d", "A", 2, 8, t) }, {});
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0].glasses, 2);
}

// For each id the earlier earning wins, so firstPomodoro at 9 from the remote beats the local one
// at 10. fullWeek is earned at 8 on both sides, and the local device stays.
TEST(JournalMerge, AchievementsKeepTheEarlierEarningInIdentifierOrder)
{
    using ID = JournalAchievementID;
    std::vector<JournalAchievement> local = { { ID::tenInAWeek, at(9), JournalDevice::computer },
        { ID::firstPomodoro, at(10), JournalDevice::computer }, { ID::fullWeek, at(8), JournalDevice::computer } };
    std::vector<JournalAchievement> remote = { { ID::firstPomodoro, at(9), JournalDevice::companion },
        { ID::fullWeek, at(8), JournalDevice::companion }, { ID::firstThing, at(7), JournalDevice::companion } };
    auto merged = JournalMerge::achievements(local, remote);
    // The order follows the identifiers and not the dates: firstThing was earned first of all, at
    // 7, yet comes last.
    std::vector<JournalAchievement> expected
        = { { ID::firstPomodoro, at(9), JournalDevice::companion }, { ID::fullWeek, at(8), JournalDevice::computer },
              { ID::tenInAWeek, at(9), JournalDevice::computer }, { ID::firstThing, at(7), JournalDevice::companion } };
    EXPECT_EQ(merged, expected);
}

TEST(JournalMerge, ThoughtsTravelAsTombstonesAndLocalWinsTies)
{
    using journaltest::thought;
    JournalThought edited = thought(idNumber(1), "edited locally", at(9), at(10));
    JournalThought deleted = thought(idNumber(1), "edited locally", at(9), at(10, 5));
    // A deletion is an edit like any other: its update time of 10:05 beats the 10:00 of the live
    // version. A deletion that left the update time alone would not win by date.
    deleted.deletedAt = at(10, 5);
    JournalThought tieRemote = thought(idNumber(2), "remote", at(8), at(10));
    JournalThought tieLocal = thought(idNumber(2), "local", at(8), at(10));
    JournalThought olderRemote = thought(idNumber(3), "old remote", at(11), at(11));
    JournalThought newerLocal = thought(idNumber(3), "new local", at(11), at(12));
    JournalThought onlyRemote = thought(idNumber(4), "only remote", at(9), at(9));

    auto merged
        = JournalMerge::thoughts({ edited, tieLocal, newerLocal }, { deleted, tieRemote, olderRemote, onlyRemote });
    ASSERT_EQ(merged.size(), 4u);
    // Newest created first; ids 1 and 4 share a creation time and keep the order met.
    EXPECT_EQ(merged[0], newerLocal);
    EXPECT_EQ(merged[1], deleted);
    // The deleted thought stays in the merged list and is merely not shown. Dropping it would let
    // an older live copy from the other device bring the text back.
    EXPECT_FALSE(merged[1].isShown());
    EXPECT_EQ(merged[2], onlyRemote);
    EXPECT_EQ(merged[3], tieLocal);

    // The tombstone also wins when it arrives as the local side.
    auto back = JournalMerge::thoughts({ deleted }, { edited });
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], deleted);
}

TEST(JournalMerge, SnapshotReordersAndEarnsWhatTheJoinedHistoryEarns)
{
    Calendar& calendar = const_cast<Calendar&>(utc());
    JournalSnapshot local;
    JournalSnapshot remote;
    // Two days here, the third on the other device: only the union earns three in a row.
    local.entries = { pomodoroEndingAt(calendar.date(2025, 3, 1, 9), calendar, JournalEndReason::stoppedEarly, 90),
        pomodoroEndingAt(calendar.date(2025, 3, 2, 9), calendar, JournalEndReason::stoppedEarly, 90) };
    remote.entries = { pomodoroEndingAt(calendar.date(2025, 3, 3, 9), calendar, JournalEndReason::stoppedEarly, 90) };
    // Stored newest day first on purpose, since merging must put water in ascending day order, the
    // opposite of entries.
    local.water = { share("2025-03-02", "A1", 1, 8, at(1)), share("2025-03-01", "A1", 1, 8, at(1)) };
    // These three days don't earn fullWeek, so its presence in the result shows that awards
    // already held are kept and not recomputed away.
    local.achievements = { { JournalAchievementID::fullWeek, at(1), JournalDevice::companion } };
    remote.thoughts = { journaltest::thought(idNumber(1), "older", at(1), at(1)) };
    local.thoughts = { journaltest::thought(idNumber(2), "newer", at(2), at(2)) };

    Instant now = at(20);
    auto merged = JournalMerge::snapshot(local, remote, JournalDevice::computer, now, calendar);
    ASSERT_EQ(merged.entries.size(), 3u);
    EXPECT_EQ(merged.entries[0].dayKey, "2025-03-03");
    EXPECT_EQ(merged.water[0].dayKey, "2025-03-01");
    ASSERT_EQ(merged.achievements.size(), 2u);
    EXPECT_EQ(merged.achievements[0], local.achievements[0]);
    // The new award is dated to the start of the third day and credited to the device passed in.
    // It follows fullWeek although its identifier sorts earlier, so newly earned awards are added
    // behind the merged ones.
    EXPECT_EQ(merged.achievements[1],
        (JournalAchievement { JournalAchievementID::threeInARow, calendar.date(2025, 3, 3), JournalDevice::computer }));
    EXPECT_EQ(merged.thoughts[0].text, "newer");

    // An empty remote gives the local journal reordered, evaluated again.
    auto alone = JournalMerge::snapshot(local, {}, JournalDevice::computer, now, calendar);
    EXPECT_EQ(alone.entries[0].dayKey, "2025-03-02");
    EXPECT_EQ(alone.water[0].dayKey, "2025-03-01");
    // Two days in a row earn nothing new, so only the award already held remains.
    EXPECT_EQ(alone.achievements, local.achievements);
    EXPECT_EQ(alone.thoughts, local.thoughts);
}

TEST(JournalMerge, WaterOrdersByPlainTextAndAchievementDuplicatesByDate)
{
    using ID = JournalAchievementID;
    const Instant t = utc().date(2025, 3, 5, 9);
    // Hides the shared fixture of the same name. Glasses and time are fixed, so only day and
    // device can affect the order.
    auto share = [&](std::string day, std::string device) {
        return JournalWaterShare { std::move(day), std::move(device), 1, 8, t, std::nullopt };
    };
    std::vector<std::string> keys;
    for (const auto& s :
        JournalMerge::water({ share("2025-03-05", "a"), share("2025-03-05", "B") }, { share("2025-03-04", "z") }))
        keys.push_back(s.id());
    // Capital "B" has a lower character code than "a", so it comes first. A case-insensitive or
    // language-aware sort would swap them.
    EXPECT_EQ(keys, (std::vector<std::string> { "2025-03-04|z", "2025-03-05|B", "2025-03-05|a" }));

    // Inside one list too, only a strictly earlier achievement replaces.
    using A = JournalAchievement;
    // The equal date and the one 5 seconds later both fail to replace the first, so its device
    // stays.
    EXPECT_EQ(JournalMerge::achievements(
                  { { ID::fullWeek, t, JournalDevice::computer }, { ID::fullWeek, t, JournalDevice::companion },
                      { ID::fullWeek, t + 5, JournalDevice::companion } },
                  {}),
        (std::vector<A> { { ID::fullWeek, t, JournalDevice::computer } }));
    // Here the second duplicate is 5 seconds earlier and does replace the first, this time within
    // the remote list.
    EXPECT_EQ(JournalMerge::achievements(
                  {}, { { ID::fullWeek, t, JournalDevice::computer }, { ID::fullWeek, t - 5, JournalDevice::companion } }),
        (std::vector<A> { { ID::fullWeek, t - 5, JournalDevice::companion } }));
}
