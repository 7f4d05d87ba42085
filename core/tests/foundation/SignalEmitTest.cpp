/*
 * Tests what happens when slots change a signal's connections while it is emitting: connecting,
 * dropping another slot, dropping themselves, destroying the signal, or emitting again. Each slot
 * records its calls, and the recorded order shows which slots ran. The slots capture their
 * Subscription variables by reference, so those are declared before the slots that use them are
 * connected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/foundation/Signal.h"

using namespace bexo;

// Changes to the connections made while a signal fires.
TEST(SignalEmitTest, ConnectionsMadeOrDroppedDuringEmitTakeEffectAsPromised)
{
    Signal<int> signal;
    std::vector<int> calls;
    // Both tokens are declared before the first slot, which captures them by reference, and so
    // they are destroyed after it.
    Subscription second;
    Subscription late;
    Subscription first = signal.connect([&](const int& v) {
        calls.push_back(10 + v);
        second.reset(); // dropped before its turn: not called
        if (!late.active()) late = signal.connect([&](const int& w) { calls.push_back(30 + w); });
    });
    second = signal.connect([&](const int& v) { calls.push_back(20 + v); });

    signal.emit(1);
    EXPECT_EQ(calls, (std::vector<int> { 11 })); // the new one waits for the next emit
    // The two are the first slot and the one added during the emit; the dropped slot no longer
    // counts.
    EXPECT_EQ(signal.connectionCount(), 2u);

    calls.clear();
    signal.emit(2);
    // The late slot is still active, so the first slot does not connect another. Emitting 2 gives
    // 10 + 2, then 30 + 2.
    EXPECT_EQ(calls, (std::vector<int> { 12, 32 }));
}

TEST(SignalEmitTest, ASlotMayDropItselfOrTheSignalsOwner)
{
    auto owner = std::make_unique<Signal<>>();
    int calls = 0;
    Subscription self;
    self = owner->connect([&] {
        ++calls;
        self.reset();
    });
    // This slot runs second and destroys the signal that is calling it, so emit must not use the
    // signal's own members once the slot returns.
    Subscription killer = owner->connect([&] { owner.reset(); });
    owner->emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner);
}

TEST(SignalEmitTest, NestedEmitsSeeTheSameRules)
{
    Signal<int> signal;
    std::vector<int> calls;
    Subscription a = signal.connect([&](const int& v) {
        calls.push_back(v);
        if (v == 1) signal.emit(2);
    });
    Subscription b;
    b = signal.connect([&](const int& v) {
        calls.push_back(100 + v);
        if (v == 2) b.reset();
    });
    signal.emit(1);
    // Emitting 1 records 1 and starts the nested emit, which records 2 and 102 and drops b. Back
    // in the outer emit b is gone before its turn, so 101 never appears.
    EXPECT_EQ(calls, (std::vector<int> { 1, 2, 102 }));
    EXPECT_EQ(signal.connectionCount(), 1u);
}
