// The welcome and what's-new notes alone, on in-memory preferences and a
// list of timers, and as the model settles them from the timers it restores.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ModelTestRig.h"
#include "app/model/OnboardingNotes.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
using bexo::testing::ModelTestRig;
using K = SettingsKeys;
using Slots = OnboardingNotes::Slots;

namespace {

// The notes with the surroundings they need. Order matters: `counting` and `notes` are built from
// members above them and are destroyed before them. The slot list goes in by reference, so a timer
// a test adds or starts later is seen at the next question.
struct Notes {
    Signal<> ownerWillChange;
    int announced = 0;
    Subscription counting = ownerWillChange.connect([this] { ++announced; });
    InMemoryPreferences prefs;
    TestClock clock { ModelTestRig::kStart };
    Slots slots { std::make_shared<Timer>(Uuid::random(), 300) };
    OnboardingNotes notes { ownerWillChange, { [this]() -> const Slots& { return slots; } } };
};

} // namespace

// Without a stored welcome the two what's-new flags settle to true and are stored; with one, they
// keep their stored state and nothing is written. So row two, with `idleOnce` and `welcomeV2Seen`
// stored, still ends with both notes seen.
TEST(OnboardingNotesTest, SettlingReadsEachFlagAndTellsANewUserNothingNew)
{
    struct Case {
        const char* what;
        std::vector<std::string_view> storedTrue;
        bool welcome, welcomeV2, soft, note021, idleOnce;
        // Whether the launch stores both what's-new notes as seen.
        bool writesWhatsNew;
    } cases[] = {
        { "a first launch", {}, false, false, true, true, false, true },
        { "a new user with a stored idle choice", { K::idleOnce, K::welcomeV2Seen }, false, true, true, true, true,
            true },
        { "a seen welcome with both notes new", { K::welcomeSeen }, true, false, false, false, false, false },
        { "a seen welcome, one note seen", { K::welcomeSeen, K::whatsNew021 }, true, false, false, true, false, false },
        { "everything seen", { K::welcomeSeen, K::welcomeV2Seen, K::whatsNewSoft, K::whatsNew021, K::idleOnce }, true,
            true, true, true, true, false },
    };
    for (const auto& c : cases) {
        Notes n;
        // Flags that are false in a row stay absent from the preferences, so the test also covers
        // how a missing key reads.
        for (auto key : c.storedTrue) n.prefs.setBool(key, true);
        const std::vector<std::string> before = n.prefs.storedKeys();

        n.notes.settle(n.prefs, n.slots);
        EXPECT_EQ(n.notes.welcomeSeen.get(), c.welcome) << c.what;
        EXPECT_EQ(n.notes.newLookWelcomeSeen.get(), c.welcomeV2) << c.what;
        EXPECT_EQ(n.notes.newLookNoteSeen.get(), c.soft) << c.what;
        EXPECT_EQ(n.notes.featuresNoteSeen.get(), c.note021) << c.what;
        EXPECT_EQ(n.notes.idleOnce.get(), c.idleOnce) << c.what;
        EXPECT_FALSE(n.notes.replayingIntro.get()) << c.what;
        EXPECT_EQ(n.notes.offersWelcome(), !c.welcome) << c.what;
        // Settling fills the fields without announcing a change to the owner.
        EXPECT_EQ(n.announced, 0) << c.what;
        if (c.writesWhatsNew) {
            EXPECT_EQ(n.prefs.storedValue(K::whatsNewSoft), PreferenceValue(true)) << c.what;
            EXPECT_EQ(n.prefs.storedValue(K::whatsNew021), PreferenceValue(true)) << c.what;
        } else {
            // Comparing the key list also catches a write of false, which would add a key without
            // changing how the flag reads.
            EXPECT_EQ(n.prefs.storedKeys(), before) << c.what;
        }
    }
}

TEST(OnboardingNotesTest, EachStoredFlagWritesItsKeyOnceStoringIsOnAndTheReplayWritesNone)
{
    Notes n;
    n.notes.settle(n.prefs, n.slots);
    n.notes.welcomeSeen = true; // before storeIn: announced, not written
    EXPECT_FALSE(n.prefs.hasStoredValue(K::welcomeSeen));
    EXPECT_EQ(n.announced, 1);

    n.notes.storeIn(n.prefs);
    // After settling on empty preferences and the assignment above, the flags hold true, false,
    // false, true and true in this order; each row assigns the opposite, so each is a real change.
    struct Case {
        ModelField<bool> OnboardingNotes::*flag;
        std::string_view key;
        bool value;
    } cases[] = {
        { &OnboardingNotes::welcomeSeen, K::welcomeSeen, false },
        { &OnboardingNotes::newLookWelcomeSeen, K::welcomeV2Seen, true },
        { &OnboardingNotes::idleOnce, K::idleOnce, true },
        { &OnboardingNotes::newLookNoteSeen, K::whatsNewSoft, false },
        { &OnboardingNotes::featuresNoteSeen, K::whatsNew021, false },
    };
    for (const auto& c : cases) {
        n.notes.*c.flag = c.value;
        EXPECT_EQ(n.prefs.storedValue(c.key), PreferenceValue(c.value)) << c.key;
    }
    // The five keys are stored by now, so a key for the replay flag would show as one more.
    const std::vector<std::string> before = n.prefs.storedKeys();
    n.notes.replayingIntro = true;
    EXPECT_EQ(n.prefs.storedKeys(), before);
}

TEST(OnboardingNotesTest, WelcomeQuestionsFollowTheSlots)
{
    Notes n;
    n.notes.settle(n.prefs, n.slots);
    const auto first = n.slots.front();
    auto queued = std::make_shared<Timer>(Uuid::random(), 120);
    queued->queue(first->id);
    n.slots.push_back(queued);

    // A queued timer does not block.
    EXPECT_TRUE(n.notes.welcomeSlotClear());
    EXPECT_TRUE(n.notes.showsWelcomeCard());
    EXPECT_TRUE(n.notes.holdsPopover());
    EXPECT_TRUE(n.notes.welcomeAwaited());
    EXPECT_FALSE(n.notes.introReplayBlocked());

    // Running fills the welcome's slot and hides the card, yet it does not block a replay; the
    // alarm set further down does.
    first->start(n.clock);
    EXPECT_FALSE(n.notes.welcomeSlotClear());
    EXPECT_FALSE(n.notes.showsWelcomeCard());
    EXPECT_FALSE(n.notes.introReplayBlocked());
    EXPECT_FALSE(n.notes.holdsPopover());
    EXPECT_TRUE(n.notes.welcomeAwaited()); // a running timer only defers it
    n.notes.replayingIntro = true;
    EXPECT_TRUE(n.notes.showsWelcomeCard());
    EXPECT_FALSE(n.notes.holdsPopover()); // a replay lets the popover close

    // Set on the field alone, without finishing the timer, so the block is shown to come from the
    // alarm and not from a finished phase.
    first->alarming = true;
    EXPECT_TRUE(n.notes.introReplayBlocked());
    // An empty list counts as a clear slot.
    n.slots.clear();
    EXPECT_TRUE(n.notes.welcomeSlotClear());
    EXPECT_FALSE(n.notes.introReplayBlocked());

    // Once seen, only a replay shows the welcome.
    n.notes.replayingIntro = false;
    n.notes.welcomeSeen = true;
    EXPECT_FALSE(n.notes.showsWelcomeCard());
    EXPECT_FALSE(n.notes.welcomeAwaited());
}

// Row one stores both notes as unseen, yet without a seen welcome nothing shows. In the last row
// the running timer holds back notes that show in row two with the same flags.
TEST(OnboardingNotesTest, WhatsNewShowsAfterTheWelcomeUntilBothNotesAreSeenAndWaitsForTheTimers)
{
    struct Case {
        bool welcome, soft, note021, running, shows;
    } cases[] = {
        { false, false, false, false, false },
        { true, false, false, false, true },
        { true, true, false, false, true },
        { true, false, true, false, true },
        { true, true, true, false, false },
        { true, false, false, true, false },
    };
    for (const auto& c : cases) {
        Notes n;
        n.prefs.setBool(K::welcomeSeen, c.welcome);
        n.prefs.setBool(K::whatsNewSoft, c.soft);
        n.prefs.setBool(K::whatsNew021, c.note021);
        n.notes.settle(n.prefs, n.slots);
        if (c.running) n.slots.front()->start(n.clock);
        EXPECT_EQ(n.notes.showsWhatsNew(), c.shows) << c.welcome << c.soft << c.note021 << c.running;
        // With the welcome unseen the popover is held for the welcome itself, so the what's-new
        // answer says nothing about it there.
        if (c.welcome) {
            EXPECT_EQ(n.notes.holdsPopover(), c.shows);
        }
    }
}

// Each block builds two models on one rig: the first leaves timers in the shared preferences, the
// second restores them as a new launch would. The offer is decided from what was restored, so
// clearing the slots later does not bring the welcome back.
TEST(OnboardingNotesTest, WelcomeIsOfferedOnlyWhenTheRestoredTimersAreIdle)
{
    // A running timer restored at launch: no welcome, even once it is over.
    {
        ModelTestRig rig;
        auto before = rig.build(false);
        before->setLength(before->focusedID.get(), 60);
        before->start(before->focusedID.get());
        before.reset();

        auto model = rig.build(false);
        ASSERT_EQ(model->slots->front()->phase.get(), TimerPhase::running);
        EXPECT_FALSE(model->onboarding().offersWelcome());
        // One second past the 60-second length; the tick then finishes the timer and the dismissal
        // takes it away, leaving the slot clear.
        rig.clock->advance(61);
        model->tick();
        model->dismissFinished(std::nullopt);
        ASSERT_TRUE(model->onboarding().welcomeSlotClear());
        EXPECT_FALSE(model->onboarding().showsWelcomeCard());
    }
    // A restored queued timer blocks the offer (it was stored waiting, even
    // though it begins at once behind its idle predecessor).
    {
        ModelTestRig rig;
        auto before = rig.build(false);
        const auto first = before->slots->front();
        auto queued = before->spawnSlot(120);
        queued->queue(first->id);
        // queue() was called on the timer itself, so the save is asked for here.
        before->storedTimers().persist();
        before.reset();

        auto model = rig.build(false);
        ASSERT_EQ(model->slots->size(), 2u);
        EXPECT_FALSE(model->onboarding().offersWelcome());
        // Stopping the restored second timer leaves the slot clear, so the missing card comes from
        // the decision made at launch.
        model->stop(model->slots->back()->id);
        ASSERT_TRUE(model->onboarding().welcomeSlotClear());
        EXPECT_FALSE(model->onboarding().showsWelcomeCard());
    }
    // Idle restored timers keep the offer open for a new user.
    {
        ModelTestRig rig;
        auto before = rig.build(false);
        before->setLength(before->focusedID.get(), 90);
        before.reset();
        auto model = rig.build(false);
        EXPECT_TRUE(model->onboarding().offersWelcome());
        EXPECT_TRUE(model->onboarding().showsWelcomeCard());
    }
}
