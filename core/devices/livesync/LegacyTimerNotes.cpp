/*
 * Sorts notification identifiers into those of the older timer scheme and all others, by their
 * text alone. A phase test and a split on dashes feed one recogniser, and the stack test and the
 * removal list both build on it.
 */
#include "core/devices/livesync/LegacyTimerNotes.h"

#include "core/foundation/Uuid.h"

namespace bexo {

namespace {

bool isPhaseNote(std::string_view identifier)
{
    return identifier == "bexo.phase" || identifier.starts_with("bexo.phase.");
}

// An optional "+" and base-10 digits, below 64.
bool isSequenceNumber(std::string_view text)
{
    // The sign is dropped once, so "+7" passes while "+" and "++7" fail.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the value small, so a long digit string cannot overflow;
        // leading zeros pass, as in "0063".
        if (value >= 64) return false;
    }
    return true;
}

} // namespace

bool LegacyTimerNotes::isTimerNote(std::string_view identifier)
{
    if (isPhaseNote(identifier) || identifier.starts_with("bexo.stack.")) return true;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= identifier.size()) {
        const std::size_t dash = identifier.find('-', start);
        const std::size_t end = dash == std::string_view::npos ? identifier.size() : dash;
        // Empty pieces are dropped, so doubled or trailing dashes do not change the count.
        if (end > start) pieces.push_back(identifier.substr(start, end - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // A UUID's text has five dash-separated groups, and the sequence number makes the sixth.
    if (pieces.size() != 6 || !isSequenceNumber(pieces[5])) return false;
    std::string joined;
    for (std::size_t i = 0; i < 5; ++i) {
        if (i) joined += '-';
        joined += pieces[i];
    }
    return Uuid::fromText(joined).has_value();
}

bool LegacyTimerNotes::isStackNote(std::string_view identifier)
{
    return isTimerNote(identifier) && !isPhaseNote(identifier);
}

std::vector<std::string> LegacyTimerNotes::identifiersToRemove(
    const std::vector<std::string>& pending, const std::vector<std::string>& delivered)
{
    std::vector<std::string> found;
    for (const auto* list : { &pending, &delivered })
        for (const auto& identifier : *list)
            if (isTimerNote(identifier)) found.push_back(identifier);
    return found;
}

} // namespace bexo
