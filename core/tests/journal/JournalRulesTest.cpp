/*
 * Checks which runs are recorded as journal entries and how names, durations and sentences are
 * turned into text. A request goes through JournalRules::entry, which either gives nothing or an
 * entry with its length, day key and clipped name settled; offersReflection then judges that
 * entry. Some labels take a language and others use the current one held by TextTables. That
 * setting is shared between tests, so a test that depends on it sets it first, and one that
 * switches to Spanish switches back.
 */
#include <gtest/gtest.h>

#include "core/journal/JournalArtName.h"
#include "core/journal/JournalRules.h"
#include "core/journal/JournalText.h"
#include "core/journal/JournalThought.h"
#include <string>
#include <vector>

using namespace bexo;

namespace {

// The dates are always 09:00 to 09:25, whatever lengths are passed. Durations in the results must
// therefore come from the planned or elapsed seconds and not from the dates.
JournalRules::Request request(JournalKind kind, JournalEndReason reason, double planned, double elapsed)
{
    Calendar utc("UTC");
    return { Uuid::random(), kind, std::nullopt, planned, elapsed, reason, utc.date(2025, 3, 3, 9),
        utc.date(2025, 3, 3, 9, 25), JournalDevice::companion };
}

using ID = JournalAchievementID;

// Repeats a whole piece of text, which the fill constructor of std::string can't do for a
// character of several bytes.
std::string repeat(std::string_view piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

} // namespace

// A finished run counts its full plan, so 1490 elapsed of 1500 gives 1500. A pomodoro stopped
// early counts its elapsed time and needs at least 60 seconds: 59.9 gives no entry, 60 does. A
// timer stopped early gives none, even after an hour. A negative or not-a-number plan is stored as
// 0, yet the finished run is still recorded.
TEST(JournalRules, WhichRunsBecomeEntriesAndWhatTheyCount)
{
    using K = JournalKind;
    using R = JournalEndReason;
    // Where the duration is absent no entry exists to compare, so the stored plan in that row is
    // only a filler.
    struct Case {
        K kind;
        R reason;
        double planned, elapsed;
        std::optional<double> duration; // absent: no entry
        double storedPlan;
    } cases[] = {
        { K::pomodoro, R::finished, 1500, 1490, 1500, 1500 },
        { K::pomodoro, R::stoppedEarly, 1500, 59.9, std::nullopt, 0 },
        { K::pomodoro, R::stoppedEarly, 1500, 60, 60, 1500 },
        { K::pomodoro, R::stoppedEarly, 1500, -10, std::nullopt, 0 },
        { K::timer, R::stoppedEarly, 7200, 3600, std::nullopt, 0 },
        { K::timer, R::finished, 300, 0, 300, 300 },
        { K::pomodoro, R::finished, -5, 100, 0, 0 },
        { K::timer, R::finished, std::nan(""), 0, 0, 0 },
    };
    Calendar utc("UTC");
    for (const auto& c : cases) {
        auto req = request(c.kind, c.reason, c.planned, c.elapsed);
        auto entry = JournalRules::entry(req, utc);
        // Asserted so that a case with a surprising presence or absence ends the test before
        // either optional is dereferenced.
        ASSERT_EQ(entry.has_value(), c.duration.has_value()) << c.planned << " " << c.elapsed;
        if (!entry) continue;
        EXPECT_EQ(entry->durationSeconds, *c.duration);
        EXPECT_EQ(entry->plannedSeconds, c.storedPlan);
        EXPECT_EQ(entry->id, req.id);
        EXPECT_EQ(entry->endReason, c.reason);
        EXPECT_EQ(entry->device, JournalDevice::companion);
        EXPECT_EQ(entry->startedAt, req.startedAt);
        // A new entry starts without a reflection and without a date for one, which leaves later
        // merges free to take a reflection from the other side.
        EXPECT_FALSE(entry->reflection);
        EXPECT_FALSE(entry->reflectionUpdatedAt);
    }
}

TEST(JournalRules, EntryIsFiledUnderTheDayItEndedWithAClippedName)
{
    Calendar madrid("Europe/Madrid");
    auto req = request(JournalKind::pomodoro, JournalEndReason::finished, 1500, 1500);
    // The run crosses midnight in Madrid, from 23:50 to 00:15, so start and end fall on different
    // days.
    req.startedAt = madrid.date(2025, 3, 3, 23, 50);
    req.endedAt = madrid.date(2025, 3, 4, 0, 15);
    req.name = " \n ";
    auto entry = JournalRules::entry(req, madrid);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->dayKey, "2025-03-04");
    EXPECT_FALSE(entry->name);

    req.name = std::string(61, 'n');
    EXPECT_EQ(JournalRules::entry(req, madrid)->name, std::string(60, 'n'));
    // The same end is 23:15 UTC on 3 March, as Madrid is one hour ahead, so the key changes with
    // the calendar even though the instant doesn't.
    EXPECT_EQ(JournalRules::entry(req, Calendar("UTC"))->dayKey, "2025-03-03");
}

// Both the kind and the recorded length count. Finishing a 30-second pomodoro does give an entry,
// but one too short for a reflection; exactly 60 seconds is enough; a timer gets no offer even at
// 1500.
TEST(JournalRules, ReflectionIsOfferedForPomodorosOfAMinute)
{
    Calendar utc("UTC");
    auto finishedShort = JournalRules::entry(request(JournalKind::pomodoro, JournalEndReason::finished, 30, 30), utc);
    auto stoppedMinute
        = JournalRules::entry(request(JournalKind::pomodoro, JournalEndReason::stoppedEarly, 1500, 60), utc);
    auto timer = JournalRules::entry(request(JournalKind::timer, JournalEndReason::finished, 1500, 1500), utc);
    EXPECT_FALSE(JournalRules::offersReflection(*finishedShort));
    EXPECT_TRUE(JournalRules::offersReflection(*stoppedMinute));
    EXPECT_FALSE(JournalRules::offersReflection(*timer));
}

// The order of steps shows in the results: trim the ends, turn line feeds into spaces, then cut.
// With 79 letters, a line feed and "tail", the feed becomes character 80 and the cut falls right
// after it, so the result ends in a space.
TEST(JournalText, ClipsNamesAndReflections)
{
    EXPECT_FALSE(JournalText::clippedName(std::nullopt));
    EXPECT_FALSE(JournalText::clippedName("  \n"));
    EXPECT_EQ(JournalText::clippedName("  Tea  "), "Tea");
    EXPECT_EQ(JournalText::clippedName(std::string(61, 'x')), std::string(60, 'x'));

    EXPECT_EQ(JournalText::clippedReflection(" first line\nsecond line\n"), "first line second line");
    EXPECT_FALSE(JournalText::clippedReflection("   "));
    EXPECT_EQ(JournalText::clippedReflection(std::string(100, 'r')), std::string(80, 'r'));
    // Joined after trimming, without a second trim.
    EXPECT_EQ(JournalText::clippedReflection(std::string(79, 'r') + "\n" + "tail"), std::string(79, 'r') + " ");
}

// Minutes are rounded with halves going up: 89 seconds is 1.48 and gives 1, 90 is 1.5 and gives 2.
// The duration label first rounds to whole seconds and shows them below 60, so 59.4 reads "59 sec"
// though its minute count is already 1. The hour form starts at 60 rounded minutes, which is why
// 3599 reads "1h 0m". Negative input counts as 0.
TEST(JournalText, MinuteLabels)
{
    struct Case {
        double seconds;
        std::int64_t minutes;
        const char* focus;
        const char* duration;
    } cases[] = {
        { 0, 0, "0m", "0 sec" },
        { 10, 0, "0m", "10 sec" },
        { 20, 0, "0m", "20 sec" },
        { 59.4, 1, "1m", "59 sec" },
        { 59.5, 1, "1m", "1 min" },
        { 89, 1, "1m", "1 min" },
        { 90, 2, "2m", "2 min" },
        { 1500, 25, "25m", "25 min" },
        { 3540, 59, "59m", "59 min" },
        { 3599, 60, "1h 0m", "1h 0m" },
        { 3600, 60, "1h 0m", "1h 0m" },
        { 3900, 65, "1h 5m", "1h 5m" },
        { 7200, 120, "2h 0m", "2h 0m" },
        { -100, 0, "0m", "0 sec" },
    };
    // The labels below take no language argument, so without this line the expected English would
    // depend on which test ran before.
    TextTables::setCurrentLanguage(TextLanguage::english);
    for (const auto& c : cases) {
        EXPECT_EQ(JournalText::minutes(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(JournalText::focusLabel(c.seconds), c.focus) << c.seconds;
        EXPECT_EQ(JournalText::durationLabel(c.seconds), c.duration) << c.seconds;
    }
}

TEST(JournalText, SentencesInBothLanguages)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(JournalText::stoppedLine(30, 1500, "en"), "Stopped at 1 of 25 min");
    // 630 seconds is 10.5 minutes and rounds up to 11. The plan of 0 is shown as 1, since this
    // sentence doesn't go below one minute.
    EXPECT_EQ(JournalText::stoppedLine(630, 0, "en"), "Stopped at 11 of 1 min");
    EXPECT_EQ(JournalText::stoppedLine(30, 1500, "es"), "Detenido en 1 de 25 min");
    EXPECT_EQ(JournalText::streakLabel(3, "en"), "3-day streak");
    EXPECT_EQ(JournalText::streakLabel(0, "en"), "0-day streak");
    // The number is printed as given: zero and negative streaks are neither clamped nor refused.
    EXPECT_EQ(JournalText::streakLabel(-2, "en"), "-2-day streak");
    EXPECT_EQ(JournalText::streakLabel(3, TextLanguage::spanish), "Racha de 3 días");
    // One day, either way round, in the singular.
    EXPECT_EQ(JournalText::streakLabel(1, TextLanguage::spanish), "Racha de 1 día");
    EXPECT_EQ(JournalText::streakLabel(-1, "es"), "Racha de -1 día");
    EXPECT_EQ(JournalText::streakLabel(1, "en"), "1-day streak");
    EXPECT_EQ(JournalText::streakLabel(0, TextLanguage::spanish), "Racha de 0 días");
    EXPECT_EQ(JournalText::contextLine(std::nullopt, 1500, "en"), "Pomodoro \u00B7 25 min");
    // 20 seconds rounds to 0 minutes but is raised to 1 here, unlike in the focus label, which
    // shows "0m".
    EXPECT_EQ(JournalText::contextLine("Write", 20, "es"), "Write \u00B7 1 min");
    // Only an absent name falls back to "Pomodoro". An empty one is used as it is, so callers
    // should pass names that have been through clippedName.
    EXPECT_EQ(JournalText::contextLine("", 1500, "en"), " \u00B7 25 min");

    // The copy lookup knows "es" only; a regional code falls to the core
    // table, which speaks the user's language.
    EXPECT_EQ(JournalText::stoppedLine(30, 1500, "es-ES"), "Stopped at 1 of 25 min");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(JournalText::stoppedLine(30, 1500, "es-ES"), "Detenido en 1 de 25 min");
    EXPECT_EQ(JournalText::durationLabel(1500), "25 min");
    EXPECT_EQ(JournalText::durationLabel(10), "10 s");
    // Puts English back, as the setting outlasts this test.
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(JournalText, WaterPraise)
{
    EXPECT_EQ(JournalText::waterPraise(6, "en"), "Six glasses. I'm proud of you. A little.");
    EXPECT_EQ(JournalText::waterPraise(6, "es"), "Seis vasos. Estoy orgullosa de ti. Un poquito.");
    // The count is held between 1 and 16, the range that has number words, so 0 reads as one glass
    // and 20 as sixteen.
    EXPECT_EQ(JournalText::waterPraise(0, "en"), "One glass. I'm proud of you. A little.");
    EXPECT_EQ(JournalText::waterPraise(20, "en"), "Sixteen glasses. I'm proud of you. A little.");
    EXPECT_EQ(JournalText::waterPraise(16, "es"), "Dieciséis vasos. Estoy orgullosa de ti. Un poquito.");
    // Eight is its own key; in English it equals the built sentence.
    EXPECT_EQ(JournalText::waterPraise(8, "en"), "Eight glasses. I'm proud of you. A little.");
    EXPECT_EQ(JournalText::waterPraise(8, "es"), "Ocho vasos. Estoy orgullosa de ti. Un poquito.");
}

TEST(JournalText, ArtNames)
{
    EXPECT_EQ(JournalArtName::achievement(JournalAchievementID::firstPomodoro), "journal-cocky");
    EXPECT_EQ(JournalArtName::achievement(JournalAchievementID::tenInAWeek), "journal-nonchalant");
    // This achievement has no picture of its own but shares the bored pose, so changing that
    // constant changes both.
    EXPECT_EQ(JournalArtName::achievement(JournalAchievementID::firstThing), JournalArtName::bored);
    EXPECT_EQ(JournalArtName::breakPose, "journal-break");
}

TEST(JournalRules, ConstantsAndAchievementOrder)
{
    EXPECT_EQ(JournalRules::minimumStopSeconds, 60.0);
    EXPECT_EQ(JournalRules::nameLimit, 60u);
    EXPECT_EQ(JournalRules::reflectionLimit, 80u);
    EXPECT_EQ(JournalThought::kTextLimit, 200u);
    // The order is part of the contract, because merged achievements are sorted by it. Adding,
    // renaming or moving an identifier has to be matched here.
    const std::vector<std::string> order { "firstPomodoro", "threeInARow", "fullWeek", "fullWaterDay", "tenInAWeek",
        "firstThing" };
    // Checked first, since the loop indexes both lists by the length of this one.
    ASSERT_EQ(kJournalAchievementIDs.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(toText(kJournalAchievementIDs[i]), order[i]);
}

TEST(JournalText, EachLineFeedBecomesOneSpaceAndCharactersAreGraphemes)
{
    // Two line feeds give two spaces: runs aren't collapsed, so the character count is the same
    // before and after.
    EXPECT_EQ(JournalText::clippedReflection("a\n\nb"), "a  b");
    EXPECT_EQ(JournalThought::clipped("a\n\nb"), "a  b");
    // "e" with a combining accent is one character of three bytes.
    EXPECT_EQ(JournalText::clippedName(repeat("e\xCC\x81", 61)), repeat("e\xCC\x81", 60));
    // Limits count visible characters and not bytes: 80 of these take 240 bytes. A cut by bytes
    // would keep far fewer and could split one in the middle.
    EXPECT_EQ(JournalText::clippedReflection(repeat("e\xCC\x81", 81)), repeat("e\xCC\x81", 80));
}

TEST(JournalText, GlassPhrasesAndBuiltPraise)
{
    const std::vector<const char*> english { "One glass", "Two glasses", "Three glasses", "Four glasses",
        "Five glasses", "Six glasses", "Seven glasses", "Eight glasses", "Nine glasses", "Ten glasses",
        "Eleven glasses", "Twelve glasses", "Thirteen glasses", "Fourteen glasses", "Fifteen glasses",
        "Sixteen glasses" };
    // The escape in the last word ends at A9 because the following "i" isn't a hexadecimal digit.
    // A letter from a to f there would be read as part of it.
    const std::vector<const char*> spanish { "Un vaso", "Dos vasos", "Tres vasos", "Cuatro vasos", "Cinco vasos",
        "Seis vasos", "Siete vasos", "Ocho vasos", "Nueve vasos", "Diez vasos", "Once vasos", "Doce vasos",
        "Trece vasos", "Catorce vasos", "Quince vasos", "Diecis\xC3\xA9is vasos" };
    for (int n = 1; n <= 16; ++n) {
        // Adds the number to any failure message inside the loop, which otherwise wouldn't tell
        // the sixteen rounds apart.
        SCOPED_TRACE(n);
        // The count starts at 1 and the tables at 0, hence the minus one.
        EXPECT_EQ(JournalText::glassPhrase(n, TextLanguage::english), english[n - 1]);
        EXPECT_EQ(JournalText::glassPhrase(n, TextLanguage::spanish), spanish[n - 1]);
        if (n == 8) continue; // its own translated key
        EXPECT_EQ(JournalText::waterPraise(n, "en"), std::string(english[n - 1]) + ". I'm proud of you. A little.");
        // The regional code "es-MX" is taken as Spanish here, while the stopped line above treats
        // "es-ES" as unknown to its copy lookup. The built sentence and the looked-up one thus
        // handle regions differently.
        EXPECT_EQ(
            JournalText::waterPraise(n, "es-MX"), std::string(spanish[n - 1]) + ". Estoy orgullosa de ti. Un poquito.");
    }
    // Negative counts are raised to one glass as well, just like 0.
    EXPECT_EQ(JournalText::waterPraise(-3, "en"), "One glass. I'm proud of you. A little.");
}

// The loop walks this table and not the list of identifiers, so a new achievement is checked only
// once it has a row here.
TEST(JournalText, EveryAchievementHasItsArt)
{
    const std::vector<std::pair<ID, const char*>> art { { ID::firstPomodoro, "journal-cocky" },
        { ID::threeInARow, "journal-tricks" }, { ID::fullWeek, "journal-pouty" },
        { ID::fullWaterDay, "journal-thumbs" }, { ID::tenInAWeek, "journal-nonchalant" },
        { ID::firstThing, "journal-bored" } };
    for (const auto& [id, name] : art) EXPECT_EQ(JournalArtName::achievement(id), name);
    EXPECT_EQ(JournalArtName::bored, "journal-bored");
}
