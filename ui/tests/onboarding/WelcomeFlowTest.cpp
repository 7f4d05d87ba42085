/*
 * Drives the nine-step welcome by clicks and keys, alone and inside the popover, and reads the
 * result from the model, accessible names, focus and animation state. Tests of the flow alone
 * mostly go through flowOn, which opens it on a step by way of a still picture and keeps that
 * picture in lastPicture; liveFlowOn then clears the step so that the flow may animate. Tests of
 * the popover call settle before they look, because content is replaced in queued turns and old
 * widgets linger until deleted. An AppScope has to exist before the widgets do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "QtTestApplication.h"
#include "app/onboarding/OnboardingStep.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KeyboardFocusRing.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/StillPicture.h"
#include "ui/onboarding/WelcomeFlow.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

// The shared application scope, in English.
struct AppScope : bexo::testing::AppScope {
    // The language is shared by the whole process and the tests compare English strings, so it is
    // set again for each scope.
    AppScope() { TextTables::setCurrentLanguage(TextLanguage::english); }
};

// The cast is unchecked: it holds only while the ShotModel's service really is a
// MemoryNotificationService. Tests use it to set the permission and to read what the flow asked
// for.
MemoryNotificationService& centreOf(ShotModel& shot)
{
    return static_cast<MemoryNotificationService&>(shot.model->notifications());
}

// A first run of the welcome.
ShotModel firstRun()
{
    ShotModel shot = ShotModel::make("test");
    // With this flag on at the start, a test can tell that the flow ended by seeing it go false.
    shot.model->onboarding().replayingIntro = true;
    return shot;
}

// The still picture the last flow was opened on, if any.
std::shared_ptr<StillPicture> lastPicture;

// A flow drawn as a still picture of `step`, settled; `asks`: its
// notifications row asks whatever the permission.
std::unique_ptr<WelcomeFlow> flowOn(ShotModel& shot, std::optional<int> step, int* relayouts = nullptr,
    std::function<void()> openSettings = {}, bool asks = false)
{
    WelcomeFlow::Hooks hooks;
    // Dropped first, so that a flow opened without a picture does not leave the previous flow's
    // picture here for liveFlowOn to change.
    lastPicture.reset();
    // With neither a step nor asks the hook stays null: the flow is then live and starts at step
    // 0.
    if (step || asks)
        lastPicture = std::make_shared<StillPicture>(StillPicture { .welcomeStep = step, .welcomeAsks = asks });
    hooks.still = lastPicture;
    hooks.openNotificationSettings = std::move(openSettings);
    // The pointer is copied into the hook, so the caller's counter has to outlive the flow. Null
    // means that nobody counts.
    hooks.onRelayout = [relayouts] {
        if (relayouts) ++*relayouts;
    };
    // Fixed here so that the flow is not handed whatever locale the machine has.
    hooks.locale = "en_GB";
    auto view = std::make_unique<WelcomeFlow>(shot.model, std::move(hooks));
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(360, 700);
    view->show();
    // Runs what showing the view has queued, so callers start from content that is in place.
    QApplication::processEvents();
    return view;
}

// The buttons of the content on show (a replaced one waits for deletion).
std::vector<ChoiceButton*> shownChoices(QWidget& root)
{
    std::vector<ChoiceButton*> out;
    // The buttons come in the order findChildren gives them, and the rhythm test relies on it when
    // it picks a choice by index.
    for (ChoiceButton* button : root.findChildren<ChoiceButton*>())
        if (button->isVisibleTo(&root)) out.push_back(button);
    return out;
}

// isVisibleTo() looks at the ancestors up to root, so a child of a hidden page is passed over even
// if it was never hidden itself, and root need not be on the screen. Returns null when nothing
// fits, which tests use to show that a control is absent.
template <class T = QWidget> T* visible(QWidget& root, const char* name)
{
    for (T* child : root.findChildren<T*>(name))
        if (child->isVisibleTo(&root)) return child;
    return nullptr;
}

} // namespace

TEST(WelcomeFlow, TheFooterOfTheFirstTheWaterAndTheLastStep)
{
    AppScope scope;
    ShotModel shot = firstRun();
    auto hello = flowOn(shot, std::nullopt);
    // No step was given, so this is where the flow starts by itself. Steps count from 0 while the
    // label counts from 1, hence "Step 1 of 9" below.
    EXPECT_EQ(hello->flow().step(), 0);
    EXPECT_FALSE(visible(*hello, "back"));
    ASSERT_TRUE(visible(*hello, "next"));
    EXPECT_EQ(visible<QAbstractButton>(*hello, "next")->accessibleName(), "Next");
    EXPECT_TRUE(visible(*hello, "skip"));
    EXPECT_EQ(visible(*hello, "progress")->accessibleName(), "Step 1 of 9");
    EXPECT_FALSE(visible(*hello, "area"));

    auto water = flowOn(shot, 5);
    EXPECT_TRUE(visible(*water, "back"));
    EXPECT_EQ(visible<QAbstractButton>(*water, "next")->accessibleName(), "Save my goal");

    // The last step has its own pair of buttons: start and notNow replace back, next and skip, and
    // the progress stays.
    auto ready = flowOn(shot, 8);
    EXPECT_FALSE(visible(*ready, "back"));
    EXPECT_FALSE(visible(*ready, "next"));
    EXPECT_FALSE(visible(*ready, "skip"));
    EXPECT_TRUE(visible(*ready, "start"));
    EXPECT_TRUE(visible(*ready, "notNow"));
    EXPECT_TRUE(visible(*ready, "progress"));
    // The summary reads the model.
    auto* reminders = visible(*ready, "summary-bell");
    ASSERT_TRUE(reminders);
    EXPECT_EQ(reminders->accessibleName(), "Reminders, Off");
}

TEST(WelcomeFlow, NextBackAndSkipByClick)
{
    AppScope scope;
    ShotModel shot = firstRun();
    int relayouts = 0;
    auto view = flowOn(shot, std::nullopt, &relayouts);
    QTest::mouseClick(visible<QAbstractButton>(*view, "next"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(view->flow().step(), 1);
    // A lower bound, since one step change may ask for more than one layout.
    EXPECT_GE(relayouts, 1);
    EXPECT_EQ(visible(*view, "progress")->accessibleName(), "Step 2 of 9");
    QTest::mouseClick(visible<QAbstractButton>(*view, "back"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(view->flow().step(), 0);
    QTest::mouseClick(visible<QAbstractButton>(*view, "skip"), Qt::LeftButton);
    // Read without an event turn in between: Skip has to write the model within the click itself.
    EXPECT_TRUE(shot.model->onboarding().welcomeSeen.get());
    EXPECT_FALSE(shot.model->onboarding().replayingIntro.get());
    EXPECT_FALSE(shot.model->onboarding().showsWelcomeCard());
}

TEST(WelcomeFlow, EscapeSkipsAndReturnPressesTheStepsMainButton)
{
    AppScope scope;
    ShotModel shot = firstRun();
    auto view = flowOn(shot, 1);
    // The view never reaches the screen, so no window system makes it active; the test does that
    // before it sends keys.
    QApplication::setActiveWindow(view.get());
    QTest::keyClick(view.get(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(view->flow().step(), 2);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(shot.model->onboarding().showsWelcomeCard());

    // On the last step Escape does nothing and Return starts the Pomodoro.
    shot.model->onboarding().replayingIntro = true;
    auto last = flowOn(shot, 8);
    QApplication::setActiveWindow(last.get());
    QTest::keyClick(last.get(), Qt::Key_Escape);
    // The flag was set again after the first flow ended, so finding it still true shows that
    // Escape left this step alone.
    EXPECT_TRUE(shot.model->onboarding().replayingIntro.get());
    QTest::keyClick(last.get(), Qt::Key_Return);
    EXPECT_FALSE(shot.model->onboarding().replayingIntro.get());
    // Return here matches the start button: it ends the welcome and sets the focused timer going.
    EXPECT_TRUE(shot.model->focused()->pomodoroActive.get());
}

TEST(WelcomeFlow, TheRhythmChoiceWritesOnlyTheWorkLength)
{
    AppScope scope;
    ShotModel shot = firstRun();
    auto view = flowOn(shot, 1);
    // These pointers belong to the content on show now. The click may replace the buttons, which
    // is why they are collected again before the new choice is checked.
    const auto choices = shownChoices(*view);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_TRUE(choices[1]->chosen()); // 25 by default
    QTest::mouseClick(choices[2], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shot.model->settings().workMinutes.get(), 45);
    // Only the work length moves, from 25 to 45; the break keeps its 5 minutes.
    EXPECT_EQ(shot.model->settings().breakMinutes.get(), 5);
    const auto after = shownChoices(*view);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_TRUE(after[2]->chosen());
    bool captionShown = false;
    // The caption is found by its text, which also checks that the new 45 and the untouched 5 both
    // reach it.
    for (auto* label : view->findChildren<KitLabel*>())
        captionShown |= label->text() == "45 min focus, 5 min break, 4 rounds, then a long break.";
    EXPECT_TRUE(captionShown);
}

TEST(WelcomeFlow, ThePermissionsRowFollowsTheStatusUnlessTheShotAsks)
{
    AppScope scope;
    ShotModel shot = firstRun();
    // The status is set before the flow is built, so the row has it from the start.
    centreOf(shot).present(NotificationAuthorization::authorized, std::nullopt);
    auto on = flowOn(shot, 7);
    EXPECT_FALSE(visible(*on, "allow"));
    EXPECT_FALSE(visible(*on, "openSettings"));

    centreOf(shot).present(NotificationAuthorization::denied, std::nullopt);
    int opened = 0;
    auto off = flowOn(shot, 7, nullptr, [&opened] { ++opened; });
    ASSERT_TRUE(visible(*off, "openSettings"));
    // The hook runs within click(), so the counter can be read straight after.
    visible<QAbstractButton>(*off, "openSettings")->click();
    EXPECT_EQ(opened, 1);
    // Nothing can open the desktop's settings: no button, and the row says where they are.
    auto nowhere = flowOn(shot, 7);
    EXPECT_FALSE(visible(*nowhere, "openSettings"));
    bool saysWhere = false;
    for (auto* label : nowhere->findChildren<KitLabel*>())
        saysWhere |= label->text() == "Blocked in your desktop’s notification settings.";
    EXPECT_TRUE(saysWhere);

    // The status is still denied, yet the row offers Allow: welcomeAsks in the picture wins over
    // the real permission.
    auto asking = flowOn(shot, 7, nullptr, {}, true);
    ASSERT_TRUE(visible(*asking, "allow"));
    // The answer has to be in place before the click, because the request is answered from it.
    // False stands for a refusal, which is then recorded once as "denied".
    centreOf(shot).authorizationAnswer = { false, std::nullopt };
    QTest::mouseClick(visible<QAbstractButton>(*asking, "allow"), Qt::LeftButton);
    EXPECT_EQ(centreOf(shot).authorizationRequests, 1);
    EXPECT_EQ(centreOf(shot).failReasons, (std::vector<std::string> { "denied" }));
}

TEST(WelcomeFlow, TheLoginWarningShowsUnderItsSwitch)
{
    AppScope scope;
    ShotModel shot = firstRun();
    // Built by hand because flowOn has no parameter for the login hooks. The switch reads as off
    // and the warning is there from the start, so no click is needed to bring it up.
    WelcomeFlow::Hooks hooks;
    hooks.still = std::make_shared<StillPicture>(StillPicture { .welcomeStep = 7 });
    hooks.login.isEnabled = [] { return false; };
    hooks.login.setEnabled = [](bool) {};
    hooks.login.warning = [] { return std::optional<std::string>("Couldn\u2019t update your startup applications."); };
    WelcomeFlow view(shot.model, std::move(hooks));
    // The view is never shown, so the label is looked up by name alone.
    auto* warning = view.findChild<KitLabel*>("loginWarning");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text(), QString::fromUtf8("Couldn\u2019t update your startup applications."));
}

TEST(WelcomeFlow, TheWaterCounterAndTheBottleSizes)
{
    AppScope scope;
    ShotModel shot = firstRun();
    auto view = flowOn(shot, 5);
    QApplication::processEvents();
    ASSERT_TRUE(visible(*view, "count"));
    EXPECT_EQ(visible<KitLabel>(*view, "count")->text(), "8");
    // The bottle sizes belong to the bottle choice; while glasses are counted they are not on
    // show.
    EXPECT_FALSE(visible(*view, "size-750"));
    QTest::mouseClick(visible<QAbstractButton>(*view, "plus"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(visible<KitLabel>(*view, "count")->text(), "9");
    QTest::mouseClick(visible<QAbstractButton>(*view, "bottle"), Qt::LeftButton);
    QApplication::processEvents();
    // The count is converted, not kept: nine glasses become three bottles. At 750 ml each that is
    // 3 x 750 = 2250 ml, the 2.25 L of the total.
    EXPECT_EQ(visible<KitLabel>(*view, "count")->text(), "3");
    EXPECT_EQ(visible<KitLabel>(*view, "total")->text(), QString::fromUtf8("bottles \u00B7 2.25 L a day"));
    ASSERT_TRUE(visible(*view, "size-1000"));
    QTest::mouseClick(visible<QAbstractButton>(*view, "size-1000"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(view->flow().water().bottleMl, 1000);
    // "Save my goal" stores a litre bottle as the default drink.
    QTest::mouseClick(visible<QAbstractButton>(*view, "next"), Qt::LeftButton);
    // Picking a larger bottle keeps the count of three, so the goal grows to 3 x 1000 = 3000 ml.
    EXPECT_EQ(shot.model->water().log->goalVolume, 3000);
    ASSERT_TRUE(shot.model->water().log->defaultDrinkItem());
    EXPECT_EQ(shot.model->water().log->defaultDrinkItem()->milliliters, 1000);
}

TEST(WelcomeFlow, TheArtShowsTheSymbolWithTheMascotOff)
{
    AppScope scope;
    ShotModel shot = firstRun();
    shot.model->settings().showBexo = false;
    auto hello = flowOn(shot, 0);
    // The first step keeps the mascot even with the setting off; the next one falls back to a
    // symbol.
    EXPECT_TRUE(hello->findChild<OnboardingArtCard*>()->showsMascot());
    auto rhythm = flowOn(shot, 1);
    // A null name filters nothing, so this is the first visible art card whatever it is called.
    auto* card = visible<OnboardingArtCard>(*rhythm, nullptr);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->showsMascot());
    EXPECT_EQ(card->symbol(), "timer");
}

TEST(WelcomeFlow, ThePopoverShowsTheFlowInPlaceOfItsPagesUntilItEnds)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().welcomeSeen = false;
    shot.model->onboarding().replayingIntro = true;
    PopoverView view(shot.model, {});
    auto* flow = view.findChild<WelcomeFlow*>();
    ASSERT_TRUE(flow);
    // The popover does not keep its chip while the welcome is up; the same call turns true once
    // the flow has ended.
    EXPECT_FALSE(view.keepChip());
    // Ends the flow through its own state object rather than a button, so this checks how the
    // popover reacts, not the footer.
    flow->flow().finish();
    QApplication::processEvents();
    EXPECT_EQ(view.state().page, PopoverPage::pomodoro);
    EXPECT_TRUE(view.keepChip());
    bool anyFlowShown = false;
    // A finished flow may still be a child that waits for deletion, so the check is for a visible
    // one and not for whether one exists.
    for (auto* f : view.findChildren<WelcomeFlow*>()) anyFlowShown |= f->isVisibleTo(&view);
    EXPECT_FALSE(anyFlowShown);

    // Replaying the intro from the settings brings it back.
    view.openSettings();
    shot.model->onboarding().replayingIntro = true;
    bool shownAgain = false;
    // There is no event turn after the write, so the flow has to come back in direct response to
    // it. Either test will do: visible up to the popover, or simply not hidden itself.
    for (auto* f : view.findChildren<WelcomeFlow*>()) shownAgain |= f->isVisibleTo(&view) || !f->isHidden();
    EXPECT_TRUE(shownAgain);
}

namespace {

// Animations of the flow that are still running (a finished one is gone).
int runningAnimations(QWidget& root)
{
    int running = 0;
    // Finds only animations that have a parent somewhere under root; one without such a parent
    // would go uncounted.
    for (QAbstractAnimation* animation : root.findChildren<QAbstractAnimation*>())
        if (animation->state() == QAbstractAnimation::Running) ++running;
    return running;
}

// A flow on a step as the app shows it: opened there, then no longer a
// still picture.
std::unique_ptr<WelcomeFlow> liveFlowOn(ShotModel& shot, int step, int* relayouts = nullptr)
{
    auto view = flowOn(shot, step, relayouts);
    // The flow shares this picture, so clearing the step here changes what the flow sees from now
    // on. It comes after flowOn because the step is needed to open there, and step is a plain int,
    // so flowOn has made a picture. lastPicture is that of the newest flow only: another flowOn
    // call would replace it.
    lastPicture->welcomeStep.reset();
    return view;
}

// Holds the reduced motion flag at a value for one scope. The forced value is process-wide, so the
// destructor lifts it with nullopt and later tests do not inherit it. Two of these must not
// overlap, or the end of the first would lift the value of the second.
struct ReduceMotion {
    explicit ReduceMotion(bool on) { DrawPreferences::force(DrawPreferences::Flag::reduceMotion, on); }
    ~ReduceMotion() { DrawPreferences::force(DrawPreferences::Flag::reduceMotion, std::nullopt); }
};

} // namespace

TEST(WelcomeFlow, ANewStepCrossFadesItsArtThenNothingKeepsTicking)
{
    AppScope scope;
    ReduceMotion motion(false);
    ShotModel shot = firstRun();
    // A flow still tied to its picture would change at once; only the live one cross-fades.
    auto view = liveFlowOn(shot, 1);
    QTest::mouseClick(visible<QAbstractButton>(*view, "next"), Qt::LeftButton);
    QApplication::processEvents();
    auto* art = visible<OnboardingArtCard>(*view, "art");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->picture(), "bexo-lastthing");
    EXPECT_TRUE(art->animating());
    // Read after a single event turn, while the fade is under way.
    EXPECT_LT(art->progress(), 1);
    EXPECT_TRUE(visible<OnboardingProgress>(*view, "progress")->animating());
    // 0.18 s later it has landed and no animation is left to wake the loop.
    QTest::qWait(300);
    EXPECT_FALSE(art->animating());
    EXPECT_EQ(art->progress(), 1);
    EXPECT_EQ(runningAnimations(*view), 0);
    // An effect left on a widget makes Qt draw it through an offscreen pixmap each time, so it has
    // to go when the fade is over.
    EXPECT_FALSE(visible(*view, "header")->graphicsEffect());
}

TEST(WelcomeFlow, WithReducedMotionOrInAShotAStepChangesAtOnce)
{
    AppScope scope;
    ShotModel shot = firstRun();
    {
        // This inner scope ends before the next ReduceMotion is made, so its destructor cannot
        // undo that one.
        ReduceMotion motion(true);
        auto view = liveFlowOn(shot, 1);
        QTest::mouseClick(visible<QAbstractButton>(*view, "next"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(view->flow().step(), 2);
        EXPECT_EQ(runningAnimations(*view), 0);
    }
    // Motion is allowed from here on, which leaves the still picture as the only reason for a step
    // to change without animating.
    ReduceMotion motion(false);
    // A still picture of the step draws the settled state.
    auto shotView = flowOn(shot, 1);
    QTest::mouseClick(visible<QAbstractButton>(*shotView, "next"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(runningAnimations(*shotView), 0);
    shotView.reset();
    auto water = flowOn(shot, 5);
    // The vessel switch animates on its own, apart from the step change, so it is checked on a
    // still picture too.
    QTest::mouseClick(visible<QAbstractButton>(*water, "bottle"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(runningAnimations(*water), 0);
}

TEST(WelcomeFlow, TheVesselSwitchEasesTheSizesInAndOutAndTheCountSprings)
{
    AppScope scope;
    ReduceMotion motion(false);
    ShotModel shot = firstRun();
    int relayouts = 0;
    auto view = liveFlowOn(shot, 5, &relayouts);
    QTest::mouseClick(visible<QAbstractButton>(*view, "bottle"), Qt::LeftButton);
    QApplication::processEvents();
    // Both buttons animate because the choice leaves one as it reaches the other.
    EXPECT_TRUE(visible<ChoiceButton>(*view, "bottle")->animating());
    EXPECT_TRUE(visible<ChoiceButton>(*view, "glasses")->animating());
    auto* sizes = visible(*view, "sizes");
    ASSERT_TRUE(sizes);
    EXPECT_TRUE(sizes->graphicsEffect());
    auto* count = visible<RollingCount>(*view, "count");
    ASSERT_TRUE(count);
    // The value is already the new one, 3 bottles for the 8 glasses, while the drawn number is
    // still on its way.
    EXPECT_EQ(count->value(), 3);
    EXPECT_TRUE(count->animating());
    QTest::qWait(900);
    EXPECT_EQ(runningAnimations(*view), 0);
    EXPECT_FALSE(visible(*view, "sizes")->graphicsEffect());

    // Back to glasses: the sizes fade out in place, then go, and the popover
    // measures again.
    const int before = relayouts;
    QTest::mouseClick(visible<QAbstractButton>(*view, "glasses"), Qt::LeftButton);
    QApplication::processEvents();
    auto* leaving = visible(*view, "sizesLeaving");
    ASSERT_TRUE(leaving);
    // The fading sizes are still drawn, but a click passes through them and cannot pick a size any
    // more.
    EXPECT_TRUE(leaving->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The row that fades goes by another name, so a lookup of "sizes" no longer finds it.
    EXPECT_FALSE(visible(*view, "sizes"));
    const int afterClick = relayouts;
    QTest::qWait(900);
    EXPECT_FALSE(visible(*view, "sizesLeaving"));
    // The sizes keep their room while they fade, so their removal has to bring a layout of its
    // own.
    EXPECT_GT(relayouts, afterClick);
    EXPECT_GT(afterClick, before);
    EXPECT_EQ(runningAnimations(*view), 0);

    // Plus rolls the number up on its own, the vessels stay.
    QTest::mouseClick(visible<QAbstractButton>(*view, "plus"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(visible<RollingCount>(*view, "count")->animating());
    // Plus changes the number only; the chosen vessel is the same, so its button has nothing to
    // animate.
    EXPECT_FALSE(visible<ChoiceButton>(*view, "glasses")->animating());
    EXPECT_FALSE(visible(*view, "sizesLeaving"));
}

namespace {

// Lets the queued turns and deferred deletions of the popover run.
void settle()
{
    // Work done in one turn may queue more, such as a rebuild followed by a deletion, so several
    // turns are run.
    for (int turn = 0; turn < 8; ++turn) {
        QApplication::processEvents();
        // processEvents() can leave deferred deletions pending when it is called outside a running
        // event loop, so they are sent here by type. The null receiver stands for all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The flow on show in the popover; none when it shows none.
WelcomeFlow* shownFlow(QWidget& popover)
{
    // Replaced flows may still be children of the popover, so the first visible one counts. The
    // result may dangle after the next settle() if the flow is replaced.
    for (auto* flow : popover.findChildren<WelcomeFlow*>())
        if (flow->isVisibleTo(&popover)) return flow;
    return nullptr;
}

} // namespace

TEST(WelcomeFlow, TheWelcomeInAShownPopoverIsBuiltOnceAndWalksAllNineStepsByNextAndByReturn)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    // replayingIntro is left alone: this is the welcome of a new user, while the second walk below
    // is the replay.
    shot.model->onboarding().welcomeSeen = false;
    // The desktop's service publishes each answer it reads, and the flow
    // reads the status when it shows.
    centreOf(shot).reloadPublishes = true;
    PopoverView popover(shot.model, {});
    popover.show();
    settle();
    // QPointer turns null when its object is deleted, so a rebuilt flow is noticed even if it
    // lands at the same address.
    const QPointer<WelcomeFlow> built = shownFlow(popover);
    ASSERT_TRUE(built);
    const int reads = centreOf(shot).refreshes;
    settle();
    EXPECT_EQ(shownFlow(popover), built.data()) << "the welcome was built again";
    // A rebuild on each published answer would read the status again and publish again. A count
    // that stays the same over another settle() shows that there is no such loop.
    EXPECT_EQ(centreOf(shot).refreshes, reads);

    // Presses eight times, which takes the flow from step 0 to step 8, then leaves by notNow. The
    // walk ends the welcome, so a second one needs it to be opened again first. A failed ASSERT in
    // here returns from the lambda only, not from the test.
    const auto walk = [&](const std::function<void(WelcomeFlow&)>& press) {
        for (int step = 1; step < 9; ++step) {
            WelcomeFlow* flow = shownFlow(popover);
            ASSERT_TRUE(flow);
            press(*flow);
            settle();
            // The same pointer after each press means that the flow changes its content in place.
            ASSERT_EQ(shownFlow(popover), flow) << "the welcome was built again on step " << step;
            ASSERT_EQ(flow->flow().step(), step);
            // The label is one ahead of the index: step 1 reads "Step 2 of 9" and step 8 reads
            // "Step 9 of 9".
            ASSERT_EQ(visible(*flow, "progress")->accessibleName(),
                QString("Step %1 of 9").arg(step + 1).toStdString().c_str());
        }
        auto* notNow = visible<QAbstractButton>(*shownFlow(popover), "notNow");
        ASSERT_TRUE(notNow);
        QTest::mouseClick(notNow, Qt::LeftButton);
        settle();
        EXPECT_FALSE(shot.model->onboarding().showsWelcomeCard());
        EXPECT_FALSE(shownFlow(popover));
    };
    walk([](WelcomeFlow& flow) {
        auto* next = visible<QAbstractButton>(flow, "next");
        ASSERT_TRUE(next);
        QTest::mouseClick(next, Qt::LeftButton);
    });

    // The replayed intro walks the same way with Return.
    shot.model->onboarding().replayingIntro = true;
    settle();
    ASSERT_TRUE(shownFlow(popover));
    // The replay starts over at 0 and does not resume at the step where the first walk ended.
    EXPECT_EQ(shownFlow(popover)->flow().step(), 0);
    walk([&](WelcomeFlow&) {
        // Keys go to the popover, not to the flow, so this also checks that Return finds its way
        // to the main button.
        QApplication::setActiveWindow(&popover);
        QTest::keyClick(&popover, Qt::Key_Return);
    });
}

// The keyboard's focus, and its ring when one shows, stay on the button
// Return presses (Next, then "Start a Pomodoro"): never on Skip, which took
// a ringed focus when the popover opened and when a step went.
TEST(WelcomeFlow, TheFocusRingIsOnTheButtonReturnPresses)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("test");
    shot.model->onboarding().welcomeSeen = false;
    KeyboardFocusRing ring;
    PopoverView popover(shot.model, {});
    popover.show();
    popover.activateWindow();
    // Focus can be asked about reliably only in an active window, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popover));
    settle();
    // Looked up afresh at each use, because a step change may replace the button and the last step
    // has "start" in place of "next". Null when no flow shows.
    const auto returnButton = [&popover]() -> QWidget* {
        WelcomeFlow* flow = shownFlow(popover);
        if (!flow) return nullptr;
        if (QWidget* next = visible(*flow, "next")) return next;
        return visible(*flow, "start");
    };
    ASSERT_TRUE(returnButton());
    EXPECT_EQ(popover.focusWidget(), returnButton());
    // No ring is fine at this point. The message is evaluated only on failure, and failure means
    // that target() is not null, so reading its name there is allowed.
    EXPECT_TRUE(!ring.target() || ring.target() == returnButton())
        << "ringed: " << ring.target()->objectName().toStdString();

    // A keyboard user: the ring goes with Return from step to step.
    returnButton()->clearFocus();
    // Focus was cleared just before, because setting it on a widget that already has it sends no
    // new focus event. The Tab reason marks it as keyboard focus, which is what brings up the
    // ring.
    returnButton()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ring.target(), returnButton());
    for (int step = 1; step < 9; ++step) {
        QTest::keyClick(&popover, Qt::Key_Return);
        settle();
        // Checked first, so that a Return that did not advance is not taken for a focus fault.
        ASSERT_EQ(shownFlow(popover)->flow().step(), step);
        ASSERT_TRUE(returnButton());
        EXPECT_EQ(popover.focusWidget(), returnButton()) << "step " << step;
        EXPECT_EQ(ring.target(), returnButton()) << "step " << step;
        if (step != int(OnboardingStep::water)) continue;
        // The water step's + is built again with each press, and keeps the
        // focus and its ring.
        QWidget* plus = visible(*shownFlow(popover), "plus");
        ASSERT_TRUE(plus);
        plus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(plus, Qt::Key_Space);
        settle();
        ASSERT_TRUE(ring.target());
        // Compared by name, since the pressed button has been replaced and the old pointer is no
        // use.
        EXPECT_EQ(ring.target()->objectName(), "plus");
        EXPECT_TRUE(ring.target()->isVisibleTo(&popover));
        // Focus goes back to the main button, or the next Return would not start from where the
        // loop expects it.
        returnButton()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(ring.target(), returnButton());
    }
}

TEST(WelcomeFlow, EveryStepFitsThePopoversWidthInBothLanguages)
{
    AppScope scope;
    // The same layout has to hold texts of different lengths, so the nine steps are built in both
    // languages, each with a model of its own.
    for (const TextLanguage language : { TextLanguage::english, TextLanguage::spanish }) {
        TextTables::setCurrentLanguage(language);
        for (int step = 0; step < 9; ++step) {
            ShotModel shot = ShotModel::make("test");
            shot.model->onboarding().welcomeSeen = false;
            // The panel's root holds the menu view at its size hint; the
            // picture it is drawn in opens the flow on the step.
            QWidget picture;
            // attach() is handed the address, so the picture is declared before root and outlives
            // it.
            const StillPicture still { .welcomeStep = step };
            StillPicture::attach(&picture, &still);
            PopoverRootView root(PopoverRootMode::menu(), shot.model, {}, false, &picture);
            // Makes root a window of its own, with its own size. It comes before show() because
            // changing window flags hides a widget that is already shown.
            root.setWindowFlag(Qt::Window, true);
            root.show();
            settle();
            EXPECT_EQ(root.width(), PopoverView::kWidth) << "step " << step << " language " << int(language);
            WelcomeFlow* flow = shownFlow(root);
            ASSERT_TRUE(flow);
            // Its footer is inside the panel, not under its edge.
            QWidget* progress = visible(*flow, "progress");
            ASSERT_TRUE(progress);
            // The corner is mapped into root's coordinates, so a footer pushed below the panel by
            // tall content gives a y beyond its height.
            EXPECT_LE(progress->mapTo(&root, progress->rect().bottomRight()).y(), root.height()) << "step " << step;
        }
    }
    // Puts back the process-wide language that the loop changed.
    TextTables::setCurrentLanguage(TextLanguage::english);
}
