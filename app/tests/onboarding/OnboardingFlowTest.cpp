/*
 * Drives an onboarding flow against a real timer model whose scheduler, preferences and
 * notification service come from a test rig. The checks move between steps 0 and 8, then read the
 * outcome in three places: the flow's own step and water values, the model's flags and settings,
 * and the stored preferences. Notification replies can be held back and released by hand, so a
 * check can look at the flow while a request is still open and again once it is answered.
 */
#include <gtest/gtest.h>

#include "app/model/TimerModel.h"
#include "app/onboarding/OnboardingFlow.h"
#include "app/settings/StoredSettings.h"
#include "app/tests/model/ModelTestRig.h"

using namespace bexo;
using bexo::testing::ModelTestRig;

namespace {

// Every check starts with the intro replaying, so a finish is visible as that flag turning false.
class OnboardingFlowTest : public ::testing::Test {
protected:
    OnboardingFlowTest()
        : model(rig.build())
    {
        model->onboarding().replayingIntro = true;
    }

    // The flow shares the model with the fixture, and its hook counts relayouts through the
    // captured fixture pointer, so a flow must not outlive the test body.
    std::unique_ptr<OnboardingFlow> flow(int step = 0)
    {
        return std::make_unique<OnboardingFlow>(
            model, step, OnboardingFlow::Hooks { [this] { ++relayouts; }, "en_GB" });
    }

    bool stored(std::string_view key) { return rig.prefs->boolean(key); }

    // Declared before the model because members are initialised in declaration order and the model
    // is built from the rig.
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    int relayouts = 0;
};

} // namespace

TEST_F(OnboardingFlowTest, NextAndBackWalkTheStepsAndEachChangeRelaysOutTwice)
{
    auto f = flow();
    f->advance();
    EXPECT_EQ(f->step(), 1);
    EXPECT_EQ(relayouts, 1);
    // The second relayout is scheduled rather than immediate; moving the rig's scheduler by 0.2 s
    // is enough to fire it.
    rig.scheduler->advance(0.2);
    EXPECT_EQ(relayouts, 2);
    f->back();
    EXPECT_EQ(f->step(), 0);
    EXPECT_EQ(relayouts, 3);
}

TEST_F(OnboardingFlowTest, FinishingFromAnyStepSetsTheFourFlagsAndKeepsChoicesMade)
{
    // Cleared first, so the true value read after finishing must come from the finish itself.
    model->onboarding().welcomeSeen = false;
    auto f = flow(1);
    f->chooseFocus(45);
    f->finish();
    EXPECT_TRUE(model->onboarding().welcomeSeen.get());
    EXPECT_FALSE(model->onboarding().replayingIntro.get());
    EXPECT_TRUE(model->onboarding().newLookNoteSeen.get());
    EXPECT_TRUE(model->onboarding().featuresNoteSeen.get());
    EXPECT_TRUE(model->onboarding().newLookWelcomeSeen.get());
    // The model flags alone would not survive a restart, so the stored keys are checked as well.
    for (const auto key : { SettingsKeys::welcomeSeen, SettingsKeys::whatsNewSoft, SettingsKeys::whatsNew021,
             SettingsKeys::welcomeV2Seen })
        EXPECT_TRUE(stored(key)) << key;
    EXPECT_EQ(model->settings().workMinutes.get(), 45);
    EXPECT_EQ(model->settings().breakMinutes.get(), 5);
    EXPECT_EQ(relayouts, 1);
    EXPECT_FALSE(model->onboarding().showsWelcomeCard());
}

TEST_F(OnboardingFlowTest, NextOnTheLastStepFinishesAndStartAPomodoroStartsOne)
{
    // Steps count from 0, so 8 is the ninth and last; advancing there ends the flow without
    // starting a pomodoro.
    auto last = flow(8);
    last->advance();
    EXPECT_TRUE(model->onboarding().welcomeSeen.get());
    EXPECT_FALSE(model->focused()->pomodoroActive.get());

    // The first finish cleared this flag; it is set again so that the second flow's finish can be
    // observed.
    model->onboarding().replayingIntro = true;
    auto again = flow(8);
    again->startPomodoro();
    EXPECT_FALSE(model->onboarding().replayingIntro.get());
    EXPECT_TRUE(model->focused()->pomodoroActive.get());
}

TEST_F(OnboardingFlowTest, ReturnPressesNextAndOnTheLastStepStartsAPomodoro)
{
    auto walk = flow(1);
    walk->pressReturn();
    EXPECT_EQ(walk->step(), 2);

    model->onboarding().replayingIntro = true;
    auto last = flow(8);
    last->pressReturn();
    EXPECT_FALSE(model->onboarding().replayingIntro.get());
    EXPECT_TRUE(model->focused()->pomodoroActive.get());
}

TEST_F(OnboardingFlowTest, SaveMyGoalSavesTheWaterAndSkipDoesNot)
{
    // Finishing on the water step drops both edits: the goal stays 8 despite the plus, and no
    // default drink is set despite the bottle.
    auto skipping = flow(5);
    skipping->appeared();
    skipping->plusWater();
    skipping->setFromBottle(true);
    skipping->finish();
    EXPECT_EQ(model->water().log->goal, 8);
    EXPECT_EQ(model->water().log->defaultDrink, std::nullopt);

    // The log still holds 8, so this flow seeds 8, two presses make 10, and leaving step 5
    // forwards writes it.
    auto saving = flow(5);
    saving->appeared();
    saving->plusWater();
    saving->plusWater();
    saving->advance();
    EXPECT_EQ(saving->step(), 6);
    EXPECT_EQ(model->water().log->goal, 10);
}

TEST_F(OnboardingFlowTest, ThePermissionsStepWaitsForAFreshStatusThenAsksForFocus)
{
    // Even a denied reading lets the flow move on; what counts is that the question has been
    // asked.
    model->focusAccess().reading = [] {
        FocusReading reading;
        reading.permission = FocusPermission::denied;
        return reading;
    };
    rig.notifications->holdsReloads = true;
    auto f = flow(6);
    f->advance();
    // While the reload is held the step must not change and nothing may be stored, since both
    // happen in its answer.
    EXPECT_EQ(f->step(), 6);
    EXPECT_FALSE(stored(SettingsKeys::focusAsked));
    rig.notifications->finishReloads();
    EXPECT_EQ(f->step(), 7);
    EXPECT_TRUE(stored(SettingsKeys::focusAsked));
}

TEST_F(OnboardingFlowTest, AReloadAnsweredAfterTheFlowIsGoneDoesNothing)
{
    rig.notifications->holdsReloads = true;
    auto f = flow(6);
    f->advance();
    // The reload is still pending when its flow is destroyed, so the late answer must not reach
    // into freed memory; getting past the next call is the whole check.
    f.reset();
    rig.notifications->finishReloads();
    SUCCEED();
}

TEST_F(OnboardingFlowTest, AllowAsksOnceAndAnswersNoOrAnErrorWithTheWarning)
{
    auto f = flow(7);
    auto& service = *rig.notifications;
    service.holdsAuthorization = true;
    // The answer pairs the grant with an optional error text; here it is a plain refusal.
    service.authorizationAnswer = { false, std::nullopt };
    f->allowNotifications();
    EXPECT_TRUE(f->asking());
    // A second press while the request runs asks nothing.
    f->allowNotifications();
    EXPECT_EQ(service.authorizationRequests, 1);
    // Sampled after the request and before the answer, so the one extra refresh can be put down to
    // the answer.
    const int reloadsBefore = service.refreshes;
    service.answerAuthorization();
    EXPECT_FALSE(f->asking());
    EXPECT_EQ(service.refreshes, reloadsBefore + 1);
    EXPECT_EQ(service.failReasons, (std::vector<std::string> { "denied" }));
    EXPECT_EQ(service.warning(), NotificationService::kDeniedWarning);

    // An error publishes the warning with its description and reloads nothing.
    service.authorizationAnswer = { false, "The server went away" };
    f->allowNotifications();
    const int reloadsThen = service.refreshes;
    service.answerAuthorization();
    EXPECT_EQ(service.refreshes, reloadsThen);
    EXPECT_EQ(service.failReasons.back(), "The server went away");
    EXPECT_FALSE(f->asking());

    // Granted: no warning added.
    service.authorizationAnswer = { true, std::nullopt };
    // The service reports an authorized status before the answer arrives, which leaves no warning;
    // the two earlier reasons stay in the list.
    service.present(NotificationAuthorization::authorized, std::nullopt);
    f->allowNotifications();
    service.answerAuthorization();
    EXPECT_EQ(service.failReasons.size(), 2u);
    EXPECT_EQ(service.warning(), std::nullopt);
}

TEST_F(OnboardingFlowTest, TheWaterStepSeedsWhenShownAndRelaysOutWhenTheVesselChanges)
{
    // Seeding caps the glasses at 12, so a goal of 14 opens on 12.
    model->water().setGoal(14);
    auto f = flow(5);
    f->appeared();
    EXPECT_EQ(f->water().glasses, 12);
    const int before = relayouts;
    f->setFromBottle(true);
    EXPECT_EQ(relayouts, before + 1);
    // Setting the same vessel again changes nothing and so must not cause another relayout.
    f->setFromBottle(true);
    EXPECT_EQ(relayouts, before + 1);
    f->setBottleMl(1000);
    EXPECT_EQ(f->water().bottleMl, 1000);
}
