/*
 * Checks how pointer moves, dwells and clicks open, pin and close the notch's card, and when the
 * panel takes the mouse. Tests place the fake pointer and fire the fake monitors through NotchRig,
 * then advance the scheduler by the delay in question. A hover card follows the pointer, a pinned
 * card waits for a click outside, and a time's-up card also closes at such a click. The watching
 * itself is tested as well: monitors alone for the ears, a poll only near an open card.
 */
#include <gtest/gtest.h>

#include "NotchTestRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

using Visual = NotchController::Visual;
using Mode = NotchController::CardMode;

} // namespace

// The dwell limit and the edges of the ears are both inclusive: exactly 0.15 s opens the card, and
// so does a point on the very border (902, 950), while 902.5 stays outside even after a full
// second.
TEST(NotchPointerWatch, ADwellOfAtLeast015sOnTheEarsOpensAHoverCard)
{
    // A rig built only for its coordinates. They hold for the rigs in the loop too, as each starts
    // with the same simulated screen.
    const auto g = NotchRig().geometry();
    struct Case {
        const char* what;
        ScreenPoint at;
        double dwell;
        bool opens;
    };
    const std::vector<Case> cases {
        { "on the left ear", { g.leftEar.midX(), g.leftEar.midY() }, 0.15, true },
        { "over the housing", { g.notch.midX(), g.notch.midY() }, 0.15, true },
        { "on the outer edge of the ears", { g.ears.maxX(), g.ears.minY() }, 0.15, true },
        { "a quicker crossing", { g.rightEar.midX(), g.rightEar.midY() }, 0.14, false },
        { "just outside the ears", { g.ears.maxX() + 0.5, g.ears.midY() }, 1, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotchRig n;
        const auto s = n.running();
        n.advance(1);
        n.pointAt(c.at);
        n.advance(c.dwell);
        n.pointAt(NotchRig::far);
        // Makes the short case strict: 0.14 + 0.01 is 0.15 s, so a dwell that went on counting
        // after the pointer left would open the card here. An opened card survives the step, since
        // leaving closes it only after 0.4 s.
        n.advance(0.01);
        EXPECT_EQ(n.notch->visual() == Visual::open, c.opens);
        if (c.opens) {
            EXPECT_EQ(n.notch->mode(), Mode::hover);
            EXPECT_EQ(n.notch->shownSlotID(), s->id);
            EXPECT_EQ(n.panel->cards.back(), (RecordingNotchPanel::Card { s->id, false }));
        }
    }
}

// The two stays of 0.1 s add up to 0.2 s, more than the limit, but they must not be summed. The
// card opens only when the second stay reaches 0.15 s by itself.
TEST(NotchPointerWatch, LeavingAndReenteringRestartsTheDwell)
{
    NotchRig n;
    n.running();
    n.advance(1);
    n.pointAt(n.leftEarCentre());
    n.advance(0.1);
    n.pointAt(NotchRig::far);
    EXPECT_FALSE(n.notch->dwellPending());
    n.pointAt(n.leftEarCentre());
    n.advance(0.1);
    EXPECT_EQ(n.notch->visual(), Visual::ears);
    n.advance(0.05);
    EXPECT_EQ(n.notch->visual(), Visual::open);
}

// Without a timer there is no card to show, so a long dwell where the left ear would be must not
// even make a panel.
TEST(NotchPointerWatch, NothingLiveAndNothingRingingOpensNothing)
{
    NotchRig n;
    n.pointAt(n.leftEarCentre());
    n.advance(1);
    EXPECT_EQ(n.notch->visual(), Visual::hidden);
    EXPECT_EQ(n.panelsMade, 0);
}

// The leave delay is tried at 0.3 s, where the card is still open in both runs, and at 0.5 s, past
// the 0.4 s limit. Coming back in between must cancel the delay, or the card would close under the
// pointer.
TEST(NotchPointerWatch, AHoverCardClosesOnlyAfter04sAway)
{
    for (const bool comesBack : { true, false }) {
        SCOPED_TRACE(comesBack ? "comes back at 0.3 s" : "stays away");
        NotchRig n;
        n.running();
        n.advance(1);
        n.pointAt(n.leftEarCentre());
        n.advance(0.2);
        ASSERT_EQ(n.notch->mode(), Mode::hover);
        n.advance(1);
        // The first move away stops the poll that ran while it was near;
        // the next one starts measuring the leave delay.
        n.pointAt(NotchRig::far);
        n.pointAt(NotchRig::far);
        EXPECT_TRUE(n.notch->polling());
        n.advance(0.3);
        EXPECT_EQ(n.notch->mode(), Mode::hover);
        // The return is to the card's body, not to an ear, so the whole open card counts as near.
        if (comesBack) n.pointAt(n.cardPoint());
        n.advance(0.2);
        EXPECT_EQ(n.notch->mode(), comesBack ? Mode::hover : Mode::hidden);
    }
}

// Pinning takes the card out of the pointer's hands: 2 s away, well past the hover delay, leave it
// open, and so does a click on the card itself. Only the click outside ends it, and the ears
// return because the timer still runs.
TEST(NotchPointerWatch, AClickOnAnEarPinsTheCardUntilAClickOutside)
{
    NotchRig n;
    const auto s = n.running();
    n.advance(1);
    // A click on the housing alone pins nothing when nothing rings.
    n.clickAt(n.housingCentre());
    EXPECT_EQ(n.notch->mode(), Mode::hidden);
    n.clickAt(n.leftEarCentre());
    EXPECT_EQ(n.notch->mode(), Mode::pinned);
    EXPECT_EQ(n.notch->visual(), Visual::open);
    EXPECT_EQ(n.notch->shownSlotID(), s->id);
    n.advance(1);
    n.pointAt(NotchRig::far);
    n.advance(2);
    EXPECT_EQ(n.notch->mode(), Mode::pinned);
    n.clickAt(n.cardPoint());
    EXPECT_EQ(n.notch->mode(), Mode::pinned);
    n.clickAt(NotchRig::far);
    EXPECT_EQ(n.notch->mode(), Mode::hidden);
    EXPECT_EQ(n.notch->visual(), Visual::ears);
}

// The housing click that does nothing for a running timer does open a card while one rings. The
// card shows the done state, and its mode is pinned, not timesUp.
TEST(NotchPointerWatch, AClickInTheEarsWhileTimersRingPinsTheirTimesUpCard)
{
    NotchRig n;
    const auto s = n.finishing();
    n.advance(6); // the time's-up card closed; the ears stay
    ASSERT_EQ(n.notch->visual(), Visual::ears);
    n.clickAt(n.housingCentre());
    EXPECT_EQ(n.notch->mode(), Mode::pinned);
    EXPECT_TRUE(n.notch->showingDone());
    EXPECT_EQ(n.panel->cards.back(), (RecordingNotchPanel::Card { s->id, true }));
}

// The open card spans x from 576 to 936, which is 180 to either side of the housing's centre at
// 756. The ear point at 611 is therefore inside it, and the point at 956 in the same top band is
// outside.
TEST(NotchPointerWatch, AnyClickOutsideATimesUpCardClosesIt)
{
    const auto g = NotchRig().geometry();
    struct Case {
        const char* what;
        ScreenPoint at;
        bool closes;
    };
    const std::vector<Case> cases {
        { "on the card", { g.notch.midX(), g.notch.minY() - 100 }, false },
        // The ears lie inside the 360-wide card band: a click there is the card's.
        { "on an ear", { g.leftEar.minX() + 1, g.leftEar.midY() }, false },
        { "in the top band beside the card", { g.notch.midX() + 200, g.notch.midY() }, true },
        { "elsewhere", NotchRig::far, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotchRig n;
        n.finishing();
        // Past the opening, but well short of the 5 s after which the card would close by itself.
        n.advance(1);
        n.clickAt(c.at);
        EXPECT_EQ(n.notch->mode() == Mode::hidden, c.closes);
    }
}

// Whatever the panel doesn't take must reach the windows below, so it ignores the mouse over the
// housing and beside the card. The card is pinned, which keeps it open while the pointer visits
// points off it. The cases share one rig, so the answer has to switch both ways as the pointer
// moves.
TEST(NotchPointerWatch, ThePanelTakesTheMouseOnlyOverAnEarOrTheCardOutsideTheHousing)
{
    NotchRig n;
    n.running();
    n.clickAt(n.leftEarCentre());
    n.advance(1);
    struct Case {
        const char* what;
        ScreenPoint at;
        bool takes;
    };
    const auto g = n.geometry();
    const std::vector<Case> cases {
        { "an ear", n.leftEarCentre(), true },
        { "the card", n.cardPoint(), true },
        { "the housing", n.housingCentre(), false },
        { "the right ear's right edge", { g.rightEar.maxX(), g.rightEar.midY() }, true }, // still the card
        { "beside the card", { g.notch.midX() + 181, g.notch.minY() - 100 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Moving the pointer without firing a monitor leaves the change for the poll to find.
        // pointAt then sends the move as well, for the cases where the poll has stopped.
        n.pointer->at = c.at;
        n.advance(1.0 / 30);
        n.pointAt(c.at);
        EXPECT_EQ(!n.panel->ignoresMouse, c.takes);
    }
}

// Opening the card swaps the hover monitor for one that follows pointer moves, and the poll joins
// in while the pointer is near. Once it is far the poll ends by itself, and the next move onto the
// card has to start it again.
TEST(NotchPointerWatch, ThePollRunsOnlyWhileThePointerIsNearAnOpenCard)
{
    NotchRig n;
    n.running();
    n.advance(1);
    EXPECT_FALSE(n.notch->polling()); // the ears use monitors alone
    n.clickAt(n.leftEarCentre());
    n.pointAt(n.leftEarCentre());
    EXPECT_TRUE(n.notch->polling());
    EXPECT_TRUE(n.notch->watchingPointerMoves());
    EXPECT_FALSE(n.notch->watchingHover());
    // No monitor fires here, so only the poll itself can notice that the pointer has gone and
    // stop.
    n.pointer->at = NotchRig::far;
    n.advance(0.05);
    EXPECT_FALSE(n.notch->polling());
    EXPECT_TRUE(n.panel->ignoresMouse);
    // Compared after 5 s, to show that no scheduled work builds up while the pointer is away.
    const std::size_t pending = n.rig.scheduler->pendingCount();
    n.advance(5);
    EXPECT_LE(n.rig.scheduler->pendingCount(), pending);
    n.pointAt(n.cardPoint());
    EXPECT_TRUE(n.notch->polling());
}
