/*
 * Drives timers on hand-moved clocks and compares the words they show, then checks plural forms,
 * placeholder filling and the IDs derived for journal entries. The timer tests build a TimerRig,
 * pass its clock to calls such as start, skipPhase or tick, and read the result back from the
 * timer. The language in TextTables is shared state: a test that switches it saves the old value
 * and puts it back, because the tests of the English labels set no language themselves.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/text/CoreTextTable.h"
#include "core/timer/FocusIdentity.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

TEST(TimerTexts, PomodoroStatusAndLabels)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    EXPECT_FALSE(t.pomodoroStatusText());
    t.startPomodoro(25, *rig.clock);
    EXPECT_EQ(*t.pomodoroStatusText(), "Focus · 1/4");
    EXPECT_EQ(t.statusLabel(), "Focus · 1/4");
    // A break shares the round of the focus before it, so the skips go from focus 1 to break 1,
    // focus 2 and break 2.
    t.skipPhase(*rig.clock);
    t.skipPhase(*rig.clock);
    t.skipPhase(*rig.clock); // short break, round 2
    t.pause(*rig.clock);
    EXPECT_EQ(t.statusLabel(), "Break · 2/4 · Pause");
    t.resume(*rig.clock);
    while (t.pomodoroPhase != PomodoroPhase::longBreak) t.skipPhase(*rig.clock);
    EXPECT_EQ(t.statusLabel(), "Long · 4/4");
    // No onFinish handler is set, so the tick that reaches the end leaves the long break in place
    // and the label gains its Done part.
    rig.advance(t.remaining);
    t.tick(*rig.clock);
    EXPECT_EQ(t.statusLabel(), "Long · 4/4 · Done");

    // The round is shown no higher than the set.
    Timer restored(Timer::Restored { .phase = TimerPhase::running,
        .pomodoroActive = true,
        .pomodoroPhase = PomodoroPhase::work,
        .pomodoroRound = 6 });
    EXPECT_EQ(*restored.pomodoroStatusText(), "Focus · 4/4");

    struct Case {
        TimerPhase phase;
        const char* label;
    } plain[] = { { TimerPhase::idle, "Idle" }, { TimerPhase::running, "Live" }, { TimerPhase::paused, "Pause" },
        { TimerPhase::finished, "Done" }, { TimerPhase::next, "Next" } };
    for (const auto& c : plain) EXPECT_EQ(Timer(Timer::Restored { .phase = c.phase }).statusLabel(), c.label);
}

TEST(TimerTexts, NotificationTitle)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    // A blank name gives way to the Pomodoro phase, or to Bexo when no Pomodoro is active;
    // trimming decides what counts as blank.
    t.name = "  Tea\n";
    EXPECT_EQ(t.notificationTitle(), "Tea");
    t.name = " \t ";
    EXPECT_EQ(t.notificationTitle(), "Bexo");
    t.name = "";
    EXPECT_EQ(t.notificationTitle(), "Bexo");
    t.startPomodoro(25, *rig.clock);
    EXPECT_EQ(t.notificationTitle(), "Focus");
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.notificationTitle(), "Break");
    while (t.pomodoroPhase != PomodoroPhase::longBreak) t.skipPhase(*rig.clock);
    EXPECT_EQ(t.notificationTitle(), "Long break");
    t.name = "Idle"; // a user's name is never looked up
    EXPECT_EQ(t.notificationTitle(), "Idle");
}

TEST(TimerTexts, SpanishStatusAndTitlesFromTheCatalogue)
{
    const TextLanguage before = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    TimerRig rig;
    Timer& t = *rig.timer;
    t.name = "";
    // The texts are copied while Spanish is set and compared once the old language is back.
    const std::string idle = t.statusLabel();
    const std::string plainTitle = t.notificationTitle();
    t.start(*rig.clock);
    const std::string live = t.statusLabel();
    t.startPomodoro(25, *rig.clock);
    const std::string workTitle = t.notificationTitle();
    t.skipPhase(*rig.clock);
    t.pause(*rig.clock);
    const std::string paused = t.statusLabel();
    TextTables::setCurrentLanguage(before);
    EXPECT_EQ(idle, "En espera");
    EXPECT_EQ(plainTitle, "Bexo");
    EXPECT_EQ(live, "En marcha");
    EXPECT_EQ(workTitle, "Foco");
    EXPECT_EQ(paused, "Descanso · 1/4 · Pausa");
}

TEST(CoreTextTable, CountsTakeTheirPluralForm)
{
    const TextLanguage before = TextTables::currentLanguage();
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(localizedCount("%lld hour", "%lld hours", 1), "1 hour");
    EXPECT_EQ(localizedCount("%lld hour", "%lld hours", 0), "0 hours");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    // The English pair is also the key that finds the Spanish forms.
    EXPECT_EQ(localizedCount("%lld hour", "%lld hours", 1), "1 hora");
    EXPECT_EQ(localizedCount("%lld hour", "%lld hours", 3), "3 horas");
    TextTables::setCurrentLanguage(before);
}

TEST(CoreTextTable, FillPlaceholders)
{
    struct Case {
        const char* format;
        // Each list only refers to its strings; they live as long as the array because its braces
        // initialise the lists in place.
        std::initializer_list<std::string> values;
        const char* expected;
    } cases[] = {
        { "Focus · %lld/%lld", { "2", "4" }, "Focus · 2/4" },
        { "%@ · Done", { "Focus · 1/4" }, "Focus · 1/4 · Done" },
        { "%2$lld de %1$lld", { "4", "2" }, "2 de 4" },
        { "100%% %@", { "x" }, "100% x" },
        { "%@ and %@", { "one" }, "one and %@" },
        { "plain", {}, "plain" },
        { "50%", {}, "50%" },
    };
    // A numbered placeholder picks by position, so %2$lld takes the second value. A placeholder
    // with no value left and a lone percent sign stay as written.
    for (const auto& c : cases) EXPECT_EQ(fillPlaceholders(c.format, c.values), c.expected) << c.format;
}

TEST(FocusIdentity, MixesTheLow32BitsOfThePhaseIndexIntoTheLastFourBytes)
{
    const Uuid run = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    struct Case {
        std::int64_t index;
        // The mask is the index's low 32 bits, lowest byte first: 0x01020304 gives 04 03 02 01 for
        // bytes 12 to 15. The negative index leaves the run ID unchanged, and 2^32 + 1 yields the
        // same ID as 1.
        std::array<std::uint8_t, 4> mask;
    } cases[] = {
        { 0, { 0, 0, 0, 0 } },
        { -7, { 0, 0, 0, 0 } },
        { 1, { 1, 0, 0, 0 } },
        { 0x01020304, { 0x04, 0x03, 0x02, 0x01 } },
        { (std::int64_t { 1 } << 32) + 1, { 1, 0, 0, 0 } },
        { std::numeric_limits<std::int64_t>::max(), { 0xFF, 0xFF, 0xFF, 0xFF } },
    };
    for (const auto& c : cases) {
        const Uuid entry = FocusIdentity::entryID(run, c.index);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(entry.bytes()[i], run.bytes()[i]) << c.index;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(entry.bytes()[12 + i], run.bytes()[12 + i] ^ c.mask[i]) << c.index << " byte " << 12 + i;
    }
}

TEST(FocusIdentity, JournalEntryOfATimer)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    EXPECT_FALSE(t.journalEntryID());
    t.start(*rig.clock);
    EXPECT_EQ(t.journalEntryID(), t.runID);
    t.startPomodoro(25, *rig.clock);
    EXPECT_EQ(t.journalEntryID(), t.runID);
    t.skipPhase(*rig.clock);
    // The first phase has index 0, whose mask is zero, so its entry is the run ID itself; one skip
    // makes the index 1 and flips the lowest bit of byte 12.
    EXPECT_EQ(t.journalEntryID(), FocusIdentity::entryID(*t.runID, 1));
    EXPECT_NE(t.journalEntryID(), t.runID);
}
