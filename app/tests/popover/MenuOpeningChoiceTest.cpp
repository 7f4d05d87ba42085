/*
 * Checks which page the popover opens on, and which timer it should focus, from the timers in the
 * model and whether dictation is on. The fixture gives each test a new model; add puts in a
 * 600-second timer in a given phase, and choice asks for the result. Precedence runs from
 * dictation through a ringing plain timer, a ringing Pomodoro and a running plain timer down to
 * the Pomodoro page as the default.
 */
#include <gtest/gtest.h>

#include "app/popover/MenuOpeningChoice.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct MenuOpeningChoiceTest : ::testing::Test {
    // rig must stand before model, since members are initialised in the order they are declared
    // and model is built from rig.
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    TimerModel::Slot add(TimerPhase phase, bool pomodoro = false)
    {
        return addSlot(*model, *rig.clock, phase, 600, pomodoro);
    }
    MenuOpeningChoice choice(bool dictating = false) { return MenuOpeningChoice::of(*model, dictating); }
};

} // namespace

TEST_F(MenuOpeningChoiceTest, NothingGoingOnOpensThePomodoroPageWithoutAFocus)
{
    const Uuid before = model->focusedID.get();
    EXPECT_EQ(choice(), (MenuOpeningChoice { PopoverPage::pomodoro, std::nullopt }));
    // Asking for a choice only reports; it must not move the model's focus.
    EXPECT_EQ(model->focusedID.get(), before);
    add(TimerPhase::paused);
    EXPECT_EQ(choice().page, PopoverPage::pomodoro);
}

TEST_F(MenuOpeningChoiceTest, ARingingPlainTimerWinsAndTheFocusedOneAmongThemFirst)
{
    const auto first = add(TimerPhase::finished);
    const auto second = add(TimerPhase::finished);
    add(TimerPhase::running);
    EXPECT_EQ(choice(), (MenuOpeningChoice { PopoverPage::timers, first->id }));
    model->focusedID = second->id;
    EXPECT_EQ(choice(), (MenuOpeningChoice { PopoverPage::timers, second->id }));
    // Over a ringing Pomodoro too.
    add(TimerPhase::finished, true);
    EXPECT_EQ(choice().page, PopoverPage::timers);
}

TEST_F(MenuOpeningChoiceTest, ARingingPomodoroWinsOverRunningPlainTimers)
{
    add(TimerPhase::running);
    add(TimerPhase::finished, true);
    EXPECT_EQ(choice(), (MenuOpeningChoice { PopoverPage::pomodoro, std::nullopt }));
}

TEST_F(MenuOpeningChoiceTest, RunningPlainTimersOpenTheTimersPageOnTheFocusedOrFirst)
{
    add(TimerPhase::running, true); // a running Pomodoro is not a plain timer
    EXPECT_EQ(choice().page, PopoverPage::pomodoro);
    const auto first = add(TimerPhase::running);
    const auto second = add(TimerPhase::running);
    EXPECT_EQ(choice(), (MenuOpeningChoice { PopoverPage::timers, first->id }));
    model->focusedID = second->id;
    EXPECT_EQ(choice().focusID, second->id);
}

TEST_F(MenuOpeningChoiceTest, DictationOpensTheTimersPageWhateverRuns)
{
    add(TimerPhase::finished);
    add(TimerPhase::finished, true);
    // Dictation also drops the focus: the ringing plain timer would otherwise be named here.
    EXPECT_EQ(choice(true), (MenuOpeningChoice { PopoverPage::timers, std::nullopt }));
}
