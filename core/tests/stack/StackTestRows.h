#pragma once
// Small builders shared by the stack tests.

#include <string>

#include "core/stack/BexoStack.h"

namespace bexo::stacktest {

inline const Instant T = Instant::sinceReferenceDate(700'000'000);

inline Uuid idOf(std::uint8_t n)
{
    Uuid::Bytes bytes {};
    bytes[15] = n;
    return Uuid(bytes);
}

inline BexoStackTimer idleRow(std::uint8_t n, double armed = 300)
{
    return BexoStackTimer(idOf(n), "", armed, TimerPhase::idle);
}

inline BexoStackTimer runningRow(std::uint8_t n, Instant endsAt, double armed = 600)
{
    return BexoStackTimer(
        idOf(n), "", armed, TimerPhase::running, endsAt, endsAt - T, std::nullopt, false, Uuid::random());
}

inline BexoStackTimer pausedRow(std::uint8_t n, double remaining, double armed = 600)
{
    return BexoStackTimer(
        idOf(n), "", armed, TimerPhase::paused, std::nullopt, remaining, std::nullopt, false, Uuid::random());
}

inline BexoStackTimer finishedRow(std::uint8_t n, double armed = 600)
{
    return BexoStackTimer(
        idOf(n), "", armed, TimerPhase::finished, std::nullopt, 0.0, std::nullopt, true, Uuid::random());
}

inline BexoStackTimer queuedRow(std::uint8_t n, std::optional<Uuid> after, double armed)
{
    return BexoStackTimer(idOf(n), "", armed, TimerPhase::next, std::nullopt, armed, after);
}

} // namespace bexo::stacktest
