#pragma once
// What resolving a phrase gives the composer: timers read by the language
// model or by the rule reader, a plain length for the focused timer, or
// nothing readable.

#include <string>
#include <vector>

#include "core/sentence/PlannedTimer.h"

namespace bexo {

struct SentenceResolution {
    enum class Kind { model, codeRead, plain, failed };

    // The reasons a failed resolution carries: nothing read, or a length
    // read that no timer takes.
    static constexpr const char* unreadable = "unreadable";
    static constexpr const char* outOfRange = "outOfRange";

    Kind kind = Kind::failed;
    // `model` and `codeRead`: never empty.
    std::vector<PlannedTimer> timers;
    // `plain`: the length in seconds.
    double seconds = 0;
    // `failed`: "unreadable" or "outOfRange".
    std::string reason;

    static SentenceResolution model(std::vector<PlannedTimer> timers) { return { Kind::model, std::move(timers) }; }
    static SentenceResolution codeRead(std::vector<PlannedTimer> timers)
    {
        return { Kind::codeRead, std::move(timers) };
    }
    static SentenceResolution plain(double seconds) { return { Kind::plain, {}, seconds }; }
    static SentenceResolution failed(std::string reason) { return { Kind::failed, {}, 0, std::move(reason) }; }

    bool operator==(const SentenceResolution&) const = default;
};

} // namespace bexo
