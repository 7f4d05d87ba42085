/*
 * Checks what a row for one of the other timers shows and offers: title, caption, buttons,
 * background and fill. CardTimer supplies a timer in a set phase, and the row content is worked
 * out from it at a fixed instant. Queued rows also need the list of slots, because the name of the
 * timer they wait for is looked up there. Tests that compare wording set the shared language
 * first.
 */
#include <gtest/gtest.h>

#include "app/cards/OtherTimerRowContent.h"
#include "cards/CardTimers.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using namespace bexo::testing;
using Background = OtherTimerRowContent::Background;

namespace {

constexpr Instant kNow = Instant::sinceReferenceDate(700653600.0);

// The 2 is the row's number, seen as "Timer 2" when a running timer has no usable name. The empty
// slots suit rows that wait for no other timer.
OtherTimerRowContent rowOf(const std::shared_ptr<Timer>& timer, const TimerModel::Slots& slots = {})
{
    return OtherTimerRowContent::of(*timer, slots, 2, kNow, false);
}

} // namespace

TEST(OtherTimerRowContent, TitlesAndButtonsByPhase)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        CardTimer timer;
        const char* title;
        std::optional<std::string> caption;
        std::optional<std::string> pauseLabel;
        Background background;
        bool softClock;
    };
    // Names are trimmed, and one made only of white space counts as none. The two paused Pomodoro
    // rows differ in what is left: 600 of 600 has not begun and offers "Start break", while 300 of
    // 600 was interrupted and offers "Resume".
    const Case cases[] {
        { { .phase = TimerPhase::running }, "Timer 2", std::nullopt, "Pause", Background::progress, false },
        { { .phase = TimerPhase::running, .name = " \n " }, "Timer 2", std::nullopt, "Pause", Background::progress,
            false },
        { { .phase = TimerPhase::running, .name = " pasta " }, "pasta", std::nullopt, "Pause", Background::progress,
            false },
        { { .phase = TimerPhase::paused, .name = "tea" }, "tea", "Paused", "Resume", Background::progress, true },
        { { .phase = TimerPhase::finished }, "Done", std::nullopt, std::nullopt, Background::coral, false },
        { { .phase = TimerPhase::idle }, "Idle", std::nullopt, "Resume", Background::progress, false },
        { { .phase = TimerPhase::running, .pomodoro = true, .round = 2 }, "Focus · 2 of 4", std::nullopt, "Pause",
            Background::progress, false },
        // A Pomodoro phase waiting at its whole length, and one paused part-way.
        { { .phase = TimerPhase::paused, .pomodoro = true, .pomodoroPhase = PomodoroPhase::shortBreak, .round = 2 },
            "Break · 2 of 4 done", "Start break", "Start break", Background::progress, true },
        { { .phase = TimerPhase::paused, .pomodoro = true, .round = 2, .remaining = 300 }, "Focus · 2 of 4",
            "Paused", "Resume", Background::progress, true },
    };
    for (const Case& c : cases) {
        const auto row = rowOf(c.timer.make());
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.caption, c.caption) << c.title;
        // A missing button becomes nullopt, so one comparison covers both the label and the
        // finished row, which has no such button.
        EXPECT_EQ(row.pauseOrResume ? std::optional(row.pauseOrResume->label) : std::nullopt, c.pauseLabel) << c.title;
        // Stop is expected in each of these phases, even for a finished or idle timer; only the
        // queued rows below end in a different button.
        EXPECT_EQ(row.last, (OtherTimerRowContent::Button { "stop.fill", "Stop" }));
        EXPECT_EQ(row.background, c.background) << c.title;
        EXPECT_EQ(row.softClock, c.softClock) << c.title;
        EXPECT_TRUE(row.tappable);
        EXPECT_EQ(row.tooltip, "Show on top");
        EXPECT_EQ(row.accessibilityLabel, c.title);
    }
    EXPECT_EQ(rowOf(CardTimer { .phase = TimerPhase::paused }.make()).pauseOrResume->symbol, "play.fill");
}

TEST(OtherTimerRowContent, FillGrowsAsTimeRunsOutInThePhaseColour)
{
    // Paused in spite of the variable's name, so the stored remaining time counts as it stands and
    // the fill does not animate.
    auto running = CardTimer { .phase = TimerPhase::paused, .armed = 600, .remaining = 150 }.make();
    // The fill is the share gone, not the share left: 150 of 600 seconds remain, so 1 - 0.25 =
    // 0.75.
    EXPECT_DOUBLE_EQ(rowOf(running).fillFraction, 0.75);
    EXPECT_FALSE(rowOf(running).animatesFill);
    auto breakRow = CardTimer { .phase = TimerPhase::paused,
        .pomodoro = true,
        .pomodoroPhase = PomodoroPhase::shortBreak,
        .armed = 300,
        .remaining = 300 }
                        .make();
    EXPECT_EQ(rowOf(breakRow).fillPhase, PomodoroPhase::shortBreak);
    // All 300 seconds are still left, so nothing is filled yet.
    EXPECT_DOUBLE_EQ(rowOf(breakRow).fillFraction, 0);
    auto plain = CardTimer { .phase = TimerPhase::running, .pomodoroPhase = PomodoroPhase::longBreak }.make();
    // This timer is not in Pomodoro mode, so its stored long break is ignored and the fill takes
    // the work colour.
    EXPECT_EQ(rowOf(plain).fillPhase, PomodoroPhase::work);
    // With the last argument true, even a running row keeps its fill still.
    EXPECT_FALSE(OtherTimerRowContent::of(*plain, {}, 2, kNow, true).animatesFill);
}

TEST(OtherTimerRowContent, QueuedRowNamesTheTimerItFollows)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    auto first = CardTimer { .phase = TimerPhase::running, .name = " tea " }.make();
    auto blank = CardTimer { .phase = TimerPhase::running, .name = "  " }.make();
    struct Case {
        std::optional<Uuid> waitsFor;
        std::string name;
        const char* title;
        std::optional<std::string> caption;
        const char* label;
    };
    // The caption needs a predecessor that is among the slots and has a name once trimmed. If
    // either is missing there is no caption, and the accessibility label is the title alone. A
    // queued timer without a name takes its title from the row number, 3 here.
    const Case cases[] {
        { first->id, "pasta", "pasta", "after tea", "pasta · after tea" },
        { first->id, "", "Timer 3", "after tea", "Timer 3 · after tea" },
        { blank->id, "pasta", "pasta", std::nullopt, "pasta" },
        { Uuid::random(), "pasta", "pasta", std::nullopt, "pasta" }, // predecessor removed
        { std::nullopt, "pasta", "pasta", std::nullopt, "pasta" },
    };
    for (const Case& c : cases) {
        auto queued = CardTimer { .phase = TimerPhase::next, .name = c.name, .waitsFor = c.waitsFor }.make();
        // The random id of the fourth case matches none of these slots, which is how a removed
        // predecessor looks to the row.
        const auto row = OtherTimerRowContent::of(*queued, { first, blank, queued }, 3, kNow, false);
        EXPECT_TRUE(row.queued);
        // A queued row can't be shown on top, so it has no tooltip offering that either.
        EXPECT_FALSE(row.tappable);
        EXPECT_TRUE(row.tooltip.empty());
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.caption, c.caption) << c.label;
        EXPECT_EQ(row.accessibilityLabel, c.label);
        EXPECT_FALSE(row.pauseOrResume);
        EXPECT_EQ(row.last, (OtherTimerRowContent::Button { "xmark", "Remove from queue" }));
        EXPECT_EQ(row.background, Background::dashed);
        EXPECT_TRUE(row.softClock);
    }
}
