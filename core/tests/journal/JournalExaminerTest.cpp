// Journal cases the other suites leave out: the stated constants and tables,
// line feeds that each become one space, orders that hold whatever the list
// order, and duplicates inside one side of a merge.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/Calendar.h"
#include "core/journal/JournalArtName.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalMath.h"
#include "core/journal/JournalMerge.h"
#include "core/journal/JournalRules.h"
#include "core/journal/JournalText.h"
#include "core/journal/JournalThought.h"

namespace bexo {
namespace {

using ID = JournalAchievementID;

// The calendar is built once, on first use, and shared by reference by the helpers below.
const Calendar& utc()
{
    static const Calendar c("UTC");
    return c;
}

// Leaving out the hour and minute gives midnight, the form in which the dates of day runs are
// expected.
Instant at(int m, int d, int h = 0, int min = 0)
{
    return utc().date(2025, m, d, h, min);
}

// Builds a 25-minute run that is placed by its end: the start is worked out backwards, and the day
// key comes from the end, so a run that crosses midnight belongs to the later day. The random id
// keeps entries with equal times distinct.
JournalEntry pomodoro(Instant end, JournalEndReason reason = JournalEndReason::finished)
{
    JournalEntry e;
    e.id = Uuid::random();
    e.kind = JournalKind::pomodoro;
    e.plannedSeconds = 1500;
    e.durationSeconds = 1500;
    e.endReason = reason;
    e.startedAt = end - 1500;
    e.endedAt = end;
    e.dayKey = JournalDay::key(end, utc());
    return e;
}

// An empty result means the achievement is not in the list, so comparing it with an Instant fails
// cleanly when nothing was earned.
std::optional<Instant> earned(const std::vector<JournalAchievement>& list, ID id)
{
    for (const auto& a : list)
        if (a.id == id) return a.earnedAt;
    return std::nullopt;
}

std::string repeat(std::string_view piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

} // namespace

TEST(JournalExaminer, ConstantsAndAchievementOrder)
{
    EXPECT_EQ(JournalRules::minimumStopSeconds, 60.0);
    EXPECT_EQ(JournalRules::nameLimit, 60u);
    EXPECT_EQ(JournalRules::reflectionLimit, 80u);
    EXPECT_EQ(JournalThought::kTextLimit, 200u);
    const std::vector<std::string> order { "firstPomodoro", "threeInARow", "fullWeek", "fullWaterDay", "tenInAWeek",
        "firstThing" };
    // The sizes must match before the loop, which indexes both lists by the same number; the
    // assertion stops the test if they differ.
    ASSERT_EQ(kJournalAchievementIDs.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(toText(kJournalAchievementIDs[i]), order[i]);
}

TEST(JournalExaminer, EachLineFeedBecomesOneSpaceAndCharactersAreGraphemes)
{
    // Two line feeds become two spaces; runs are not collapsed into one.
    EXPECT_EQ(JournalText::clippedReflection("a\n\nb"), "a  b");
    EXPECT_EQ(JournalThought::clipped("a\n\nb"), "a  b");
    // "e" with a combining accent is one character of three bytes.
    EXPECT_EQ(JournalText::clippedName(repeat("e\xCC\x81", 61)), repeat("e\xCC\x81", 60));
    // 81 characters take 243 bytes and are cut to 80, or 240 bytes. A limit counted in bytes or
    // code points would cut much earlier.
    EXPECT_EQ(JournalText::clippedReflection(repeat("e\xCC\x81", 81)), repeat("e\xCC\x81", 80));
}

TEST(JournalExaminer, GlassPhrasesAndBuiltPraise)
{
    const std::vector<const char*> english { "One glass", "Two glasses", "Three glasses", "Four glasses",
        "Five glasses", "Six glasses", "Seven glasses", "Eight glasses", "Nine glasses", "Ten glasses",
        "Eleven glasses", "Twelve glasses", "Thirteen glasses", "Fourteen glasses", "Fifteen glasses",
        "Sixteen glasses" };
    const std::vector<const char*> spanish { "Un vaso", "Dos vasos", "Tres vasos", "Cuatro vasos", "Cinco vasos",
        "Seis vasos", "Siete vasos", "Ocho vasos", "Nueve vasos", "Diez vasos", "Once vasos", "Doce vasos",
        "Trece vasos", "Catorce vasos", "Quince vasos", "Diecis\xC3\xA9is vasos" };
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        // The phrases start at one glass and the vectors at index 0, hence n - 1.
        EXPECT_EQ(JournalText::glassPhrase(n, TextLanguage::english), english[n - 1]);
        EXPECT_EQ(JournalText::glassPhrase(n, TextLanguage::spanish), spanish[n - 1]);
        if (n == 8) continue; // its own translated key
        // Built praise is the glass phrase followed by a fixed ending. Here the language is given
        // as a tag, and "es-MX" shows that a tag with a region still selects Spanish.
        EXPECT_EQ(JournalText::waterPraise(n, "en"), std::string(english[n - 1]) + ". I'm proud of you. A little.");
        EXPECT_EQ(
            JournalText::waterPraise(n, "es-MX"), std::string(spanish[n - 1]) + ". Estoy orgullosa de ti. Un poquito.");
    }
    // A count below one is raised to one, so the praise still reads as a real phrase.
    EXPECT_EQ(JournalText::waterPraise(-3, "en"), "One glass. I'm proud of you. A little.");
}

TEST(JournalExaminer, ArtNames)
{
    const std::vector<std::pair<ID, const char*>> art { { ID::firstPomodoro, "journal-cocky" },
        { ID::threeInARow, "journal-tricks" }, { ID::fullWeek, "journal-pouty" },
        { ID::fullWaterDay, "journal-thumbs" }, { ID::tenInAWeek, "journal-nonchalant" },
        { ID::firstThing, "journal-bored" } };
    for (const auto& [id, name] : art) EXPECT_EQ(JournalArtName::achievement(id), name);
    EXPECT_EQ(JournalArtName::bored, "journal-bored");
}

TEST(JournalExaminer, AchievementDatesDoNotDependOnListOrder)
{
    // The first finished Pomodoro by end time, not by list position.
    auto firsts
        = JournalMath::evaluate({ pomodoro(at(3, 6, 10)), pomodoro(at(3, 6, 5)),
                                    pomodoro(at(3, 5, 4), JournalEndReason::stoppedEarly), pomodoro(at(3, 5, 9)) },
            {}, {}, JournalDevice::mac, at(12, 1), utc());
    // The run at 04:00 on 5 March ends earliest but was stopped, so the finished one at 09:00
    // wins. That one is too late in the day for firstThing, which goes to 05:00 on 6 March.
    EXPECT_EQ(earned(firsts, ID::firstPomodoro), at(3, 5, 9));
    EXPECT_EQ(earned(firsts, ID::firstThing), at(3, 6, 5));

    // The earliest run of three days, listed after a later one.
    std::vector<JournalEntry> runs;
    // The runs are stopped early on purpose: such runs still mark a day as used, so they count
    // towards days in a row.
    for (auto [m, d] : std::vector<std::pair<int, int>> { { 4, 2 }, { 4, 1 }, { 4, 3 }, { 3, 3 }, { 3, 1 }, { 3, 2 } })
        runs.push_back(pomodoro(at(m, d, 12), JournalEndReason::stoppedEarly));
    auto three = JournalMath::evaluate(runs, {}, {}, JournalDevice::mac, at(12, 1), utc());
    // The date is midnight of the third day, 3 March, and not the noon at which that day's run
    // ended.
    EXPECT_EQ(earned(three, ID::threeInARow), at(3, 3));
}

TEST(JournalExaminer, NewAchievementsAreAppendedInStepOrder)
{
    // One Monday-to-Sunday week: ten finished Pomodoros before 08:00 over
    // seven days in a row, and a full water day.
    std::vector<JournalEntry> entries;
    // 3 March 2025 is a Monday. This loop gives seven runs and the next one three more, ten in
    // all, each ending before 08:00.
    for (int d = 3; d <= 9; ++d) entries.push_back(pomodoro(at(3, d, 7)));
    for (int d = 3; d <= 5; ++d) entries.push_back(pomodoro(at(3, d, 7, 30)));
    const std::vector<JournalWaterShare> water { { "2025-03-04", "A", 8, 8, at(3, 4, 20), std::nullopt } };
    auto all = JournalMath::evaluate(entries, water, {}, JournalDevice::iphone, at(12, 1), utc());
    std::vector<ID> ids;
    for (const auto& a : all) ids.push_back(a.id);
    // The order is that of the evaluation steps, not of the dates or of kJournalAchievementIDs,
    // where firstThing comes last.
    EXPECT_EQ(ids,
        (std::vector<ID> {
            ID::firstPomodoro, ID::firstThing, ID::threeInARow, ID::fullWeek, ID::tenInAWeek, ID::fullWaterDay }));
    // Monday to Wednesday hold two runs each, six in all. Thursday to Sunday add four, so the
    // tenth end is Sunday 9 March at 07:00.
    EXPECT_EQ(earned(all, ID::tenInAWeek), at(3, 9, 7));
    EXPECT_EQ(earned(all, ID::fullWaterDay), at(3, 4, 20));
}

TEST(JournalExaminer, MergeOrdersWaterByPlainTextAndAchievementDuplicatesByDate)
{
    const Instant t = at(3, 5, 9);
    // Only the day and device vary, so the merged order can depend on nothing else.
    auto share = [&](std::string day, std::string device) {
        return JournalWaterShare { std::move(day), std::move(device), 1, 8, t, std::nullopt };
    };
    std::vector<std::string> keys;
    for (const auto& s :
        JournalMerge::water({ share("2025-03-05", "a"), share("2025-03-05", "B") }, { share("2025-03-04", "z") }))
        keys.push_back(s.id());
    // The day is compared first, then the device by byte value, where "B" comes before "a". A
    // comparison that ignored case would swap the last two.
    EXPECT_EQ(keys, (std::vector<std::string> { "2025-03-04|z", "2025-03-05|B", "2025-03-05|a" }));

    // Inside one list too, only a strictly earlier achievement replaces.
    using A = JournalAchievement;
    // The second item has the same date and the third a later one, so neither replaces the first,
    // and its device stays.
    EXPECT_EQ(JournalMerge::achievements(
                  { { ID::fullWeek, t, JournalDevice::mac }, { ID::fullWeek, t, JournalDevice::iphone },
                      { ID::fullWeek, t + 5, JournalDevice::iphone } },
                  {}),
        (std::vector<A> { { ID::fullWeek, t, JournalDevice::mac } }));
    // Five seconds earlier is enough to replace, and the device comes along with the date.
    EXPECT_EQ(JournalMerge::achievements(
                  {}, { { ID::fullWeek, t, JournalDevice::mac }, { ID::fullWeek, t - 5, JournalDevice::iphone } }),
        (std::vector<A> { { ID::fullWeek, t - 5, JournalDevice::iphone } }));
}

} // namespace bexo
