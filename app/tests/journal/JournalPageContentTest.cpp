/*
 * Checks what the journal page shows, worked out from state, entries and dates without drawing
 * anything. The page state picks the look, the title and what back does, while entries and water
 * figures become rows, totals, week bars and achievement progress. The moment, calendar and locale
 * are passed in, so the expected weekdays and number formats do not hang on the machine's
 * settings.
 */
#include <gtest/gtest.h>

#include "app/journal/JournalPageContent.h"
#include "core/journal/JournalPending.h"
#include "core/journal/center/JournalCenter.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// 2026-12-31 (a Thursday) 10:00 UTC.
const Instant kNow = Calendar("UTC").date(2026, 12, 31, 10);

// By default a run that finished on the computer, with 1500 s planned; that plan is the 25 in the
// texts about stopping early. The id is random, so no expectation may rest on it.
JournalEntry entry(JournalKind kind, double seconds, JournalEndReason reason = JournalEndReason::finished,
    std::optional<std::string> reflection = std::nullopt, JournalDevice device = JournalDevice::computer,
    std::optional<std::string> name = std::nullopt, double planned = 1500)
{
    JournalEntry e;
    e.id = Uuid::random();
    e.kind = kind;
    e.name = std::move(name);
    e.plannedSeconds = planned;
    e.durationSeconds = seconds;
    e.endReason = reason;
    e.reflection = std::move(reflection);
    e.device = device;
    e.dayKey = "2026-12-31";
    return e;
}

} // namespace

TEST(JournalPageContent, LooksBackAndTitles)
{
    const Calendar utc("UTC");
    struct Case {
        JournalPageState state;
        JournalLook look;
        const char* title;
        bool callsHost;
    };
    // With no day and no flag set the page is on today. A first value gives the host's day and a
    // second an earlier day, and 28 December 2026 is the Monday before kNow.
    const Case cases[] = {
        { {}, JournalLook::today, "Journal.", true },
        { { std::nullopt, std::nullopt, true }, JournalLook::achievements, "Achievements.", false },
        { { std::nullopt, "2026-12-30" }, JournalLook::earlierDay, "Yesterday", false },
        { { "2026-12-28" }, JournalLook::hostDay, "Monday", true },
    };
    for (const Case& c : cases) {
        // A copy, because back changes the state and the table is const.
        JournalPageState state = c.state;
        EXPECT_EQ(state.look(), c.look);
        EXPECT_EQ(journalTitle(state, kNow, utc, "en_US", "en"), c.title);
        // Title and look are read before this call, since back may change them. True leaves the
        // step to the host; false means the page itself has gone back to today.
        EXPECT_EQ(state.back(), c.callsHost) << c.title;
        if (!c.callsHost) {
            EXPECT_EQ(state.look(), JournalLook::today);
        }
    }
}

TEST(JournalPageContent, TheLanguageIsTheLocalesOwnCodeElseEnglish)
{
    // The language is what stands before the underscore or hyphen. An empty locale and C name none
    // and give English, but French is passed on although the core has no texts for it.
    const std::pair<const char*, const char*> cases[] = {
        { "en_US", "en" },
        { "es_ES", "es" },
        { "es_MX", "es" },
        { "es-US", "es" },
        { "fr_FR", "fr" },
        { "de", "de" },
        { "", "en" },
        { "C", "en" },
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(journalLanguage(locale), language) << locale;
}

TEST(JournalPageContent, DayTitlesAreYesterdayTheWeekdayOrTheKey)
{
    const Calendar utc("UTC");
    EXPECT_EQ(dayTitle("2026-12-30", kNow, utc, "en_US", "en"), "Yesterday");
    EXPECT_EQ(dayTitle("2026-12-29", kNow, utc, "en_US", "en"), "Tuesday");
    EXPECT_EQ(dayTitle("2026-12-29", kNow, utc, "es_ES", "es"), "martes");
    // Nine days back is still a bare weekday, so both the 22nd and the 29th read Tuesday.
    EXPECT_EQ(dayTitle("2026-12-22", kNow, utc, "en_US", "en"), "Tuesday");
    // Text that is not a full year, month and day key comes back unchanged.
    for (const char* key : { "yesterday", "2026-12", "2026-12-x", "" }) {
        EXPECT_EQ(dayTitle(key, kNow, utc, "en_US", "en"), key);
    }
}

TEST(JournalPageContent, TheLocaleFollowsTheTextLanguage)
{
    struct Case {
        const char* system;
        TextLanguage text;
        const char* locale;
    };
    // When the system and the texts share a language the whole locale is kept, region included:
    // es_MX stays es_MX. Where Spanish texts meet another system language, the bare es is used
    // without a region.
    for (const Case& c : std::initializer_list<Case> {
             { "en_US", TextLanguage::english, "en_US" },
             { "es_MX", TextLanguage::spanish, "es_MX" },
             { "en_US_POSIX", TextLanguage::english, "en_US_POSIX" },
             // LANGUAGE=es over LANG=en_US, and the other way round.
             { "en_US", TextLanguage::spanish, "es" },
             { "en_US_POSIX", TextLanguage::spanish, "es" },
             { "es_ES", TextLanguage::english, "en" },
             // A language without texts keeps its dates under English ones.
             { "fr_FR", TextLanguage::english, "fr_FR" },
             { "fr_FR", TextLanguage::spanish, "es" },
         }) {
        EXPECT_EQ(journalLocale(c.system, c.text), c.locale) << c.system;
    }
    // The weekdays then speak the texts' language.
    const std::string locale = journalLocale("en_US", TextLanguage::spanish);
    EXPECT_EQ(dayTitle("2026-12-29", kNow, Calendar("UTC"), locale, journalLanguage(locale)), "martes");
}

TEST(JournalPageContent, TheStreakChipOnlyOnTodayFromOne)
{
    EXPECT_EQ(streakChip({}, 0, "en"), std::nullopt);
    EXPECT_TRUE(streakChip({}, 1, "en").has_value());
    // A streak of 3 is well past the first day that earns a chip, so in these cases the look alone
    // holds it back.
    EXPECT_EQ(streakChip({ std::nullopt, std::nullopt, true }, 3, "en"), std::nullopt);
    EXPECT_EQ(streakChip({ std::nullopt, "2026-12-30" }, 3, "en"), std::nullopt);
    EXPECT_EQ(streakChip({ "2026-12-30" }, 3, "en"), std::nullopt);
}

TEST(JournalPageContent, TodaysChoice)
{
    EXPECT_EQ(todayChoice(false, false), TodayChoice::empty);
    EXPECT_EQ(todayChoice(true, false), TodayChoice::nothingYet);
    EXPECT_EQ(todayChoice(true, true), TodayChoice::full);
}

TEST(JournalPageContent, RowsTitlesSubtitlesCompanionAndDuration)
{
    struct Case {
        JournalEntry entry;
        JournalRowContent row;
    };
    // A run stopped early shows its reflection, or the minutes done and planned if that is missing
    // or empty: 720 s of 1500 s is 12 of 25. Names differ here: a missing one falls back to the
    // kind's title, but an empty one stays an empty title.
    const Case cases[] = {
        { entry(JournalKind::pomodoro, 1500), { "Pomodoro", std::nullopt, false, "25 min" } },
        { entry(JournalKind::pomodoro, 720, JournalEndReason::stoppedEarly),
            { "Pomodoro", "Stopped at 12 of 25 min", false, "12 min" } },
        { entry(JournalKind::pomodoro, 720, JournalEndReason::stoppedEarly, "Too noisy"),
            { "Pomodoro", "Too noisy", false, "12 min" } },
        { entry(JournalKind::pomodoro, 720, JournalEndReason::stoppedEarly, ""),
            { "Pomodoro", "Stopped at 12 of 25 min", false, "12 min" } },
        // A run under a minute shows its seconds.
        { entry(JournalKind::timer, 20), { "Timer", std::nullopt, false, "20 sec" } },
        { entry(JournalKind::timer, 5400, JournalEndReason::finished, std::nullopt, JournalDevice::companion, "Bread"),
            { "Bread", std::nullopt, true, "1h 30m" } },
        { entry(JournalKind::timer, 60, JournalEndReason::finished, std::nullopt, JournalDevice::computer, ""),
            { "", std::nullopt, false, "1 min" } },
    };
    for (const Case& c : cases) EXPECT_EQ(journalRow(c.entry, "en"), c.row) << c.row.title;
}

TEST(JournalPageContent, EarlierFiguresAndAchievementTitles)
{
    EXPECT_EQ(earlierFigure({ entry(JournalKind::timer, 600) }), "\u2014");
    EXPECT_EQ(earlierFigure({}), "\u2014");
    // Only Pomodoro time counts: the 600 s timer adds nothing to the 1500 s of focus, which gives
    // 25m. Without a Pomodoro the figure is a dash, not zero.
    EXPECT_EQ(earlierFigure({ entry(JournalKind::timer, 600), entry(JournalKind::pomodoro, 1500) }), "25m");
    EXPECT_EQ(achievementTitle(JournalAchievementID::fullWaterDay, "en"), "Full water day");
}

TEST(JournalPageContent, WeekBarsLettersAndTotals)
{
    const Calendar utc("UTC");
    // Seven starts of day, oldest first and today last; the bars and letters use the same order.
    const auto days = weekDays(kNow, utc);
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days.back(), utc.startOfDay(kNow));
    EXPECT_EQ(days.front(), utc.addingDays(utc.startOfDay(kNow), -6));

    // Bars are scaled to the busiest day, which gets 48: 750 s is half of 1500 s and gets 24. 15 s
    // would come to 0.48 and is raised to 6, while a day with nothing stays at 0. A week of zeros
    // has no busiest day to divide by.
    EXPECT_EQ(weekBarHeights({ 0, 0, 1500, 0, 15, 0, 750 }), (std::vector<double> { 0, 0, 48, 0, 6, 0, 24 }));
    EXPECT_EQ(weekBarHeights({ 0, 0, 0, 0, 0, 0, 0 }), (std::vector<double>(7, 0)));

    // Friday 25 December to Thursday 31 December.
    EXPECT_EQ(weekLetters(days, utc, "en"), (std::vector<std::string> { "F", "S", "S", "M", "T", "W", "T" }));
    // In Spanish X stands for miércoles, which keeps it apart from the M of martes.
    EXPECT_EQ(weekLetters(days, utc, "es"), (std::vector<std::string> { "V", "S", "D", "L", "M", "X", "J" }));

    // The plain timer is not counted as a session. 10 of 8 glasses would fill 1.25, but the fill
    // stops at 1.
    const DayTotalsContent totals = dayTotals({ entry(JournalKind::pomodoro, 1500), entry(JournalKind::timer, 60) },
        JournalWaterDay { "2026-12-31", 10, 8 }, "en", "en_US");
    EXPECT_EQ(totals.sessions, "1");
    EXPECT_EQ(totals.water, "10/8");
    EXPECT_DOUBLE_EQ(totals.waterFill, 1.0);
    EXPECT_EQ(totals.waterLabel, "Water");
    // A goal of 0 cannot be divided by, so the tile shows as full.
    EXPECT_DOUBLE_EQ(dayTotals({}, JournalWaterDay { "k", 2, 0 }, "en", "en_US").waterFill, 1.0);
}

// The water tile counts today's glasses as finely as the water row: a glass
// and a half logged here reads 1.5, with the other devices' whole glasses.
TEST(JournalPageContent, TodaysWaterTileCountsPartGlassesByTheWaterRule)
{
    // 375 ml in glasses of 250 ml is 1.5, while the whole count is 1. The day's total has that 1
    // replaced by 1.5: with 4 on record, 4 - 1 + 1.5 = 4.5.
    WaterLog log = WaterLog::fresh("2026-12-31");
    log.glassMilliliters = 250;
    log.drunk = 375;
    log.glasses = 1;
    const JournalWaterDay mine { "2026-12-31", 1, 8 };
    ASSERT_TRUE(journalGlasses(mine, log));
    EXPECT_DOUBLE_EQ(*journalGlasses(mine, log), 1.5);
    EXPECT_DOUBLE_EQ(*journalGlasses(JournalWaterDay { "2026-12-31", 4, 8 }, log), 4.5) << "3 from another device";
    EXPECT_FALSE(journalGlasses(JournalWaterDay { "2026-12-30", 6, 8 }, log)) << "an earlier day";

    // The text is rounded to one decimal in the locale's style, with no trailing zero, but the
    // fill uses the exact value: a third of a glass reads 0.3 and fills 1/24. Without a glasses
    // value the whole count in mine is used, 1 of 8.
    struct Case {
        std::optional<double> glasses;
        const char* locale;
        const char* text;
        double fill;
    } cases[] = {
        { 1.5, "en_US", "1.5/8", 1.5 / 8 },
        { 1.5, "es_ES", "1,5/8", 1.5 / 8 },
        { 2.0, "en_US", "2/8", 0.25 },
        { 1.0 / 3, "en_US", "0.3/8", 1.0 / 24 },
        { std::nullopt, "en_US", "1/8", 0.125 },
        { 12.5, "en_US", "12.5/8", 1.0 },
    };
    for (const Case& c : cases) {
        const DayTotalsContent totals = dayTotals({}, mine, "en", c.locale, c.glasses);
        EXPECT_EQ(totals.water, c.text) << c.locale;
        EXPECT_DOUBLE_EQ(totals.waterFill, c.fill) << c.text;
    }
    // A log that counts glasses only.
    WaterLog counted = WaterLog::fresh("2026-12-31");
    counted.glasses = 3;
    EXPECT_DOUBLE_EQ(*journalGlasses(JournalWaterDay { "2026-12-31", 3, 8 }, counted), 3.0);
}

TEST(JournalPageContent, AnEarnedAchievementShowsItsCheckAndNoProgress)
{
    auto clock = std::make_shared<TestClock>(kNow);
    // The scheduler is made from the same clock the journal gets, so both agree on the time.
    JournalCenter journal("/nonexistent/Journal", JournalDevice::computer, "MAC-1", false,
        JournalCenter::Services { std::make_shared<ManualScheduler>(clock), clock, [] { return Calendar("UTC"); } });
    const Calendar utc("UTC");
    const Uuid id = Uuid::random();
    journal.begin(JournalPending(
        id, id, JournalKind::pomodoro, std::nullopt, 1500, kNow - 1500, kNow, false, JournalDevice::computer));
    // Finds the pending run by its id, so begin has to come first.
    journal.finish(id, kNow, utc, false);

    // One finished Pomodoro earns the first row, whose progress text is then empty, and counts as
    // 1 of 3 towards the second. The order of the rows is part of what is checked.
    const auto rows = achievementRows(journal, kNow, utc, "es");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0],
        (AchievementRowContent { JournalAchievementID::firstPomodoro, "journal-cocky", "Primer Pomodoro", true, "" }));
    EXPECT_EQ(rows[1],
        (AchievementRowContent { JournalAchievementID::threeInARow, "journal-tricks", "Tres seguidos", false, "1/3" }));
    EXPECT_EQ(rows[5].id, JournalAchievementID::firstThing);
}
