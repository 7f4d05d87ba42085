#pragma once
// The three texts of a timer length (clock, live, chip) and the reader of a
// typed or spoken length. Pure functions without state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bexo {

struct DurationFormat {
    DurationFormat() = delete;

    // The longest length a user can type: 12 hours.
    static constexpr double customMaximum = 43200;

    // "0:05", "59:59", "1:00:00"; lengths are rounded to whole seconds,
    // halves away from zero, and negative ones show as 0.
    static std::string clock(double seconds);
    // The whole second the clock text shows: lengths with the same one
    // read the same.
    static std::int64_t clockSecond(double seconds);
    // "45s" below a minute, otherwise the clock text.
    static std::string live(double seconds);
    // "45s", "5 min", "90 min", else the clock text.
    static std::string chip(double seconds);

    // A length of 1 to 43200 seconds, or nothing when the text is not read.
    static std::optional<double> parse(std::string_view text);
};

} // namespace bexo
