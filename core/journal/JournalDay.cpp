/*
 * Converts between instants and day keys, leaving zones and day boundaries to the calendar passed
 * in.
 */
#include "core/journal/JournalDay.h"

#include <charconv>
#include <vector>

namespace bexo {

std::string JournalDay::key(Instant date, const Calendar& calendar)
{
    return calendar.dayKey(date);
}

std::optional<Instant> JournalDay::date(std::string_view key, const Calendar& calendar)
{
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    // The last piece sets `at` to size + 1, which ends the loop; empty pieces are dropped.
    while (at <= key.size()) {
        std::size_t dash = key.find('-', at);
        if (dash == std::string_view::npos) dash = key.size();
        if (dash > at) pieces.push_back(key.substr(at, dash - at));
        at = dash + 1;
    }
    if (pieces.size() != 3) return std::nullopt;

    int numbers[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        std::string_view piece = pieces[i];
        // from_chars rejects a leading plus, so one is removed here: "+5" reads as 5, a lone "+"
        // fails.
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        if (piece.empty()) return std::nullopt;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), numbers[i]);
        if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    }
    return calendar.date(numbers[0], numbers[1], numbers[2]);
}

} // namespace bexo
