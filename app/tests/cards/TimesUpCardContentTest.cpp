/*
 * Checks the card shown when a timer has ended, and its five-minute extension.
 * TimesUpCardContent::of derives the texts and buttons from one slot, while addFiveMinutes works
 * on the model by slot id and reports whether it did anything. The model tests build a rig with
 * its own clock, add slots in a chosen phase, then compare the model before and after the call.
 */
#include <gtest/gtest.h>

#include "app/cards/TimesUpCardContent.h"
#include "cards/CardTimers.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

TEST(TimesUpCardContent, SaysWhatEndedAndOffersTheWayOn)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        CardTimer timer;
        const char* subtitle;
        const char* button;
        bool fiveMore;
    };
    // A plain timer shows its trimmed name, so "  tea \n" becomes "tea", and an unnamed one gets
    // an empty subtitle. A Pomodoro block ignores its name: "x" does not appear, since the
    // subtitle tells what comes next. Five more minutes is offered for plain timers and not for
    // Pomodoro phases.
    const Case cases[] {
        { { .phase = TimerPhase::finished, .name = "  tea \n" }, "tea", "Stop", true },
        { { .phase = TimerPhase::finished }, "", "Stop", true },
        { { .phase = TimerPhase::finished, .name = "x", .pomodoro = true }, "Focus block done. Break next.", "Continue",
            false },
        { { .phase = TimerPhase::finished, .pomodoro = true, .pomodoroPhase = PomodoroPhase::shortBreak },
            "Break's over. Back to it.", "Continue", false },
        { { .phase = TimerPhase::finished, .pomodoro = true, .pomodoroPhase = PomodoroPhase::longBreak },
            "Break's over. Back to it.", "Continue", false },
    };
    for (const Case& c : cases) {
        const auto content = TimesUpCardContent::of(*c.timer.make());
        EXPECT_EQ(content.title, "Time's up");
        EXPECT_EQ(content.subtitle, c.subtitle);
        EXPECT_EQ(content.mainButton, c.button);
        EXPECT_EQ(content.offersFiveMore, c.fiveMore);
    }
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(TimesUpCardContent::of(*CardTimer { .phase = TimerPhase::finished }.make()).fiveMoreTooltip,
        "Cinco minutos más");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(TimesUpCardContent, FiveMoreMinutesReplacesTheFinishedTimerUnderItsName)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto done = addSlot(*model, *rig.clock, TimerPhase::finished, 120);
    done->name = "tea";
    ASSERT_TRUE(TimesUpCardContent::addFiveMinutes(*model, done->id));
    // The old slot leaves the model, so its id no longer finds anything.
    EXPECT_FALSE(model->slot(done->id));
    TimerModel::Slot fresh;
    // The replacement has to be found by name because the call returns a success flag and not the
    // new slot.
    for (const auto& s : model->slots.get())
        if (s->name.get() == "tea") fresh = s;
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->phase.get(), TimerPhase::running);
    // 300 seconds is the five minutes alone; the 120 seconds of the finished timer are not added.
    EXPECT_DOUBLE_EQ(fresh->remaining.get(), 300);
}

TEST(TimesUpCardContent, FiveMoreMinutesLeavesOtherTimersAlone)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto running = addSlot(*model, *rig.clock, TimerPhase::running, 120);
    auto pomodoro = addSlot(*model, *rig.clock, TimerPhase::finished, 1500, true);
    // The slot count is taken after both slots are added, so it would show a timer wrongly created
    // or removed by the three refused calls: a running timer, a finished Pomodoro and an unknown
    // id.
    const auto before = model->slots.get().size();
    EXPECT_FALSE(TimesUpCardContent::addFiveMinutes(*model, running->id));
    EXPECT_FALSE(TimesUpCardContent::addFiveMinutes(*model, pomodoro->id));
    EXPECT_FALSE(TimesUpCardContent::addFiveMinutes(*model, Uuid::random()));
    EXPECT_EQ(model->slots.get().size(), before);
    EXPECT_EQ(running->phase.get(), TimerPhase::running);
    EXPECT_DOUBLE_EQ(running->armed.get(), 120);
}
