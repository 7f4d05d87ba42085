/*
 * Moves the focus of a timer stack to a finished timer and gives it back once that timer is
 * dismissed. noteFinished saves the old focus in returnID and the row it chose in takenID, then
 * changes focusedID in the stack it is handed. noteDismissed acts only on the taken row: it
 * restores the saved focus if that row still exists, and clears the handoff either way. A primary
 * chosen in between clears the handoff too, so a later dismissal moves nothing.
 */
#include <gtest/gtest.h>

#include "StackTestRows.h"
#include "core/stack/RingHandoff.h"

using namespace bexo;
using namespace bexo::stacktest;
using namespace bexo::stacktest::lettered;

namespace {

// A and B finished, C running and focused.
TimerStack ringingStack()
{
    // C must stay last, since MissingReturnTargets removes it with pop_back.
    return TimerStack({ finishedRow(1), finishedRow(2), runningRow(3, T + 600) }, idOf(3));
}

} // namespace

TEST(RingHandoff, RoundTripReturnsToThePreviousFocus)
{
    TimerStack stack = ringingStack();
    RingHandoff handoff;
    handoff.noteFinished({ idOf(1), idOf(2) }, stack);
    EXPECT_EQ(stack.focusedID, idOf(1));
    EXPECT_EQ(handoff.returnID, idOf(3));
    EXPECT_EQ(handoff.takenID, idOf(1));

    // B is not the taken row, so its dismissal changes neither the focus nor the handoff.
    handoff.noteDismissed(idOf(2), stack);
    EXPECT_EQ(stack.focusedID, idOf(1));
    EXPECT_EQ(handoff.takenID, idOf(1));

    handoff.noteDismissed(idOf(1), stack);
    EXPECT_EQ(stack.focusedID, idOf(3));
    // Equality with a fresh handoff shows that both IDs were cleared.
    EXPECT_EQ(handoff, RingHandoff());
}

TEST(RingHandoff, ChoosesTheFirstFinishedListedRow)
{
    TimerStack stack({ finishedRow(2), runningRow(3, T + 600) }, idOf(3));
    RingHandoff handoff;
    handoff.noteFinished({ idOf(1), idOf(2) }, stack); // A already removed
    EXPECT_EQ(handoff.takenID, idOf(2));
    EXPECT_EQ(stack.focusedID, idOf(2));

    // No listed row exists: the first still becomes the taken one, focus stays.
    TimerStack other({ runningRow(3, T + 600) }, idOf(3));
    RingHandoff unknown;
    unknown.noteFinished({ idOf(7), idOf(8) }, other);
    EXPECT_EQ(unknown.takenID, idOf(7));
    EXPECT_EQ(unknown.returnID, idOf(3));
    EXPECT_EQ(other.focusedID, idOf(3));
}

TEST(RingHandoff, NothingChangesWhenTheFocusedRowIsListedOrTheListIsEmpty)
{
    TimerStack stack({ finishedRow(1), finishedRow(2) }, idOf(2));
    RingHandoff handoff;
    // Row 2 has the focus and is listed, so it keeps it although row 1 comes first.
    handoff.noteFinished({ idOf(1), idOf(2) }, stack);
    handoff.noteFinished({}, stack);
    EXPECT_EQ(handoff, RingHandoff());
    EXPECT_EQ(stack.focusedID, idOf(2));
}

TEST(RingHandoff, SecondFinishKeepsTheFirstReturnTarget)
{
    TimerStack stack = ringingStack();
    RingHandoff handoff;
    handoff.noteFinished({ idOf(1) }, stack);
    // The taken row moves from A to B, but the return target stays C; saving the focus again would
    // send the user back to A.
    handoff.noteFinished({ idOf(2) }, stack);
    EXPECT_EQ(stack.focusedID, idOf(2));
    EXPECT_EQ(handoff.returnID, idOf(3));
    handoff.noteDismissed(idOf(1), stack);
    EXPECT_EQ(stack.focusedID, idOf(2));
    handoff.noteDismissed(idOf(2), stack);
    EXPECT_EQ(stack.focusedID, idOf(3));
}

TEST(RingHandoff, MissingReturnTargets)
{
    // Nothing focused when A finished.
    TimerStack unfocused({ finishedRow(1), runningRow(3, T + 600) }, std::nullopt);
    RingHandoff handoff;
    handoff.noteFinished({ idOf(1) }, unfocused);
    EXPECT_EQ(unfocused.focusedID, idOf(1));
    EXPECT_FALSE(handoff.returnID);
    // With no return target the handoff is still cleared, and the focus stays on A.
    handoff.noteDismissed(idOf(1), unfocused);
    EXPECT_EQ(handoff, RingHandoff());
    EXPECT_EQ(unfocused.focusedID, idOf(1));

    // C removed before A is dismissed.
    TimerStack stack = ringingStack();
    RingHandoff gone;
    gone.noteFinished({ idOf(1) }, stack);
    stack.timers.pop_back();
    gone.noteDismissed(idOf(1), stack);
    EXPECT_EQ(gone, RingHandoff());
    EXPECT_EQ(stack.focusedID, idOf(1));
}

TEST(RingHandoff, ChosenPrimaryForgetsTheHandoff)
{
    TimerStack stack = ringingStack();
    RingHandoff handoff;
    handoff.noteFinished({ idOf(1) }, stack);
    // Only the handoff is cleared; the focus in the stack is left alone.
    handoff.noteChosenPrimary();
    EXPECT_EQ(stack.focusedID, idOf(1));
    handoff.noteDismissed(idOf(1), stack);
    EXPECT_EQ(stack.focusedID, idOf(1));
}

TEST(RingHandoff, HandoffTakesTheFirstListedWhenNoneFinished)
{
    TimerStack s({ running(A, T + 5), running(B, T + 5), running(C, T + 100) }, C);
    RingHandoff h;
    // The order of the list decides, not that of the stack: B is listed first, though A stands
    // before it in the stack.
    h.noteFinished({ B, A }, s);
    EXPECT_EQ(h.takenID, B);
    EXPECT_EQ(h.returnID, C);
    EXPECT_EQ(s.focusedID, B);
}
