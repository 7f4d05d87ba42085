/*
 * Decides which introductory card may show, from stored flags and the present state of the timers.
 * settle() loads the flags and fixes the welcome offer for this launch; before it runs, nothing is
 * offered. The questions then combine those flags with the live slots on each call, so an answer
 * can change as timers start and stop.
 */
#include "app/model/OnboardingNotes.h"

#include <algorithm>
#include <utility>

#include "app/model/AppSettings.h"
#include "app/settings/StoredSettings.h"

namespace bexo {

namespace {

using K = SettingsKeys;

bool busy(const std::shared_ptr<Timer>& s)
{
    const TimerPhase phase = s->phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused || phase == TimerPhase::finished
        || s->alarming.get();
}

} // namespace

OnboardingNotes::OnboardingNotes(Signal<>& ownerWillChange, Services services)
    : willChange(ownerWillChange)
    , welcomeSeen(willChange)
    , newLookWelcomeSeen(willChange)
    , idleOnce(willChange)
    , newLookNoteSeen(willChange)
    , featuresNoteSeen(willChange)
    , replayingIntro(willChange)
    , services_(std::move(services))
{
}

void OnboardingNotes::settle(Preferences& d, const Slots& restored)
{
    welcomeSeen.load(d.boolean(K::welcomeSeen, false));
    newLookWelcomeSeen.load(d.boolean(K::welcomeV2Seen, false));
    const bool seen = welcomeSeen.get();
    // For a new user both notes load as already told, whatever is stored.
    newLookNoteSeen.load(!seen || d.boolean(K::whatsNewSoft, false));
    featuresNoteSeen.load(d.boolean(K::whatsNew021, false) || !seen);
    if (!seen) {
        // load() runs no rule, so the keys are written directly. Otherwise the next launch, with
        // the welcome seen, would show these notes as news.
        d.setBool(K::whatsNewSoft, true);
        d.setBool(K::whatsNew021, true);
    }
    idleOnce.load(d.boolean(K::idleOnce, false));

    // Queued timers count as busy here, unlike in welcomeSlotClear.
    const bool allIdle = std::all_of(restored.begin(), restored.end(),
        [](const auto& s) { return s->phase.get() == TimerPhase::idle && !s->alarming.get(); });
    offersWelcome_ = !seen && allIdle;
}

void OnboardingNotes::storeIn(Preferences& d)
{
    storeBool(d, welcomeSeen, K::welcomeSeen);
    storeBool(d, newLookWelcomeSeen, K::welcomeV2Seen);
    storeBool(d, idleOnce, K::idleOnce);
    storeBool(d, newLookNoteSeen, K::whatsNewSoft);
    storeBool(d, featuresNoteSeen, K::whatsNew021);
}

bool OnboardingNotes::welcomeSlotClear() const
{
    const Slots& slots = services_.slots();
    return std::none_of(slots.begin(), slots.end(), busy);
}

bool OnboardingNotes::showsWelcomeCard() const
{
    // A replay passes over the offer, the seen flag and busy timers alike.
    if (replayingIntro.get()) return true;
    return offersWelcome_ && !welcomeSeen.get() && welcomeSlotClear();
}

bool OnboardingNotes::showsWhatsNew() const
{
    // One untold note is enough: with the look told and the features not, the card shows.
    return welcomeSeen.get() && !(newLookNoteSeen.get() && featuresNoteSeen.get()) && welcomeSlotClear();
}

bool OnboardingNotes::holdsPopover() const
{
    // The replay is ruled out first because showsWelcomeCard() is true throughout it.
    return !replayingIntro.get() && (showsWelcomeCard() || showsWhatsNew());
}

bool OnboardingNotes::introReplayBlocked() const
{
    const Slots& slots = services_.slots();
    // Narrower than busy(): a running or paused timer does not block a replay.
    return std::any_of(slots.begin(), slots.end(),
        [](const auto& s) { return s->phase.get() == TimerPhase::finished || s->alarming.get(); });
}

} // namespace bexo
