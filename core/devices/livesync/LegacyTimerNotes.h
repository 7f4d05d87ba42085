#pragma once
// Recognises the identifiers of the timer notifications of an older scheme
// ("bexo.phase", "bexo.phase.*", "bexo.stack.*", "<timer UUID>-<0...63>"),
// so that the notification service can remove them.

#include <string>
#include <string_view>
#include <vector>

namespace bexo {

struct LegacyTimerNotes {
    LegacyTimerNotes() = delete;

    // The pending identifiers, then the delivered ones, each in its own
    // order, that are legacy timer notes; repeats are kept.
    static std::vector<std::string> identifiersToRemove(
        const std::vector<std::string>& pending, const std::vector<std::string>& delivered);
    static bool isTimerNote(std::string_view identifier);
    // A timer note that is not of the phase family.
    static bool isStackNote(std::string_view identifier);
};

} // namespace bexo
