/*
 * Builds ids and timer rows in known states, so that stack tests can state their expectations as
 * literal values. Rows are set up relative to the fixed instant T, and their ids come from a small
 * number. The outer helpers name rows by number, while the nested lettered namespace names them by
 * constants and adds run origins and lookups.
 */
#pragma once
// Small builders shared by the stack tests.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stack/TimerStack.h"

namespace bexo::stacktest {

// Inline, so the test files including this header share one definition.
inline const Instant T = Instant::sinceReferenceDate(700'000'000);

// Only the last byte is set, so the text is easy to write by hand: idOf(10) ends in 0a.
inline Uuid idOf(std::uint8_t n)
{
    Uuid::Bytes bytes {};
    bytes[15] = n;
    return Uuid(bytes);
}

inline StackTimer idleRow(std::uint8_t n, double armed = 300)
{
    return StackTimer(idOf(n), "", armed, TimerPhase::idle);
}

// The stored rest is endsAt - T and goes negative for an end in the past: T - 10 stores -10.
inline StackTimer runningRow(std::uint8_t n, Instant endsAt, double armed = 600)
{
    return StackTimer(
        idOf(n), "", armed, TimerPhase::running, endsAt, endsAt - T, std::nullopt, false, Uuid::random());
}

inline StackTimer pausedRow(std::uint8_t n, double remaining, double armed = 600)
{
    return StackTimer(
        idOf(n), "", armed, TimerPhase::paused, std::nullopt, remaining, std::nullopt, false, Uuid::random());
}

inline StackTimer finishedRow(std::uint8_t n, double armed = 600)
{
    return StackTimer(
        idOf(n), "", armed, TimerPhase::finished, std::nullopt, 0.0, std::nullopt, true, Uuid::random());
}

inline StackTimer queuedRow(std::uint8_t n, std::optional<Uuid> after, double armed)
{
    return StackTimer(idOf(n), "", armed, TimerPhase::next, std::nullopt, armed, after);
}

// Rows named by letter, each kind with the run origin a peer would give it:
// a running row started here ("mac"), a paused one from the phone.
namespace lettered {

// The leading 0xA0 keeps these ids apart from idOf, so id(1) and idOf(1) never match.
inline Uuid id(std::uint8_t n)
{
    Uuid::Bytes bytes {};
    bytes[0] = 0xA0;
    bytes[15] = n;
    return Uuid(bytes);
}

inline const Uuid A = id(1), B = id(2), C = id(3), D = id(4), R = id(5), X = id(6), Y = id(7), Z = id(8),
                  I1 = id(11), I2 = id(12), I3 = id(13), R2 = id(14);

inline StackTimer idle(Uuid rowID, double armed = 300)
{
    return StackTimer(rowID, "", armed, TimerPhase::idle);
}

// The random run id makes separately built rows unequal; compare with a copy instead.
inline StackTimer running(Uuid rowID, Instant ends, double armed = 600, std::string name = "")
{
    return StackTimer(
        rowID, name, armed, TimerPhase::running, ends, ends - T, std::nullopt, false, Uuid::random(), "mac");
}

inline StackTimer paused(Uuid rowID, double left, double armed = 600)
{
    return StackTimer(
        rowID, "", armed, TimerPhase::paused, std::nullopt, left, std::nullopt, false, Uuid::random(), "iphone");
}

inline StackTimer finished(Uuid rowID, double armed = 600)
{
    return StackTimer(
        rowID, "", armed, TimerPhase::finished, std::nullopt, 0.0, std::nullopt, true, Uuid::random());
}

inline StackTimer queued(Uuid rowID, std::optional<Uuid> after, double armed)
{
    return StackTimer(rowID, "", armed, TimerPhase::next, std::nullopt, armed, after);
}

// Row order is kept, so a comparison also checks the order.
inline std::vector<Uuid> ids(const TimerStack& stack)
{
    std::vector<Uuid> out;
    for (const auto& row : stack.timers) out.push_back(row.id);
    return out;
}

// On a missing id the test fails but goes on with an empty static row.
inline const StackTimer& row(const TimerStack& stack, const Uuid& rowID)
{
    for (const auto& r : stack.timers)
        if (r.id == rowID) return r;
    static StackTimer none;
    ADD_FAILURE() << "no row " << rowID.text();
    return none;
}

inline std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

} // namespace lettered

} // namespace bexo::stacktest
