/*
 * Checks the state a shot's model is in before anything is drawn: flags, journal, water and
 * timers. The helper seeded makes a model on its own suite, then runs prepare and seed on it as a
 * pair. Two times are at work: the journal is dated from the fixed kNow passed in, while the
 * timers run on a test clock that starts at 1000 s and moves only when advanced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "devtools/shots/PopoverShotSeeding.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

// A fixed wall-clock date for the journal: 2026-06-15 12:00:00 UTC.
const Instant kNow = Instant::fromSecondsSince1970(1781524800);

// Prepare gets the whole plan, seed only its recipe. Language and kind are both in the suite name,
// so different shots do not share stored state.
ShotModel seeded(std::string_view kind, const std::string& language)
{
    const PopoverShotPlan plan = PopoverShotPlan::of(kind);
    ShotModel shot = ShotModel::make("bexo.popover.fit." + language + "." + std::string(kind));
    PopoverShotSeeding::prepare(shot, plan, language, kNow);
    PopoverShotSeeding::seed(shot, plan.seed, language, kNow);
    return shot;
}

// Gives the first slot of that name, or null if there is none, so assert the result before using
// it. Search by the translated name in a Spanish shot.
std::shared_ptr<Timer> named(TimerModel& model, const std::string& name)
{
    for (const auto& slot : model.slots.get())
        if (slot->name.get() == name) return slot;
    return nullptr;
}

} // namespace

// Both language and name have to match exactly: "es-MX", "ES" and "tea" change nothing, and a name
// outside the four comes back as it was.
TEST(ShotName, TranslatesTheFourSamplesForSpanishOnly)
{
    struct Case {
        std::string name, language, expected;
    };
    const std::vector<Case> cases {
        { "Tea", "es", "Té" },
        { "Eggs", "es", "Huevos" },
        { "Laundry", "es", "Ropa" },
        { "Onboarding copy", "es", "Textos de bienvenida" },
        { "Tea", "en", "Tea" },
        { "Tea", "es-MX", "Tea" },
        { "Tea", "ES", "Tea" },
        { "tea", "es", "tea" },
        { "Focus", "es", "Focus" },
        { "", "es", "" },
    };
    for (const Case& c : cases) EXPECT_EQ(shotName(c.name, c.language), c.expected) << c.name << " " << c.language;
}

TEST(ShotModel, EachShotStartsFromAnEmptySuiteOnATestClockThatNeverTicks)
{
    ShotModel first = ShotModel::make("bexo.popover.fit.en.idle");
    EXPECT_EQ(first.suiteName, "bexo.popover.fit.en.idle");
    EXPECT_EQ(first.model->clock().now(), Instant::fromSecondsSince1970(1000));
    EXPECT_FALSE(first.model->autoTick());
    // Compares addresses: the model must work on the shot's own suite and not on an equal copy or
    // another store.
    EXPECT_EQ(&first.model->defaults(), first.suite.get());
    EXPECT_NE(TimerModel::live(), first.model);
    ASSERT_EQ(first.model->slots.get().size(), 1u);
    EXPECT_EQ(first.model->focused()->armed.get(), 300);
    // Leaves an intention and a further timer behind, so the second model has something to clear.
    first.model->intention = "kept only here";
    first.model->startNew(60);
    EXPECT_FALSE(first.model->sleepless().isHeld());

    // The same name again starts over.
    ShotModel second = ShotModel::make("bexo.popover.fit.en.idle");
    EXPECT_EQ(second.model->intention.get(), "");
    EXPECT_EQ(second.model->slots.get().size(), 1u);
    EXPECT_TRUE(second.model->journal().snapshot().entries.empty());

    // Ten seconds armed and eleven advanced: the clock goes from 1000 to 1011 and the timer is a
    // second past its end.
    second.model->startNew(10);
    second.advance(11);
    EXPECT_EQ(second.model->clock().now(), Instant::fromSecondsSince1970(1011));
    EXPECT_EQ(second.model->focused()->phase.get(), TimerPhase::finished);

    ShotModel journal = ShotModel::make("bexo.journal.shot.today.en.1", true);
    // With the flag set the clock does not start at 1000: 1.7e9 s after 1970 lies in November
    // 2023.
    EXPECT_GT(journal.model->clock().now(), Instant::fromSecondsSince1970(1.7e9));
}

TEST(PopoverShotSeeding, EveryKindSettlesTheFlagsAndJournalsOneTeaRun)
{
    for (const std::string language : { "en", "es" }) {
        ShotModel shot = seeded("idle", language);
        TimerModel& model = *shot.model;
        EXPECT_TRUE(model.onboarding().welcomeSeen.get());
        EXPECT_TRUE(model.onboarding().newLookWelcomeSeen.get());
        EXPECT_TRUE(model.onboarding().newLookNoteSeen.get());
        EXPECT_TRUE(model.onboarding().featuresNoteSeen.get());
        EXPECT_FALSE(model.settings().notificationsEnabled.get());
        EXPECT_FALSE(model.settings().bexoTalks.get());
        const auto& entries = model.journal().snapshot().entries;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, JournalKind::timer);
        EXPECT_EQ(entries[0].name, shotName("Tea", language));
        // The date passed in, not the model's clock, which is still near 1000 s after 1970.
        EXPECT_EQ(entries[0].endedAt, kNow);
        EXPECT_EQ(entries[0].plannedSeconds, 60);
        EXPECT_FALSE(entries[0].reflection);
    }
    // The one kind that is about the note has to leave it unseen.
    EXPECT_FALSE(seeded("whatsnew", "en").model->onboarding().newLookNoteSeen.get());
}

TEST(PopoverShotSeeding, JournalKindsGetTheSampleWeekTodayAndTheReflection)
{
    ShotModel shot = seeded("journal-dark", "es");
    // 17 earlier runs, 3 of today and the tea run make 21.
    const auto& entries = shot.model->journal().snapshot().entries;
    // 2 + 4 + 1 + 3 + 5 + 2 earlier, three today, then "Té".
    ASSERT_EQ(entries.size(), 21u);
    const auto names = [&](std::string_view name) {
        return std::count_if(entries.begin(), entries.end(), [&](const JournalEntry& e) { return e.name == name; });
    };
    // Names go round by the run's place in its day; today has one of each.
    EXPECT_EQ(names("Informe"), 9);
    // Correo is the second name in turn, so it falls on the 2nd and 5th run of a day. Days of 2,
    // 4, 1, 3, 5, 2 and 3 runs give 1+1+0+1+2+1+1 = 7. Diseño, the third, gets 0+1+0+1+1+0+1 = 4.
    // With Informe's 9 and the tea run that is 21 again.
    EXPECT_EQ(names("Correo"), 7);
    EXPECT_EQ(names("Diseño"), 4);
    const auto tea = std::find_if(entries.begin(), entries.end(), [](const JournalEntry& e) { return e.name == "Té"; });
    ASSERT_NE(tea, entries.end());
    EXPECT_EQ(tea->reflection, "Terminé el borrador largo del informe");
    // The reflection belongs to the entry alone; the link must not go on holding one.
    EXPECT_FALSE(shot.model->journalLink().reflection.get());
    // The oldest run ends six days before now, the latest of today 120 s before.
    const auto [oldest, newest] = std::minmax_element(entries.begin(), entries.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.endedAt < b.endedAt; });
    // Six days and half an hour back: 518400 + 1800 = 520200 s.
    EXPECT_EQ(oldest->endedAt, kNow - 6 * 86400.0 - 1800.0);
    // This is the tea run, which ends at kNow itself and so comes after the sample's last run of
    // today.
    EXPECT_EQ(newest->endedAt, kNow);

    EXPECT_EQ(seeded("journal", "en").model->journal().snapshot().entries.size(), 21u);

    // Today's water on this device: five of eight glasses; other kinds log none.
    const auto& water = shot.model->journal().snapshot().water;
    ASSERT_EQ(water.size(), 1u);
    // Asks the model's own calendar for the key, so the check does not depend on the time zone of
    // the machine.
    EXPECT_EQ(water[0].dayKey, shot.model->calendar().dayKey(kNow));
    EXPECT_EQ(water[0].glasses, 5);
    EXPECT_EQ(water[0].goal, 8);
    EXPECT_FALSE(water[0].healthMilliliters);
    EXPECT_TRUE(seeded("rows", "en").model->journal().snapshot().water.empty());
}

TEST(PopoverShotSeeding, RecipesLeaveTheTimersTheKindShows)
{
    {
        ShotModel shot = seeded("running", "es");
        const auto top = shot.model->focused();
        EXPECT_EQ(top->name.get(), "Té");
        EXPECT_EQ(top->phase.get(), TimerPhase::running);
        // Still the full five minutes: this recipe starts the timer and leaves the clock alone.
        EXPECT_EQ(top->remaining.get(), 300);
        EXPECT_FALSE(shot.model->settings().confirmOnRelease.get());
    }
    {
        ShotModel shot = seeded("ringing", "en");
        // One second past the end of its minute: 1061 s after 1970.
        EXPECT_EQ(shot.clock->now(), Instant::fromSecondsSince1970(1061));
        EXPECT_EQ(shot.model->focused()->phase.get(), TimerPhase::finished);
        EXPECT_TRUE(shot.model->focused()->alarming.get());
    }
    {
        ShotModel shot = seeded("pomodoro", "en");
        EXPECT_TRUE(shot.model->focused()->pomodoroActive.get());
        // 450 s into a work phase of 1500 s, so 1050 s are left, or 17:30.
        EXPECT_EQ(shot.model->focused()->remaining.get(), 25 * 60 - 450);
    }
    {
        ShotModel shot = seeded("rows-dark", "es");
        TimerModel& model = *shot.model;
        EXPECT_EQ(model.pomodoroIntention.get(), "Textos de bienvenida"); // the Pomodoro took it
        // Guards the dereferences below, as a name that is not found comes back null.
        ASSERT_TRUE(named(model, "Té") && named(model, "Ropa") && named(model, "Huevos"));
        EXPECT_EQ(named(model, "Té")->phase.get(), TimerPhase::running);
        EXPECT_EQ(named(model, "Ropa")->phase.get(), TimerPhase::paused);
        EXPECT_EQ(named(model, "Huevos")->phase.get(), TimerPhase::finished);
        // The Pomodoro is a fourth timer and has the focus; the three named ones are the rows
        // beside it.
        EXPECT_TRUE(model.focused()->pomodoroActive.get());
    }
    {
        ShotModel shot = seeded("several", "en");
        ASSERT_TRUE(named(*shot.model, "Eggs"));
        EXPECT_EQ(named(*shot.model, "Eggs")->remaining.get(), 372);
        EXPECT_EQ(named(*shot.model, "Eggs")->phase.get(), TimerPhase::running);
        EXPECT_TRUE(shot.model->focused()->pomodoroActive.get());
        EXPECT_EQ(shot.model->pomodoroIntention.get(), "Onboarding copy");
    }
    {
        ShotModel shot = seeded("awake-dark", "en");
        EXPECT_EQ(shot.model->keepAwake().mode.get(), KeepAwakeMode::untilOff);
        EXPECT_TRUE(shot.model->keepAwake().held.get());
        const auto pending = shot.model->journal().pendings();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].name, "Focus");
        // A run still pending although its end passed 3000 s, or 50 minutes, ago.
        EXPECT_EQ(pending[0].endsAt, kNow - 3000);
    }
    EXPECT_TRUE(seeded("idle-once", "en").model->onboarding().idleOnce.get());
    EXPECT_FALSE(seeded("idle", "en").model->onboarding().idleOnce.get());
}
