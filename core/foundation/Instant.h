#pragma once
// A point in time as double seconds since 2001-01-01 00:00:00 UTC, the epoch
// the stored records use, with the conversions to the 1970-based forms.

#include <compare>
#include <cstdint>

namespace bexo {

class Instant {
public:
    // Seconds between 1970-01-01 and 2001-01-01, both UTC.
    static constexpr double kSecondsFrom1970To2001 = 978307200.0;

    constexpr Instant() = default;

    static constexpr Instant sinceReferenceDate(double seconds) { return Instant(seconds); }
    static constexpr Instant fromSecondsSince1970(double seconds) { return Instant(seconds - kSecondsFrom1970To2001); }
    static constexpr Instant fromMillisecondsSince1970(double milliseconds)
    {
        return fromSecondsSince1970(milliseconds / 1000.0);
    }
    // 1970-01-01 00:00:00 UTC.
    static constexpr Instant epoch1970() { return fromSecondsSince1970(0); }

    constexpr double secondsSinceReferenceDate() const { return seconds_; }
    constexpr double secondsSince1970() const { return seconds_ + kSecondsFrom1970To2001; }
    // Whole milliseconds, rounded through seconds since 1970, halves away from zero.
    double millisecondsSince1970() const;
    // The same instant cut to whole milliseconds (what a millisecond form reads back).
    Instant roundedToMilliseconds() const;

    constexpr Instant operator+(double seconds) const { return Instant(seconds_ + seconds); }
    constexpr Instant operator-(double seconds) const { return Instant(seconds_ - seconds); }
    constexpr double operator-(Instant other) const { return seconds_ - other.seconds_; }
    constexpr Instant& operator+=(double seconds)
    {
        seconds_ += seconds;
        return *this;
    }
    constexpr auto operator<=>(const Instant&) const = default;

private:
    constexpr explicit Instant(double seconds)
        : seconds_(seconds)
    {
    }
    double seconds_ = 0;
};

} // namespace bexo
