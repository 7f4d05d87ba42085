/*
 * Checks how the Focus status shapes the alarm of a finished timer, and when the model asks for
 * permission to read that status. FocusRig joins a model to a status object that is set by hand,
 * counts requests and holds each answer back until the test gives it. A prompt runs from a
 * dismissal through one turn of the queue to a request, and only a decided answer is stored as
 * asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModelActionRig.h"
#include "RecordingFinishSurfaces.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/MemoryFocusStatus.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

using P = FocusPermission;

// A model that has seen the welcome, over a Focus status set by hand.
struct FocusRig {
    // Members are set up in this order and destroyed in reverse: the model needs the rig to be
    // built, and the surfaces need the model.
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
    std::shared_ptr<MemoryFocusStatus> status = std::make_shared<MemoryFocusStatus>();
    std::shared_ptr<RecordingFinishSurfaces> surfaces = RecordingFinishSurfaces::on(*model);

    FocusRig()
    {
        model->focusAccess().use(status);
        model->onboarding().welcomeSeen = true;
    }
    bool asked() const { return rig.prefs->boolean(SettingsKeys::focusAsked); }
    // Dismisses a finished timer; the prompt comes on the next turn.
    void dismissAFinishedTimer()
    {
        // Adds a timer that has already finished, so the dismissal path can be tested without
        // running the clock.
        const auto done = addSlot(*model, *rig.clock, TimerPhase::finished);
        model->dismissFinished(done->id);
        rig.scheduler->runDue();
    }
};

// Joins the rig to the test fixture so that tests can use its members directly. Tests with several
// cases make a separate FocusRig for each.
struct FocusPrompt : ::testing::Test, FocusRig { };

} // namespace

// The setting counts only when permission is given and Focus is on. With silent chosen, an
// authorised reading with Focus off still gives ring.
TEST(FocusGate, PlanFollowsTheSettingOnlyWhileAReadableFocusIsOn)
{
    struct Case {
        FocusSound setting;
        FocusReading reading;
        FocusAlarmPlan plan;
    };
    const Case cases[] = {
        { FocusSound::silent, { P::authorized, true }, FocusAlarmPlan::silent },
        { FocusSound::playOnce, { P::authorized, true }, FocusAlarmPlan::playOnce },
        { FocusSound::ring, { P::authorized, true }, FocusAlarmPlan::ring },
        { FocusSound::silent, { P::authorized, false }, FocusAlarmPlan::ring },
        { FocusSound::silent, { P::notDetermined, true }, FocusAlarmPlan::ring },
        { FocusSound::playOnce, { P::notDetermined, true }, FocusAlarmPlan::ring },
        { FocusSound::silent, { P::denied, true }, FocusAlarmPlan::ring },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FocusGate::plan(c.setting, c.reading), c.plan)
            << toText(c.setting) << " " << int(c.reading.permission) << c.reading.isFocused;
}

TEST_F(FocusPrompt, TheFinishReadsTheStatusAsItIsThen)
{
    model->settings().focusSound = FocusSound::silent;
    status->set({ P::authorized, true });
    const auto first = addSlot(*model, *rig.clock, TimerPhase::running, 60);
    rig.clock->advance(60);
    // The model was built without ticking, so it is ticked by hand after the clock has covered the
    // full 60 seconds.
    model->tick();
    EXPECT_EQ(rig.sound->alarmStarts, 0); // silent while Focus is on
    model->dismissFinished(first->id);

    // Changed between two finishes of the same model, so a status remembered from the first would
    // keep the second silent.
    status->set({ P::authorized, false });
    addSlot(*model, *rig.clock, TimerPhase::running, 60);
    rig.clock->advance(60);
    model->tick();
    EXPECT_EQ(rig.sound->alarmStarts, 1); // Focus off: it rings
}

TEST_F(FocusPrompt, ACalmDismissalAsksAndADecidedAnswerIsRemembered)
{
    dismissAFinishedTimer();
    EXPECT_EQ(status->requests, 1);
    // Asking alone stores nothing; the flag waits for the answer.
    EXPECT_FALSE(asked());
    status->answer(P::authorized);
    EXPECT_TRUE(asked());
}

TEST_F(FocusPrompt, AnUndecidedAnswerIsNotRememberedAndTheNextCalmDismissalAsksAgain)
{
    dismissAFinishedTimer();
    status->answer(P::notDetermined);
    EXPECT_FALSE(asked());
    dismissAFinishedTimer();
    EXPECT_EQ(status->requests, 2);
}

TEST_F(FocusPrompt, NoPromptBeforeTheWelcomeWhileSomethingRingsOrAScreenShows)
{
    struct Case {
        const char* what;
        bool welcomeSeen, ringing, breakScreen, reminderScreen;
    };
    const Case cases[] = {
        { "before the welcome", false, false, false, false },
        { "while another timer rings", true, true, false, false },
        { "while the break screen shows", true, false, true, false },
        { "while a reminder screen shows", true, false, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig for each row, so timers and flags from one case cannot hold back the prompt
        // in the next.
        FocusRig f;
        f.model->onboarding().welcomeSeen = c.welcomeSeen;
        // This second finished timer is not the one dismissed below, so something is still ringing
        // when the prompt is considered.
        if (c.ringing) addSlot(*f.model, *f.rig.clock, TimerPhase::finished);
        f.surfaces->breakScreenUp = c.breakScreen;
        f.rig.reminders->screenVisible = c.reminderScreen;
        f.dismissAFinishedTimer();
        EXPECT_EQ(f.status->requests, 0);
        // A prompt held back is not recorded as asked, which leaves it open for a calmer moment.
        EXPECT_FALSE(f.asked());
    }
}

TEST_F(FocusPrompt, ADecidedPermissionIsOnlyRecorded)
{
    for (auto decided : { P::denied, P::authorized }) {
        FocusRig f;
        f.status->set({ decided, false });
        f.model->focusAccess().considerPrompt();
        EXPECT_EQ(f.status->requests, 0);
        EXPECT_TRUE(f.asked());
    }
}

TEST_F(FocusPrompt, TheWelcomeAsksWhateverRingsOrShows)
{
    model->onboarding().welcomeSeen = false;
    surfaces->breakScreenUp = true;
    addSlot(*model, *rig.clock, TimerPhase::finished);
    // Takes none of the conditions of a dismissal: the welcome is unseen, a timer rings and the
    // break screen is up, yet the request goes out.
    model->focusAccess().requestFromWelcome();
    EXPECT_EQ(status->requests, 1);
    status->answer(P::denied);
    EXPECT_TRUE(asked());

    // Once decided, the welcome only records it.
    model->focusAccess().requestFromWelcome();
    EXPECT_EQ(status->requests, 1);
}

TEST_F(FocusPrompt, AnAnswerAfterTheModelIsGoneIsDropped)
{
    dismissAFinishedTimer();
    // Makes sure an answer is really outstanding before the model is released.
    ASSERT_EQ(status->pending.size(), 1u);
    model.reset();
    status->answer(P::authorized);
    EXPECT_FALSE(asked());
}
