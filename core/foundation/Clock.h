#pragma once
// Every wall-clock read goes through a Clock, so rules and timers run
// against a TestClock in checks and previews.

#include <memory>

#include "core/foundation/Instant.h"

namespace bexo {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

class SystemClock final : public Clock {
public:
    Instant now() const override;
};

// Shared by reference: hold it in a shared_ptr and every holder sees the
// same time, which moves only when told to.
class TestClock final : public Clock {
public:
    explicit TestClock(Instant date = Instant::sinceReferenceDate(0))
        : date(date)
    {
    }
    Instant now() const override { return date; }
    void advance(double seconds) { date = date + seconds; }

    Instant date;
};

// Seconds on the system's continuous monotonic clock (CLOCK_BOOTTIME): it
// keeps counting through suspend and ignores wall-clock changes.
struct MonotonicInstant {
    double seconds = 0;
    auto operator<=>(const MonotonicInstant&) const = default;
};

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual MonotonicInstant now() const = 0;

    // The process-wide boot-time clock.
    static const MonotonicClock& system();
};

class BootTimeClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override;
};

} // namespace bexo
