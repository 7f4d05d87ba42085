#pragma once
// The welcome and the what's-new notes: whether each was seen, the replay
// of the introduction, the idle home page's choice of a plain timer, and the
// questions the popover and the tray ask before they show a card. Each flag
// but the replay is read once at start-up and, once stored, writes its own
// "vesk." key the moment it is assigned. Owned by the model, which hands it
// its slots; main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "app/model/ModelField.h"
#include "core/foundation/Signal.h"
#include "core/timer/Timer.h"
#include "platform/Preferences.h"

namespace bexo {

class OnboardingNotes {
public:
    using Slots = std::vector<std::shared_ptr<Timer>>;

    // What the questions look at, owned by whoever owns the notes.
    struct Services {
        // The timers as they are now.
        std::function<const Slots&()> slots;
    };

    // `ownerWillChange` fires before any flag changes, before willChange.
    OnboardingNotes(Signal<>& ownerWillChange, Services services);
    OnboardingNotes(const OnboardingNotes&) = delete;
    OnboardingNotes& operator=(const OnboardingNotes&) = delete;

    // Fires before any flag changes.
    PartSignal willChange;

    ModelField<bool> welcomeSeen;
    // The welcome or the what's-new card of the app's present look was
    // finished; stored, and asked by nothing yet.
    ModelField<bool> newLookWelcomeSeen;
    // The idle home page sets up a plain timer ("Just once"), not a Pomodoro.
    ModelField<bool> idleOnce;
    // The what's-new card may tell two things. The look ("New look. Same
    // Bexo.": two pages, the dial, the simpler settings) was told.
    ModelField<bool> newLookNoteSeen;
    // The features since (water in one click, parking a thought, five more
    // minutes) were told.
    ModelField<bool> featuresNoteSeen;
    // The introduction shows again, asked for from the settings; not stored.
    ModelField<bool> replayingIntro;

    // Reads the flags at launch, announcing nothing; a new user has nothing
    // new to be told about, which is stored. The welcome is offered to a new
    // user whose `restored` timers are all idle.
    void settle(Preferences& defaults, const Slots& restored);
    // From now on every assignment of a stored flag writes its key in
    // `defaults`, which must outlive the notes.
    void storeIn(Preferences& defaults);

    // This launch may offer the welcome card; fixed by settle().
    bool offersWelcome() const { return offersWelcome_; }
    // Offered and not yet seen: the tray opens the popover on it.
    bool welcomeAwaited() const { return offersWelcome_ && !welcomeSeen.get(); }
    // No timer runs, is paused, finished or rings; queued ones do not count.
    bool welcomeSlotClear() const;
    bool showsWelcomeCard() const;
    bool showsWhatsNew() const;
    // The welcome or the what's-new card keeps the popover up; a replay of
    // the introduction does not.
    bool holdsPopover() const;
    // A finished or ringing timer keeps the introduction from replaying.
    bool introReplayBlocked() const;

private:
    Services services_;
    bool offersWelcome_ = false;
};

} // namespace bexo
