// Parking a thought: the context the model gives it and the slot it means.

#include <gtest/gtest.h>

#include "ModelTestRig.h"
#include "core/journal/center/JournalCenter.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct TimerModelParkTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // Starts a Pomodoro and finds its slot by the active flag instead of relying on the focus. It
    // returns null if none is active, so a test should check the result before using it.
    TimerModel::Slot pomodoro()
    {
        model->startPomodoro();
        for (const auto& slot : model->slots.get()) {
            if (slot->pomodoroActive.get()) return slot;
        }
        return nullptr;
    }
};

TEST_F(TimerModelParkTest, TheContextIsTheFirstNonBlankOfIntentionModelIntentionAndName)
{
    struct Case {
        std::optional<std::string> timerIntention;
        std::optional<std::string> modelIntention;
        std::string name;
        std::optional<std::string> during;
    };
    // Each row makes one more source blank. In the second, the timer's own intention is a single
    // space, so the model's "Essay" is taken; in the last, all three are blank and there is no
    // context at all.
    const Case cases[] = {
        { "  Write report \n", "Essay", "Focus", "Write report" },
        { " ", "Essay", "Focus", "Essay" },
        { std::nullopt, std::nullopt, " Focus ", "Focus" },
        { "\t", " ", "  ", std::nullopt },
    };
    const auto slot = pomodoro();
    ASSERT_TRUE(slot);
    for (const Case& c : cases) {
        slot->journalIntention = c.timerIntention;
        model->pomodoroIntention = c.modelIntention;
        slot->name = c.name;
        const auto thought = model->park("idea", slot);
        ASSERT_TRUE(thought);
        EXPECT_EQ(thought->during, c.during) << c.name;
    }
}

TEST_F(TimerModelParkTest, ABreakAPlainTimerOrNoSlotGiveNoContext)
{
    model->startNew(60);
    const auto plain = model->focused();
    model->focused()->name = "Tea";
    // The slot has a name, but a plain timer's name is not used as context.
    EXPECT_EQ(model->park("kettle", plain)->during, std::nullopt);
    // No Pomodoro runs: the park without a slot has nothing to refer to.
    EXPECT_EQ(model->park("kettle")->during, std::nullopt);

    const auto slot = pomodoro();
    slot->name = "Deep work";
    // Without a slot the running Pomodoro is meant.
    EXPECT_EQ(model->park("milk")->during, "Deep work");
    // The slot stays the same and keeps the name "Deep work"; only its phase changes, and that
    // alone removes the context.
    model->skipPhase(slot->id);
    ASSERT_NE(slot->pomodoroPhase.get(), PomodoroPhase::work);
    EXPECT_EQ(model->park("milk", slot)->during, std::nullopt);
}

TEST_F(TimerModelParkTest, TextIsCleanedByTheJournalAndABlankParkDoesNothing)
{
    const auto slot = pomodoro();
    EXPECT_EQ(model->park(" \n buy milk \n", slot)->text, "buy milk");
    // 250 characters are cut to 200, rather than the thought being refused.
    EXPECT_EQ(model->park(std::string(250, 'x'), slot)->text.size(), 200u);
    EXPECT_EQ(model->park(" \n\t ", slot), std::nullopt);
    // Three parks, two thoughts: the blank one stored nothing.
    EXPECT_EQ(rig.journal->thoughts().size(), 2u);
    EXPECT_EQ(rig.journal->thoughts().front().createdAt, rig.clock->now());
}

} // namespace
