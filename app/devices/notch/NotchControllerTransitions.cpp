// The notch's visual state machine: hidden, hiding, ears and open, each
// change a short sequence of motion steps. A step that runs later checks
// the motion generation, so a newer transition voids the rest of an older
// one.

#include "app/devices/notch/NotchController.h"

#include "app/model/TimerModel.h"

namespace bexo {

namespace {

// These seconds shape the curves and also time the steps that follow them, so a longer spring
// delays its follow-up as well.
constexpr double earsSpring = 0.35;
constexpr double openSpring = 0.4;
constexpr double quickFade = 0.2;

} // namespace

// The shape at rest behind the housing: as wide as the notch, with no body below it.
NotchOutline NotchController::tuckedOutline(const NotchGeometry& g) const
{
    return { g.notch.width, 0, 8 };
}

NotchOutline NotchController::earsOutline(const NotchGeometry& g) const
{
    return { g.ears.width, 0, 8 };
}

NotchOutline NotchController::openOutline() const
{
    return { cardWidth, openBodyHeight(), 22 };
}

MotionCurve NotchController::curve(MotionCurve wanted) const
{
    // Asked at each step, so a change of the setting takes effect from the next motion on.
    return services_.reduceMotion() ? MotionCurve::immediate() : wanted;
}

void NotchController::showPanel()
{
    if (panel_ && !panel_->visible()) panel_->orderFront();
}

void NotchController::transition(Visual target, std::optional<Uuid> slotID, bool done)
{
    if (!geometry_) return;
    const NotchGeometry g = *geometry_;
    if (target == Visual::open) {
        // The card's content is updated before the same-state return below, so a call to open an
        // open card still changes its timer. The given ID wins, then the one already shown, then
        // the live timer.
        std::optional<Uuid> id = slotID ? slotID : shownSlotID_;
        if (!id)
            if (const auto live = liveTimer()) id = live->id;
        shownSlotID_ = id;
        if (id) updateCard(*id, done);
    }
    if (visual_ == target) return;

    // If the ears start as generation 4 and a hide follows, the hide becomes 5 and the queued
    // steps of 4 return without drawing.
    const int gen = ++motionGeneration_;
    const bool reduce = services_.reduceMotion();
    const Visual previous = visual_;
    // visual_ becomes ears at once although the card is still fading, so this flag keeps the
    // card's pointer watches in place until the motion ends.
    cardClosing_ = previous == Visual::open && target == Visual::ears;
    visual_ = (target == Visual::ears || target == Visual::open) ? target : Visual::hiding;

    switch (target) {
    case Visual::hidden:
    case Visual::hiding:
        if (reduce) {
            motion_.setShellOpacity(0);
            later(quickFade, [this, gen] {
                if (gen == motionGeneration_) finishHide();
            });
        } else if (previous == Visual::open) {
            // An open card first shrinks to the ears and then into the notch: 0.1 s fade, 0.4 s
            // and 0.35 s springs, so finishHide comes after about 0.85 s.
            fadeCardThenShrink(earsOutline(g), gen, [this, g, gen] { shrinkIntoNotch(g, gen); });
        } else {
            shrinkIntoNotch(g, gen);
        }
        break;
    case Visual::ears:
        showPanel();
        if (reduce) {
            motion_.setOutline(earsOutline(g));
            motion_.setEarOpacity(1);
            if (previous == Visual::open) {
                motion_.setCardOpacity(0);
                later(quickFade, [this, gen] {
                    if (gen != motionGeneration_ || !cardClosing_) return;
                    // Ear hovering is refused while this flag is set, so it must be cleared before
                    // syncMonitors swaps the card's watches for the ears' own.
                    cardClosing_ = false;
                    syncMonitors();
                });
            } else {
                motion_.setCardOpacity(0);
                fadeInShell();
            }
        } else if (previous == Visual::open) {
            fadeCardThenShrink(earsOutline(g), gen, [this] {
                visual_ = Visual::ears;
                cardClosing_ = false;
                syncMonitors();
            });
        } else {
            motion_.setOutline(tuckedOutline(g));
            motion_.setEarOpacity(0);
            motion_.setCardOpacity(0);
            motion_.setShellOpacity(1);
            showPanel();
            // The widening waits for a later turn, so the tucked shape set above is in place as
            // its starting point.
            later(0, [this, g, gen] { widenToEars(g, gen); });
        }
        break;
    case Visual::open:
        showPanel();
        if (reduce) {
            motion_.setOutline(openOutline());
            motion_.setEarOpacity(1);
            if (previous == Visual::ears) {
                motion_.setCardOpacity(0);
                later(0, [this, gen] {
                    if (gen == motionGeneration_) motion_.setCardOpacity(1, curve(MotionCurve::easeOut(quickFade)));
                });
            } else {
                motion_.setCardOpacity(1);
                fadeInShell();
            }
        } else if (previous == Visual::ears) {
            growOpen(g, gen);
        } else {
            // Opening from a hidden or hiding notch starts at the ears' width, so growOpen begins
            // from the same shape as it does from visible ears.
            motion_.setOutline(earsOutline(g));
            motion_.setEarOpacity(1);
            motion_.setCardOpacity(0);
            motion_.setShellOpacity(1);
            showPanel();
            later(0, [this, g, gen] { growOpen(g, gen); });
        }
        break;
    }
    // Comes last because the watches are chosen from visual_, cardClosing_ and the panel's
    // visibility, which the steps above settle.
    syncMonitors();
}

void NotchController::fadeInShell()
{
    motion_.setShellOpacity(0);
    later(0, [this] { motion_.setShellOpacity(1, curve(MotionCurve::easeOut(quickFade))); });
}

void NotchController::widenToEars(const NotchGeometry& g, int generation)
{
    if (generation != motionGeneration_) return;
    // The outline takes 0.35 s. The ear fade waits about 0.233 s and lasts about 0.117 s, so both
    // end together.
    motion_.setOutline(earsOutline(g), curve(MotionCurve::spring(earsSpring)));
    // The ear contents appear during the last third of the widening.
    motion_.setEarOpacity(1, curve(MotionCurve::easeOut(earsSpring / 3, 2 * earsSpring / 3)));
}

void NotchController::growOpen(const NotchGeometry&, int generation)
{
    if (generation != motionGeneration_) return;
    motion_.setOutline(openOutline(), curve(MotionCurve::spring(openSpring)));
    // The fade runs from 0.12 s to 0.32 s, inside the 0.4 s spring, so the card's content appears
    // once there is some room for it.
    const MotionCurve fade = curve(MotionCurve::easeOut(quickFade, 0.12));
    motion_.setCardOpacity(1, fade);
    // Opening can void a widenToEars that has not run yet, which would leave the ears at opacity
    // 0, so they are raised here too.
    motion_.setEarOpacity(1, fade);
}

// Runs `then` about 0.5 s from now, after a 0.1 s fade and a 0.4 s shrink. The generation is
// checked after each wait, so a newer transition drops the remaining steps and `then` with them.
void NotchController::fadeCardThenShrink(NotchOutline outline, int generation, std::function<void()> then)
{
    motion_.setCardOpacity(0, curve(MotionCurve::easeOut(0.1)));
    later(0.1, [this, outline, generation, then = std::move(then)] {
        if (generation != motionGeneration_) return;
        motion_.setOutline(outline, curve(MotionCurve::spring(openSpring)));
        later(openSpring, [this, generation, then] {
            if (generation == motionGeneration_) then();
        });
    });
}

void NotchController::shrinkIntoNotch(const NotchGeometry& g, int generation)
{
    if (generation != motionGeneration_) return;
    motion_.setEarOpacity(0, curve(MotionCurve::easeOut(0.15)));
    motion_.setOutline(tuckedOutline(g), curve(MotionCurve::spring(earsSpring)));
    later(earsSpring, [this, generation] {
        if (generation == motionGeneration_) finishHide();
    });
}

void NotchController::finishHide()
{
    // Set before syncMonitors, which then finds neither ears nor a card and drops every watch.
    visual_ = Visual::hidden;
    if (panel_) {
        panel_->forgetCard();
        panel_->orderOut();
    }
    // The hide with reduced motion leaves the shell at 0, so it is restored once the panel is out.
    motion_.setShellOpacity(1);
    syncMonitors();
}

} // namespace bexo
